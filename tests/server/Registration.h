#pragma once

#include <windows.h>

#include <string>

// The stand-in's entries in the registry. Outside the project's own Wine prefixes these functions
// change nothing and give false, so the stand-in can never displace the real suite.

inline constexpr CLSID kStandInClass{
    0x6d1f4c52, 0x93ab, 0x4e07, {0xb8, 0x1c, 0x5a, 0x2e, 0x70, 0xd4, 0x39, 0xf6}};

// Points the suite's ProgID at the stand-in's class.
bool RegisterProgId();

// Tells COM which executable to start for the class.
bool RegisterLocalServer(const std::wstring& executable);

bool Unregister();
