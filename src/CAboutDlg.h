#pragma once

#include "framework/CDialog.h"

// The About box. Its template holds all that it shows, and the base class closes it.
class CAboutDlg : public CDialog {
 public:
  CAboutDlg();

 protected:
  const AFX_MSGMAP* GetMessageMap() const override;
};
