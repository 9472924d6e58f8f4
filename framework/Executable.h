#pragma once

#include <windows.h>

#include <string>

// The executable's own path and the files that are named after it. Paths stay in UTF-16 here: in
// code page 932, the second byte of a character can look like a backslash.

// "C:\Tools\Vornale" for C:\Tools\Vornale.exe.
std::wstring ExecutablePathWithoutExtension();

// "Vornale" for C:\Tools\Vornale.exe.
std::wstring ExecutableName();

// Loads, say, C:\Tools\VornaleJPN.dll for its resources alone: none of its code runs. Gives null
// where there is no such library. The caller frees it with FreeLibrary.
HMODULE LoadLanguageLibrary(LANGID language);
