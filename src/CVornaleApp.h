#pragma once

#include "framework/CWinAppEx.h"

// The application: it runs the main dialog, and ends when that closes.
class CVornaleApp : public CWinAppEx {
 public:
  CVornaleApp() : CWinAppEx(/*resourceSmartUpdate=*/TRUE) {}

  BOOL InitInstance() override;

 protected:
  const AFX_MSGMAP* GetMessageMap() const override;
};

extern CVornaleApp theApp;
