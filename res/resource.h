#pragma once

// The application's identifiers. They are macros because the resource compiler reads them too.

// A command in the system menu must lie below 0xF000 and have its four low bits clear.
#define IDM_ABOUTBOX 0x0010

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_MAIN_DIALOG 102
#define IDR_MAINFRAME 128
#define IDC_HELLO 1000
