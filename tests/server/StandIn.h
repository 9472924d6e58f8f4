#pragma once

#include <windows.h>

// What the tests know of the stand-in server.

inline constexpr wchar_t kStandInGreeting[] =
    L"こんにちは。これは TunbelDoc の代役（テスト用サーバー）です。";

// The title of its hidden window, which exists once it can be reached. WM_CLOSE ends the server.
inline constexpr wchar_t kStandInWindow[] = L"Vornale stand-in server";

// Sent to that window, this makes the server die in the middle of the next call.
inline constexpr UINT kDieInNextCall = WM_APP;
