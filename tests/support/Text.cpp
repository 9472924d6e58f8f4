/*
 * Reads texts through the wide functions and turns them into UTF-8 for comparison.
 */
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <iterator>

std::string Utf8(std::wstring_view text) {
  // One UTF-16 unit needs at most 3 bytes: two kana take 6, a surrogate pair only 4. For an empty
  // text the call returns 0, and the string stays empty.
  std::string bytes(3 * text.size(), '\0');
  bytes.resize(::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                     bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                     nullptr));
  return bytes;
}

std::string WindowText(HWND window) {
  // Unlike GetWindowText, the messages also read the controls of another process.
  std::wstring text(::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0) + 1, L'\0');
  // The count returned leaves out the terminating null, so this cuts it off.
  text.resize(
      ::SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  return Utf8(text);
}

std::string SystemText(HRESULT code) {
  wchar_t text[512] = {};
  EXPECT_NE(::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                             code, 0, text, std::size(text), nullptr),
            0U);
  return Utf8(text);
}
