#pragma once

#include <windows.h>

// Whether a dialog template, classic or extended, gives 0, 0 as its position.
bool LiesAtOrigin(const DLGTEMPLATE* dialogTemplate);

// Centres a window over its owner, or on the work area when no owner can be seen, and keeps it
// within the work area.
void CenterOverOwner(HWND window);
