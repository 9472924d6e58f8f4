#pragma once

#include <windows.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// A message box as the user sees it.
struct Box {
  std::string icon;
  std::string text;
  bool systemModal = false;

  bool operator==(const Box&) const = default;
};
using Boxes = std::vector<Box>;

std::ostream& operator<<(std::ostream& out, const Box& box);

inline Box Warning(const std::string& text) { return {"exclamation", text}; }
inline Box Stop(const std::string& text) { return {"stop", text}; }
inline Box SystemModalWarning(const std::string& text) { return {"exclamation", text, true}; }

// The control that holds a message box's text; null for any other window.
HWND MessageTextControl(HWND window);

// Runs `action` and gives the real message boxes that it showed on this thread, closing each after
// a call of `whileOpen`. Each must have the OK button alone, the application's name as its caption,
// and a disabled owner.
Boxes BoxesShownBy(const std::function<void()>& action,
                   const std::function<void()>& whileOpen = {});
