#include "framework/CDialog.h"

#include "framework/CPaintDC.h"
#include "framework/CWinThread.h"
#include "framework/DialogPlacement.h"
#include "framework/ModuleState.h"

namespace {

const DLGTEMPLATE* LoadTemplate(HINSTANCE module, UINT id) {
  HRSRC resource = ::FindResourceA(module, MAKEINTRESOURCEA(id), RT_DIALOG);
  if (resource == nullptr) {
    return nullptr;
  }
  return static_cast<const DLGTEMPLATE*>(::LockResource(::LoadResource(module, resource)));
}

// Smaller identifiers belong to one dialog's controls, and larger ones to the system.
bool IsApplicationWide(UINT command) { return 0x8000 <= command && command <= 0xEFFF; }

}  // namespace

INT_PTR CDialog::DoModal() {
  m_endCode.reset();
  m_template = LoadTemplate(AfxGetResourceHandle(), m_templateId);
  if (m_template == nullptr) {
    return -1;
  }

  HWND owner = m_parent != nullptr ? m_parent->m_hWnd : DefaultOwner();
  const bool ownerWasEnabled = owner != nullptr && ::IsWindowEnabled(owner);
  if (ownerWasEnabled) {
    ::EnableWindow(owner, FALSE);
  }

  if (::CreateDialogIndirectParamA(AfxGetResourceHandle(), m_template, owner, DialogProc,
                                   reinterpret_cast<LPARAM>(this)) != nullptr) {
    RunModalLoop();
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                   SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  }

  // The owner takes over before the dialog goes, or Windows would activate another program.
  if (ownerWasEnabled) {
    ::EnableWindow(owner, TRUE);
  }
  if (owner != nullptr && m_hWnd != nullptr && ::GetActiveWindow() == m_hWnd) {
    ::SetActiveWindow(owner);
  }
  DestroyWindow();
  return m_endCode.value_or(-1);
}

// Takes over the new window at WM_INITDIALOG. All later messages go straight to WindowProc.
INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept {
  if (message != WM_INITDIALOG) {
    return FALSE;
  }
  auto& self = *reinterpret_cast<CDialog*>(lParam);
  if (!self.Attach(window)) {
    ::DestroyWindow(window);
    return FALSE;
  }
  if (LiesAtOrigin(self.m_template)) {
    CenterOverOwner(window);
  }
  return WindowProc(window, message, wParam, lParam);
}

void CDialog::RunModalLoop() {
  if (!m_endCode && !::IsWindowVisible(m_hWnd)) {
    ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
  }
  while (!m_endCode && m_hWnd != nullptr && CWinThread::Current().PumpMessage(m_hWnd)) {
  }
}

void CDialog::EndDialog(int endCode) {
  m_endCode = endCode;
  ::PostMessageA(m_hWnd, WM_NULL, 0, 0);  // A sent message alone would leave the loop waiting.
  ::EndDialog(m_hWnd, endCode);
}

BOOL CDialog::OnCmdMsg(UINT id, UINT code) {
  if (CWnd::OnCmdMsg(id, code)) {
    return TRUE;
  }
  if (!IsApplicationWide(id)) {
    return FALSE;
  }
  CWnd* owner = FromHandle(::GetParent(m_hWnd));
  return (owner != nullptr && owner->OnCmdMsg(id, code)) ||
         CWinThread::Current().OnCmdMsg(id, code);
}

const AFX_MSGMAP* CDialog::GetMessageMap() const {
  static constexpr AFX_MSGMAP_ENTRY entries[] = {
      OnCommand<&CDialog::OnOK>(IDOK),
      OnCommand<&CDialog::OnCancel>(IDCANCEL),
      OnMessage<&CDialog::OnInitDialog>(WM_INITDIALOG),
      OnMessage<&CDialog::OnPaint>(WM_PAINT),
      {},
  };
  static const AFX_MSGMAP map{CWnd::GetMessageMap(), entries};
  return &map;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  UpdateData(TRUE);
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnPaint() {
  const CPaintDC dc(this);
  Default();
}
