#include "src/CVornaleApp.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include "framework/StandardResources.h"
#include "src/CVornaleDlg.h"

CVornaleApp theApp;

const AFX_MSGMAP* CVornaleApp::GetMessageMap() const {
  static constexpr AFX_MSGMAP_ENTRY entries[] = {
      OnCommand<&CVornaleApp::OnHelp>(ID_HELP),
      {},
  };
  static const AFX_MSGMAP map{CWinAppEx::GetMessageMap(), entries};
  return &map;
}

BOOL CVornaleApp::InitInstance() {
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);

  CWinApp::InitInstance();
  AfxEnableControlContainer(nullptr);
  SetRegistryKey("アプリケーション ウィザードで生成されたローカル アプリケーション");

  // COM is never uninitialised, because the dialog keeps its server until the process ends.
  ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

  CVornaleDlg dialog;
  m_pMainWnd = &dialog;
  dialog.DoModal();
  if (m_pMainWnd == &dialog) {  // It never had a window, whose end would have cleared this.
    m_pMainWnd = nullptr;
  }

  return FALSE;  // All is done: the framework's own message loop is not needed.
}
