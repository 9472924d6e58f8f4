#pragma once

#include <windows.h>

#include <optional>

#include "framework/CWnd.h"

// A modal dialog, built from a template of the current resource module.
class CDialog : public CWnd {
 public:
  static constexpr CRuntimeClass kClass{"CDialog", &CWnd::kClass};
  const CRuntimeClass* GetRuntimeClass() const override { return &kClass; }

  // Without a parent, the dialog is owned by the main window or by the pop-up that lies over it.
  CDialog(UINT templateId, const CWnd* parent) : m_templateId(templateId), m_parent(parent) {}
  ~CDialog() override { DestroyWindow(); }

  // Shows the dialog until it ends, and gives the code that was passed to EndDialog; -1 if there
  // was none, as when the template is missing or the window cannot be created. The window is gone
  // when it returns. It throws nothing: the handlers' exceptions stop in WindowProc.
  virtual INT_PTR DoModal();

  // Offers an application-wide command that no row handles to the owner, then to the application.
  BOOL OnCmdMsg(UINT id, UINT code) override;

  DWORD HelpContext() const { return 0x20000 + m_templateId; }

 protected:
  const AFX_MSGMAP* GetMessageMap() const override;

  // Runs before the dialog is first shown. TRUE leaves the choice of the focus to the system.
  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();

  // Leaves the painting to the system.
  void OnPaint();

  // Moves data from the members to the controls, or back. Nothing is validated, so it cannot fail.
  void UpdateData(BOOL fromControls) { DoDataExchange(fromControls); }
  virtual void DoDataExchange(BOOL /*fromControls*/) {}

  void EndDialog(int endCode);

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept;
  void RunModalLoop();

  const UINT m_templateId;
  const CWnd* const m_parent;
  const DLGTEMPLATE* m_template = nullptr;
  std::optional<int> m_endCode;
};

// ActiveX controls cannot be hosted here, and no template of the program has one: does nothing.
inline void AfxEnableControlContainer(std::nullptr_t /*siteManager*/) {}
