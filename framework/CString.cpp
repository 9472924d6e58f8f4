#include "framework/CString.h"

CString::CString(std::wstring_view text, UINT codePage) {
  const auto convert = [&](char* bytes, int size) {
    return ::WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), bytes,
                                 size, nullptr, nullptr);
  };
  const int size = convert(nullptr, 0);
  m_bytes.resize(size);
  convert(m_bytes.data(), size);
}

BOOL CString::LoadString(HINSTANCE module, UINT id) {
  // Given no room, LoadStringW hands out a pointer to the resource itself, which has no final NUL.
  const wchar_t* text = nullptr;
  const int length = ::LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), 0);
  if (length == 0) {
    return FALSE;
  }
  *this = CString(std::wstring_view(text, length), CP_THREAD_ACP);
  return TRUE;
}
