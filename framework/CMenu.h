#pragma once

#include <windows.h>

#include <optional>

// A menu that belongs to someone else, such as a window.
struct CMenu {
  // Nothing for a null handle.
  static std::optional<CMenu> FromHandle(HMENU menu) {
    return menu != nullptr ? std::optional(CMenu{menu}) : std::nullopt;
  }

  HMENU m_hMenu;
};
