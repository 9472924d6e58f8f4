#include "framework/CWnd.h"

#include <utility>

#include "framework/CException.h"
#include "framework/CWinThread.h"
#include "framework/ModuleState.h"
#include "framework/StandardResources.h"

namespace {

constexpr char kObjectProperty[] = "CWnd";

WNDPROC ReplaceWindowProc(HWND window, WNDPROC procedure) {
  return reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

bool IsHeld(int key) { return ::GetKeyState(key) < 0; }

}  // namespace

CWnd* CWnd::FromHandle(HWND window) {
  return static_cast<CWnd*>(::GetPropA(window, kObjectProperty));
}

void CWnd::DestroyWindow() const {
  if (m_hWnd != nullptr) {
    ::DestroyWindow(m_hWnd);
  }
}

const AFX_MSGMAP* CWnd::GetMessageMap() const {
  static constexpr AFX_MSGMAP_ENTRY entries[] = {
      OnMessage<&CWnd::OnHelpRequest>(WM_HELP),
      {},
  };
  static const AFX_MSGMAP map{CCmdTarget::GetMessageMap(), entries};
  return &map;
}

bool CWnd::Attach(HWND window) {
  if (!::SetPropA(window, kObjectProperty, this)) {
    return false;
  }
  m_hWnd = window;
  m_defaultProc = ReplaceWindowProc(window, WindowProc);
  if (CWinThread::Current().m_pMainWnd == this) {
    moduleState.m_hMainWnd = window;
  }
  return true;
}

void CWnd::Detach() {
  ReplaceWindowProc(m_hWnd, m_defaultProc);
  ::RemovePropA(m_hWnd, kObjectProperty);
  m_hWnd = nullptr;
  if (CWinThread::Current().m_pMainWnd == this) {
    ::PostQuitMessage(0);
    CWinThread::Current().m_pMainWnd = nullptr;
    moduleState.m_hMainWnd = nullptr;
  }
}

LRESULT CALLBACK CWnd::WindowProc(HWND window, UINT message, WPARAM wParam,
                                  LPARAM lParam) noexcept {
  CWnd& self = *FromHandle(window);
  const MSG current{window, message, wParam, lParam, 0, {}};
  const MSG outer = std::exchange(self.m_currentMessage, current);  // Handlers send messages too.

  LRESULT result = 0;
  try {
    result = self.Dispatch(message, wParam, lParam);
  } catch (CException* exception) {
    result = CWinThread::Current().ProcessWndProcException(*exception, current);
    exception->Delete();
  }

  self.m_currentMessage = outer;
  if (message == WM_NCDESTROY) {
    self.Detach();
  }
  return result;
}

LRESULT CWnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    const bool fromControl = lParam != 0;  // Otherwise there is no notification code.
    return OnCmdMsg(LOWORD(wParam), fromControl ? HIWORD(wParam) : 0) ? TRUE : Default();
  }
  const AFX_MSGMAP_ENTRY* entry = FindEntry(message);
  return entry != nullptr ? entry->handler(*this, wParam, lParam) : Default();
}

LRESULT CWnd::Default() {
  return DefWindowProc(m_currentMessage.message, m_currentMessage.wParam, m_currentMessage.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::CallWindowProcA(m_defaultProc, m_hWnd, message, wParam, lParam);
}

// Turns a plain F1 into the Help command.
LRESULT CWnd::OnHelpRequest() {
  const bool isChild = (::GetWindowLongA(m_hWnd, GWL_STYLE) & WS_CHILD) != 0;
  if (isChild || IsHeld(VK_SHIFT) || IsHeld(VK_CONTROL) || IsHeld(VK_MENU)) {
    return Default();
  }
  ::SendMessageA(moduleState.m_hMainWnd, WM_COMMAND, ID_HELP, 0);
  return TRUE;
}
