#include "framework/COleDispatchDriver.h"

#include <ole2.h>
#include <wrl/client.h>

#include <climits>

#include "framework/AutomationValues.h"
#include "framework/COleDispatchException.h"

using Microsoft::WRL::ComPtr;

namespace {

// Gives S_OK with the new object's interface, or a failure code.
HRESULT CreateAndRun(REFCLSID classId, ComPtr<IDispatch>& dispatch) {
  ComPtr<IUnknown> object;
  HRESULT code = ::CoCreateInstance(classId, nullptr, CLSCTX_ALL, IID_IUnknown, &object);
  if (code == E_INVALIDARG) {  // The answer of a system that knows no remote servers.
    code = ::CoCreateInstance(classId, nullptr, CLSCTX_ALL & ~CLSCTX_REMOTE_SERVER, IID_IUnknown,
                              &object);
  }
  if (FAILED(code)) {
    return code;
  }

  code = ::OleRun(object.Get());
  if (FAILED(code)) {
    return code;
  }

  code = object->QueryInterface(IID_IDispatch, &dispatch);
  if (code == S_OK && dispatch) {
    return S_OK;
  }
  return FAILED(code) ? code : E_NOINTERFACE;
}

}  // namespace

void COleDispatchDriver::AttachDispatch(IDispatch* dispatch, BOOL autoRelease) {
  ReleaseDispatch();
  m_lpDispatch = dispatch;
  m_bAutoRelease = autoRelease;
}

BOOL COleDispatchDriver::CreateDispatch(REFCLSID classId, COleException* error) {
  AttachDispatch(nullptr, TRUE);

  ComPtr<IDispatch> dispatch;
  const HRESULT code = CreateAndRun(classId, dispatch);
  if (FAILED(code)) {
    error->m_sc = code;
    return FALSE;
  }
  AttachDispatch(dispatch.Detach(), TRUE);
  return TRUE;
}

void COleDispatchDriver::InvokeHelper(DISPID member, WORD flags, VARTYPE resultType,
                                      CString* result, std::nullptr_t /*parameters*/) const {
  if (m_lpDispatch == nullptr) {
    return;
  }
  ThrowIfFailed(resultType == VT_BSTR ? S_OK : E_NOTIMPL);

  DISPPARAMS noArguments{};
  ScopedVariant value;
  ScopedExcepInfo exception;
  UINT faultyArgument = UINT_MAX;
  const HRESULT code = m_lpDispatch->Invoke(member, IID_NULL, /*lcid=*/0, flags, &noArguments,
                                            &value, &exception, &faultyArgument);

  if (code == DISP_E_EXCEPTION) {
    ::VariantClear(&value);
    // A server may put off describing its exception until it is asked to.
    if (exception.pfnDeferredFillIn != nullptr) {
      exception.pfnDeferredFillIn(&exception);
    }
    throw new COleDispatchException(exception);
  }
  ThrowIfFailed(code);

  ThrowIfFailed(::VariantChangeType(&value, &value, 0, VT_BSTR));
  *result = CString(WholeText(value.bstrVal), CP_ACP);
}

void COleDispatchDriver::ReleaseDispatch() {
  if (m_lpDispatch != nullptr && m_bAutoRelease) {
    m_lpDispatch->Release();
  }
  m_lpDispatch = nullptr;
}
