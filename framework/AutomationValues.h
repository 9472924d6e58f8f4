#pragma once

#include <windows.h>

#include <oleauto.h>

#include <string_view>

// What a server hands back from a call belongs to the caller. These owners start out all zero, are
// passed to the call in place of the plain structures, and free whatever they hold when they go.

struct ScopedVariant : VARIANT {
  ScopedVariant() : VARIANT{} {}
  ScopedVariant(const ScopedVariant&) = delete;
  ScopedVariant& operator=(const ScopedVariant&) = delete;
  ~ScopedVariant() { ::VariantClear(this); }
};

struct ScopedExcepInfo : EXCEPINFO {
  ScopedExcepInfo() : EXCEPINFO{} {}
  ScopedExcepInfo(const ScopedExcepInfo&) = delete;
  ScopedExcepInfo& operator=(const ScopedExcepInfo&) = delete;
  ~ScopedExcepInfo() {
    ::SysFreeString(bstrSource);
    ::SysFreeString(bstrDescription);
    ::SysFreeString(bstrHelpFile);
  }
};

// All of an automation string, which may hold NUL characters. A null string is an empty one.
inline std::wstring_view WholeText(BSTR string) { return {string, ::SysStringLen(string)}; }
