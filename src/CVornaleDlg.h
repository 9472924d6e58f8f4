#pragma once

#include "framework/CDialog.h"
#include "res/resource.h"
#include "src/CFloorPlanDocDriver.h"

// The main window, with the buttons "Hello" and "閉じる".
class CVornaleDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = IDD_MAIN_DIALOG;

  CVornaleDlg();

 protected:
  const AFX_MSGMAP* GetMessageMap() const override;
  void DoDataExchange(BOOL /*fromControls*/) override {}  // No control is bound to a member.
  BOOL OnInitDialog() override;

 private:
  void OnSysCommand(UINT nID, LPARAM lParam);
  void OnPaint();
  HCURSOR OnQueryDragIcon();
  void OnBnClickedHello();

  void AttachOrCreate(REFCLSID classId);

  // Made by the first press of "Hello" and never deleted: releasing the server could close a
  // document that the user is working in.
  CFloorPlanDocDriver* m_pFloorPlanDoc = nullptr;

  HICON m_hIcon;  // Shared with the system, so never destroyed. Null if the icon is missing.
};
