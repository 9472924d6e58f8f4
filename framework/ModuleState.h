#pragma once

#include <windows.h>

// The facts about the running program that every floor of the framework may need. The application
// object fills them in; the main window enters itself.
struct ModuleState {
  HINSTANCE m_hResources = nullptr;  // The executable, or the language library in its place.
  LPCSTR m_pszAppName = "";          // The application object owns the text.
  HWND m_hMainWnd = nullptr;         // The window of CWinThread::m_pMainWnd, while it exists.
};

inline constinit ModuleState moduleState;

inline HINSTANCE AfxGetResourceHandle() { return moduleState.m_hResources; }

// The module to load a string from. There is one resource module at a time, whatever the string.
inline HINSTANCE AfxFindStringResourceHandle(UINT /*id*/) { return AfxGetResourceHandle(); }

// The owner for a new dialog or message box: the main window, or the pop-up that lies over it.
inline HWND DefaultOwner() {
  return moduleState.m_hMainWnd != nullptr ? ::GetLastActivePopup(moduleState.m_hMainWnd) : nullptr;
}
