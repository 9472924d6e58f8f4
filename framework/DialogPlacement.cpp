#include "framework/DialogPlacement.h"

#include <algorithm>

namespace {

RECT WorkAreaAround(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  ::GetMonitorInfoA(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  return monitor.rcWork;
}

}  // namespace

bool LiesAtOrigin(const DLGTEMPLATE* dialogTemplate) {
  // The Windows headers have no structure for the extended form: counted in words, its second is
  // the signature 0xFFFF, and x and y are the tenth and the eleventh.
  const auto* words = reinterpret_cast<const WORD*>(dialogTemplate);
  if (words[1] == 0xFFFF) {
    return words[9] == 0 && words[10] == 0;
  }
  return dialogTemplate->x == 0 && dialogTemplate->y == 0;
}

void CenterOverOwner(HWND window) {
  HWND owner = ::GetWindow(window, GW_OWNER);
  const RECT workArea = WorkAreaAround(owner != nullptr ? owner : window);
  RECT beneath = workArea;
  if (owner != nullptr && ::IsWindowVisible(owner) && !::IsIconic(owner)) {
    ::GetWindowRect(owner, &beneath);
  }

  RECT frame{};
  ::GetWindowRect(window, &frame);
  const LONG width = frame.right - frame.left;
  const LONG height = frame.bottom - frame.top;
  LONG x = (beneath.left + beneath.right - width) / 2;
  LONG y = (beneath.top + beneath.bottom - height) / 2;

  // Where the window is too large, its left edge and its caption stay in view.
  x = std::max(workArea.left, std::min(x, workArea.right - width));
  y = std::max(workArea.top, std::min(y, workArea.bottom - height));
  ::SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOZORDER);
}
