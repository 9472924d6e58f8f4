#pragma once

#include <windows.h>

#include <functional>

#include "framework/CDialog.h"
#include "tests/support/Boxes.h"

// Dialogs in the tests' own process, where icons, menus and references can be looked at.

// Runs `step` once, as soon as a message loop has nothing else to do. Gives its timer.
UINT_PTR WhenIdle(std::function<void()> step);

// Runs `dialog` as the main window, runs `story` inside its modal loop, and then cancels it.
INT_PTR WhileOpen(CDialog& dialog, const std::function<void(HWND window)>& story);

// The same with a new main dialog.
void WithMainDialog(const std::function<void(HWND window)>& story);

// Sends a command to a window, and gives the boxes that followed.
Boxes SendCommand(HWND window, UINT id);

// The centre of a window, on the screen.
POINT CenterOf(HWND window);

// Takes the program's resources from one of the libraries in tests/languages for a while.
class ResourcesFrom {
 public:
  explicit ResourcesFrom(const wchar_t* library);
  ~ResourcesFrom();

 private:
  HINSTANCE m_previous;
};
