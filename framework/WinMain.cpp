#include <windows.h>

#include "framework/CWinApp.h"
#include "framework/CWnd.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE /*hPrevInstance*/, LPSTR /*lpCmdLine*/,
                   int /*nShowCmd*/) {
  // The application object is a global, so the run time has constructed it by now.
  auto& app = static_cast<CWinApp&>(CWinThread::Current());

  app.InitFramework(hInstance);
  if (app.InitApplication() && app.InitInstance()) {
    app.Run();
  } else if (app.m_pMainWnd != nullptr) {
    app.m_pMainWnd->DestroyWindow();
  }
  return app.ExitInstance();
}
