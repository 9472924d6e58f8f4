#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The tests read every text as UTF-16 and compare it as UTF-8, so they do not depend on the
// program's own conversions.

std::string Utf8(std::wstring_view text);
std::string WindowText(HWND window);

// Fails the test if the system has no text for the code.
std::string SystemText(HRESULT code);

// Gives the thread another code page than the system's 932 for a while: 1252, Western European.
class WesternThread {
 public:
  WesternThread() { ::SetThreadLocale(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)); }
  ~WesternThread() { ::SetThreadLocale(m_previous); }

 private:
  const LCID m_previous = ::GetThreadLocale();
};
