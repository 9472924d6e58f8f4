#pragma once

// The texts that the user is to see, written out independently of the program's own.

inline constexpr char kHelpFailed[] = "ヘルプの起動に失敗しました。";
inline constexpr char kInternalError[] = "アプリケーションの内部エラーです。";
inline constexpr char kOutOfMemory[] = "メモリが不足しています。";

inline constexpr char kFound[] = "起動中の TunbelDoc を見つけました。";
inline constexpr char kNotFound[] = R"(TunbelDoc は見つかりませんでした。新規作成します。
メインメニューに戻ったり、立体化など3Dと連携する機能は使えません。)";
inline constexpr char kNotRegistered[] = R"(TunbelDoc が未登録です。
[プログラムインストール先]\Wizard\tunbel\Program\tunbel.exe を、管理者権限で実行してください。)";
