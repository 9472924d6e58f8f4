#include "tests/server/Registration.h"

#include <objbase.h>

#include <iterator>

namespace {

constexpr wchar_t kProgId[] = L"DwelvaneTunbel.TunbelDoc";

// The scripts leave this file in each prefix that they set up.
bool InProjectPrefix() {
  return ::GetFileAttributesW(L"C:\\vornale-prefix") != INVALID_FILE_ATTRIBUTES;
}

std::wstring ClassId() {
  // A GUID in braces takes 38 characters, and the terminating null makes 39.
  wchar_t text[39] = {};
  ::StringFromGUID2(kStandInClass, text, std::size(text));
  return text;
}

bool SetKey(const std::wstring& key, const std::wstring& value) {
  return InProjectPrefix() &&
         ::RegSetValueW(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, value.c_str(), 0) == ERROR_SUCCESS;
}

bool DeleteKey(const std::wstring& key) {
  if (!InProjectPrefix()) {
    return false;
  }
  const LSTATUS status = ::RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
  // A key that is already gone counts as deleted, so calling Unregister twice still gives true.
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

}  // namespace

bool RegisterProgId() { return SetKey(std::wstring(kProgId) + L"\\CLSID", ClassId()); }

bool RegisterLocalServer(const std::wstring& executable) {
  return SetKey(L"CLSID\\" + ClassId() + L"\\LocalServer32", L'"' + executable + L'"');
}

bool Unregister() { return DeleteKey(kProgId) && DeleteKey(L"CLSID\\" + ClassId()); }
