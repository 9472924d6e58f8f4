#pragma once

#include "framework/CDialog.h"
#include "res/resource.h"

// The main window, with the buttons "Hello" and "閉じる".
class CVornaleDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = IDD_MAIN_DIALOG;

  CVornaleDlg();

 protected:
  void DoDataExchange(BOOL /*fromControls*/) override {}  // No control is bound to a member.

 private:
  HICON m_hIcon;  // Shared with the system, so never destroyed. Null if the icon is missing.
};
