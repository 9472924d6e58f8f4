#pragma once

// The texts that the user is to see, written out independently of the program's own.

inline constexpr char kHelpFailed[] = "ヘルプの起動に失敗しました。";
inline constexpr char kInternalError[] = "アプリケーションの内部エラーです。";
inline constexpr char kOutOfMemory[] = "メモリが不足しています。";
