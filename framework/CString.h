#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// A text in an ANSI code page. It may hold NUL characters.
class CString {
 public:
  CString() = default;

  // Converts all of `text`. What the code page lacks becomes its default character.
  CString(std::wstring_view text, UINT codePage);

  // Loads a string-table entry in the thread's code page. An entry that is missing or empty gives
  // FALSE and leaves the text as it was.
  BOOL LoadString(HINSTANCE module, UINT id);

  bool IsEmpty() const { return m_bytes.empty(); }
  size_t GetLength() const { return m_bytes.size(); }
  operator LPCSTR() const { return m_bytes.c_str(); }

 private:
  std::string m_bytes;
};
