// A small automation server that takes the place of the suite's. It is no part of the product.
//
//   StandInServer /RegServer   registers it, in the project's own Wine prefixes only
//   StandInServer -Embedding   is how COM starts it to create a document
//   StandInServer              puts a document into the running-object table

#include <windows.h>

#include <oleauto.h>

#include <iterator>
#include <string_view>

#include "tests/server/ComObjects.h"
#include "tests/server/Registration.h"
#include "tests/server/StandIn.h"

namespace {

bool dieInNextCall = false;

class Document : public NamelessDispatch {
 public:
  STDMETHODIMP Invoke(DISPID member, REFIID /*id*/, LCID /*locale*/, WORD flags,
                      DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* /*exception*/,
                      UINT* /*faultyArgument*/) noexcept override {
    if (dieInNextCall) {
      ::TerminateProcess(::GetCurrentProcess(), 1);
    }
    if (member != 1 || (flags & DISPATCH_METHOD) == 0) {
      return DISP_E_MEMBERNOTFOUND;
    }
    if (arguments->cArgs != 0) {
      return DISP_E_BADPARAMCOUNT;
    }
    if (result != nullptr) {
      result->vt = VT_BSTR;
      result->bstrVal = ::SysAllocString(kStandInGreeting);
    }
    return S_OK;
  }
};

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  if (message == kDieInNextCall) {
    dieInNextCall = true;
  } else if (message == WM_DESTROY) {
    ::PostQuitMessage(0);
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

// COM delivers calls as window messages.
void ServeUntilClosed() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.lpszClassName = kStandInWindow;
  ::RegisterClassW(&windowClass);
  ::CreateWindowW(kStandInWindow, kStandInWindow, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                  nullptr);

  for (MSG message; ::GetMessageW(&message, nullptr, 0, 0) > 0;) {
    ::DispatchMessageW(&message);
  }
}

// For a single use, so that a server which dies leaves no stale factory behind for the next client.
bool ServeNewDocument(Factory& factory) {
  DWORD cookie = 0;
  if (FAILED(::CoRegisterClassObject(kStandInClass, &factory, CLSCTX_LOCAL_SERVER, REGCLS_SINGLEUSE,
                                     &cookie))) {
    return false;
  }
  ServeUntilClosed();
  return SUCCEEDED(::CoRevokeClassObject(cookie));
}

bool ServeRunningDocument(Document& document) {
  DWORD cookie = 0;
  if (FAILED(::RegisterActiveObject(&document, kStandInClass, ACTIVEOBJECT_STRONG, &cookie))) {
    return false;
  }
  ServeUntilClosed();
  return SUCCEEDED(::RevokeActiveObject(cookie, nullptr));
}

bool RegisterSelf() {
  wchar_t path[1024] = {};
  ::GetModuleFileNameW(nullptr, path, std::size(path));
  return RegisterProgId() && RegisterLocalServer(path);
}

}  // namespace

// NOLINTNEXTLINE(readability-non-const-parameter): the signature is the system's.
int WINAPI WinMain(HINSTANCE /*hInstance*/, HINSTANCE /*hPrevInstance*/, LPSTR lpCmdLine,
                   int /*nShowCmd*/) {
  const std::string_view option = lpCmdLine;
  if (option == "/RegServer") {
    return RegisterSelf() ? 0 : 1;
  }

  Document document;
  Factory factory(document);
  ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const bool served =
      option.ends_with("Embedding") ? ServeNewDocument(factory) : ServeRunningDocument(document);
  ::CoUninitialize();
  return served ? 0 : 1;
}
