#pragma once

#include <windows.h>

// Shows a modal box over the main window, with the application's name as its caption. A type
// without an icon gets the exclamation icon. No box of this program has a help topic of its own, so
// `helpId` is not used: F1 asks for the topic of the dialog beneath.
int AfxMessageBox(LPCSTR text, UINT type = MB_OK, UINT helpId = 0) noexcept;

// The same for one of the framework's short texts in the string table. It allocates nothing, so it
// can tell that memory has run out.
int AfxMessageBox(UINT stringId, UINT type = MB_OK) noexcept;
