/*
 * Records the message boxes that an action shows, and closes each so that its modal loop does not
 * hold up the test. BoxesShownBy hooks its own thread and points `recording` at a local, because a
 * hook procedure gets no data of its caller's. AfterMessage recognises a box and passes it to
 * ReadAndClose. Calls must not be nested, since the inner one leaves `recording` null.
 */
#include "tests/support/Boxes.h"

#include <dlgs.h>
#include <gtest/gtest.h>

#include "tests/support/Text.h"

namespace {

struct Recording {
  Boxes boxes;
  std::function<void()> whileOpen;
};
Recording* recording = nullptr;

std::string IconName(HWND box) {
  auto icon = reinterpret_cast<HICON>(::SendDlgItemMessageW(box, stc1, STM_GETICON, 0, 0));
  if (icon == ::LoadIconA(nullptr, IDI_EXCLAMATION)) {
    return "exclamation";
  }
  return icon == ::LoadIconA(nullptr, IDI_HAND) ? "stop" : "other";
}

std::vector<int> Buttons(HWND box) {
  std::vector<int> buttons;
  for (int id = IDOK; id <= IDCONTINUE; ++id) {
    HWND button = ::GetDlgItem(box, id);
    if (button != nullptr && (::GetWindowLongW(button, GWL_STYLE) & WS_VISIBLE) != 0) {
      buttons.push_back(id);
    }
  }
  return buttons;
}

// The box is still within WM_INITDIALOG here, so IDOK is posted and takes effect once its modal
// loop runs.
void ReadAndClose(HWND box) {
  HWND owner = ::GetWindow(box, GW_OWNER);
  EXPECT_TRUE(owner != nullptr && !::IsWindowEnabled(owner));
  EXPECT_EQ(WindowText(box), "VornaleTests");
  EXPECT_EQ(Buttons(box), std::vector{IDOK});

  const bool topmost = (::GetWindowLongW(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  recording->boxes.push_back({IconName(box), WindowText(MessageTextControl(box)), topmost});
  if (recording->whileOpen) {
    recording->whileOpen();
  }
  ::PostMessageW(box, WM_COMMAND, IDOK, 0);
}

LRESULT CALLBACK AfterMessage(int code, WPARAM wParam, LPARAM lParam) noexcept {
  const auto& sent = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  // This hook runs after the window procedure has handled the message, so the box's controls are
  // already filled in.
  if (code == HC_ACTION && sent.message == WM_INITDIALOG &&
      MessageTextControl(sent.hwnd) != nullptr) {
    ReadAndClose(sent.hwnd);
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << (box.systemModal ? "system-modal " : "") << box.icon << " \"" << box.text << '"';
}

HWND MessageTextControl(HWND window) {
  // The icon's control must exist too, which keeps other windows with a control 0xFFFF from
  // passing as message boxes.
  return ::GetDlgItem(window, stc1) != nullptr ? ::GetDlgItem(window, 0xFFFF) : nullptr;
}

Boxes BoxesShownBy(const std::function<void()>& action, const std::function<void()>& whileOpen) {
  Recording current{{}, whileOpen};
  recording = &current;
  HHOOK hook =
      ::SetWindowsHookExW(WH_CALLWNDPROCRET, AfterMessage, nullptr, ::GetCurrentThreadId());
  action();
  ::UnhookWindowsHookEx(hook);
  recording = nullptr;
  return current.boxes;
}
