#pragma once

#include <windows.h>

#include "framework/CString.h"
#include "framework/CWinThread.h"

// The application object. A program has exactly one, a global, and WinMain takes it through the
// operations below in their order.
class CWinApp : public CWinThread {
 public:
  static constexpr CRuntimeClass kClass{"CWinApp", &CWinThread::kClass};
  const CRuntimeClass* GetRuntimeClass() const override { return &kClass; }

  // Readies the framework, and derives the application's name and help file from the executable.
  void InitFramework(HINSTANCE executable);

  // The framework has none of the features that system policies govern, so this reads no policy
  // values and only gives TRUE.
  virtual BOOL InitApplication();

  // Takes all later resources from the language library beside the executable, if there is one. An
  // override gives FALSE when it has done all the work, so that Run is skipped.
  virtual BOOL InitInstance();

  // Pumps messages until a quit message comes.
  virtual void Run();

  // Gives the process's exit code: the wParam of the last message that the pump retrieved.
  virtual int ExitInstance();

  // Shows the exception in a message box, except after painting.
  LRESULT ProcessWndProcException(const CException& exception,
                                  const MSG& message) noexcept override;

 protected:
  // The framework stores no settings, so it has no use for the key: this does nothing.
  void SetRegistryKey(LPCSTR /*name*/) {}

  // Opens the help file at the topic of the dialog that the user is in.
  void OnHelp();

 private:
  CString m_strAppName;
  CString m_strHelpFilePath;
  HMODULE m_hLanguageLibrary = nullptr;
};
