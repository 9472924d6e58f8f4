#include "framework/AfxMessageBox.h"

#include <iterator>

#include "framework/ModuleState.h"

int AfxMessageBox(LPCSTR text, UINT type, UINT /*helpId*/) noexcept {
  if ((type & MB_ICONMASK) == 0) {
    type |= MB_ICONEXCLAMATION;
  }
  return ::MessageBoxA(DefaultOwner(), text, moduleState.m_pszAppName, type);
}

int AfxMessageBox(UINT stringId, UINT type) noexcept {
  wchar_t entry[256] = {};
  ::LoadStringW(AfxFindStringResourceHandle(stringId), stringId, entry, std::size(entry));

  char text[3 * std::size(entry)] = {};  // No code page takes more than three bytes for each.
  ::WideCharToMultiByte(CP_THREAD_ACP, 0, entry, -1, text, std::size(text), nullptr, nullptr);
  return AfxMessageBox(text, type);
}
