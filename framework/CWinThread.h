#pragma once

#include <windows.h>

#include "framework/CCmdTarget.h"
#include "framework/CException.h"

class CWnd;

// The program's one thread, as windows see it: its message pump, its main window, and the place
// where unhandled commands and exceptions end up. The application object is the only instance.
class CWinThread : public CCmdTarget {
 public:
  static constexpr CRuntimeClass kClass{"CWinThread", &CCmdTarget::kClass};
  const CRuntimeClass* GetRuntimeClass() const override { return &kClass; }

  static CWinThread& Current() { return *s_current; }

  // Waits for one message and delivers it, with the keyboard interface of `dialog` if that is not
  // null. A quit message gives false, and is posted again so that it ends the outer loops too.
  bool PumpMessage(HWND dialog);

  // Deals with an exception that has left the handler of `message`, and gives the message's result.
  virtual LRESULT ProcessWndProcException(const CException& exception,
                                          const MSG& message) noexcept = 0;

  CWnd* m_pMainWnd = nullptr;  // Set before its window is created; cleared when that is destroyed.

 protected:
  CWinThread() { s_current = this; }

  WPARAM m_lastWParam = 0;  // Of the last message that PumpMessage retrieved.

 private:
  static inline CWinThread* s_current = nullptr;
};
