#include "framework/CWinApp.h"

#include "framework/AfxMessageBox.h"
#include "framework/CDialog.h"
#include "framework/Executable.h"
#include "framework/ModuleState.h"
#include "framework/StandardResources.h"

namespace {

// The dialog that the user is in, going up from the mouse, the keyboard or the topmost pop-up.
const CDialog* DialogInUse() {
  for (HWND start : {::GetCapture(), ::GetFocus(), DefaultOwner()}) {
    // For a pop-up window, GetParent gives the owner.
    for (HWND window = start; window != nullptr; window = ::GetParent(window)) {
      const CWnd* object = CWnd::FromHandle(window);
      if (object != nullptr && object->IsKindOf(CDialog::kClass)) {
        return static_cast<const CDialog*>(object);
      }
    }
  }
  return nullptr;
}

}  // namespace

void CWinApp::InitFramework(HINSTANCE executable) {
  CMemoryException::InstallNewHandler();

  if (!m_strAppName.LoadString(executable, IDS_APP_TITLE)) {
    m_strAppName = CString(ExecutableName(), CP_ACP);
  }
  m_strHelpFilePath = CString(ExecutablePathWithoutExtension() + L".HLP", CP_ACP);

  moduleState.m_hResources = executable;
  moduleState.m_pszAppName = m_strAppName;
}

BOOL CWinApp::InitApplication() { return TRUE; }

BOOL CWinApp::InitInstance() {
  for (LANGID language : {::GetUserDefaultUILanguage(), ::GetSystemDefaultUILanguage()}) {
    m_hLanguageLibrary = LoadLanguageLibrary(language);
    if (m_hLanguageLibrary != nullptr) {
      moduleState.m_hResources = m_hLanguageLibrary;
      break;
    }
  }
  return TRUE;
}

void CWinApp::Run() {
  while (PumpMessage(nullptr)) {
  }
}

int CWinApp::ExitInstance() {
  if (m_hLanguageLibrary != nullptr) {
    ::FreeLibrary(m_hLanguageLibrary);
  }
  return static_cast<int>(m_lastWParam);
}

LRESULT CWinApp::ProcessWndProcException(const CException& exception, const MSG& message) noexcept {
  if (message.message == WM_PAINT) {
    // Otherwise the window would be asked to paint, and fail, without end.
    ::ValidateRect(message.hwnd, nullptr);
    return 0;
  }
  const bool outOfMemory = exception.IsKindOf(CMemoryException::kClass);
  exception.ReportError(outOfMemory ? MB_ICONEXCLAMATION | MB_SYSTEMMODAL : MB_ICONSTOP);
  return message.message == WM_COMMAND ? TRUE : 0;  // The command counts as handled.
}

void CWinApp::OnHelp() {
  const CDialog* dialog = DialogInUse();
  if (dialog != nullptr &&
      !::WinHelpA(moduleState.m_hMainWnd, m_strHelpFilePath, HELP_CONTEXT, dialog->HelpContext())) {
    AfxMessageBox(IDS_HELP_FAILED);
  }
}
