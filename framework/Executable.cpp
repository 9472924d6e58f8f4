/*
 * Derives names from the running executable's path. The path is read anew on each call and loses
 * its extension; what remains gives the bare name or, with the language's abbreviation and .dll
 * appended, a library to load.
 */
#include "framework/Executable.h"

#include <iterator>

namespace {

std::wstring ExecutablePath() {
  std::wstring path;
  DWORD length = 0;
  while (length == path.size()) {  // A path that fills the buffer has been cut short.
    path.resize(path.size() + MAX_PATH);
    length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  }
  path.resize(length);
  return path;
}

}  // namespace

std::wstring ExecutablePathWithoutExtension() {
  const std::wstring path = ExecutablePath();
  // A dot counts only behind the last backslash: C:\v1.2\Tool has no extension and stays whole.
  const size_t last = path.find_last_of(L".\\");
  const bool hasExtension = last != std::wstring::npos && path[last] == L'.';
  return path.substr(0, hasExtension ? last : path.size());
}

std::wstring ExecutableName() {
  const std::wstring path = ExecutablePathWithoutExtension();
  // Without a backslash, npos + 1 wraps to 0 and the whole text is kept.
  return path.substr(path.rfind(L'\\') + 1);
}

HMODULE LoadLanguageLibrary(LANGID language) {
  wchar_t abbreviation[4];
  if (::GetLocaleInfoW(MAKELCID(language, SORT_DEFAULT), LOCALE_SABBREVLANGNAME, abbreviation,
                       std::size(abbreviation)) == 0) {
    return nullptr;
  }
  const std::wstring path = ExecutablePathWithoutExtension() + abbreviation + L".dll";
  return ::LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
}
