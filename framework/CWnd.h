#pragma once

#include <windows.h>

#include "framework/CCmdTarget.h"

// An object that stands for a window and receives its messages through the message map.
class CWnd : public CCmdTarget {
 public:
  static constexpr CRuntimeClass kClass{"CWnd", &CCmdTarget::kClass};
  const CRuntimeClass* GetRuntimeClass() const override { return &kClass; }

  // The object that is tied to a window; null if there is none.
  static CWnd* FromHandle(HWND window);

  // Destroys the window, if there is one.
  void DestroyWindow() const;

  HWND m_hWnd = nullptr;

 protected:
  const AFX_MSGMAP* GetMessageMap() const override;

  // Ties the object to a window until that is destroyed.
  bool Attach(HWND window);

  // The procedure of every attached window. Windows cannot pass a C++ exception on, so none leaves
  // it: one of the framework's is reported, and any other ends the process.
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept;

  // Gives the message that is being handled, just as it arrived, to the window's own procedure.
  LRESULT Default();

 private:
  void Detach();
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnHelpRequest();

  WNDPROC m_defaultProc = nullptr;
  MSG m_currentMessage{};
};
