// The system menu and the About box.

#include <windows.h>

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "tests/support/Dialogs.h"
#include "tests/support/Text.h"

namespace {

using Entries = std::vector<std::string>;

constexpr WPARAM kAbout = 0x10;

// The entries of a new main dialog's system menu that follow the system's own commands.
Entries AddedMenuEntries() {
  Entries entries;
  WithMainDialog([&](HWND dialog) {
    HMENU menu = ::GetSystemMenu(dialog, FALSE);
    // Walks back from the end and stops at the first system command, whose identifiers start at
    // 0xF000. A separator has identifier 0 and so does not end the walk.
    for (int at = ::GetMenuItemCount(menu) - 1; at >= 0 && ::GetMenuItemID(menu, at) < 0xF000;
         --at) {
      wchar_t text[64] = {};
      ::GetMenuStringW(menu, at, text, std::size(text), MF_BYPOSITION);
      const bool separator = (::GetMenuState(menu, at, MF_BYPOSITION) & MF_SEPARATOR) != 0;
      // Inserting at the front undoes the backward walk: the About entry is found first, and the
      // separator then goes before it.
      entries.insert(
          entries.begin(),
          separator ? "-" : std::to_string(::GetMenuItemID(menu, at)) + " " + Utf8(text));
    }
  });
  return entries;
}

// Posted, not sent, so that the step that calls this can return before the box closes.
void Cancel(HWND box) { ::PostMessageW(box, WM_COMMAND, IDCANCEL, 0); }

// Sends a system command and tells whether that opened a box, which `whileOpen` must then close.
bool OpensBox(HWND dialog, WPARAM command, const std::function<void(HWND)>& whileOpen = Cancel) {
  bool opened = false;
  // The step can run only in a message loop. A modal box provides one inside the SendMessage call
  // below, which returns once that box has closed.
  const UINT_PTR step = WhenIdle([&] {
    opened = true;
    whileOpen(::GetActiveWindow());
  });
  ::SendMessageW(dialog, WM_SYSCOMMAND, command, 0);
  // Without a box the step is still waiting. It refers to locals of this call, so it must not fire
  // after the return.
  if (!opened) {
    ::KillTimer(nullptr, step);
  }
  return opened;
}

TEST(SystemMenu, EndsWithASeparatorAndTheAboutEntry) {
  EXPECT_EQ(AddedMenuEntries(), (Entries{"-", "16 バージョン情報 Vornale(&A)..."}));
}

TEST(SystemMenu, TheEntryIsTheLibrarysOrIsLeftOutWithItsSeparator) {
  {
    // The inner block ends this library's use before the next one is put in place.
    const ResourcesFrom library(L"Translated.dll");
    EXPECT_EQ(AddedMenuEntries(), (Entries{"-", "16 &About Vornale..."}));
  }
  const ResourcesFrom library(L"DialogOnly.dll");
  EXPECT_EQ(AddedMenuEntries(), Entries{});
}

TEST(SystemMenu, TheEntryGoesThroughTheThreadsCodePage) {
  const WesternThread western;
  // None of the seven Japanese characters exists in the Western code page, so each becomes one
  // question mark. The ASCII part survives.
  EXPECT_EQ(AddedMenuEntries(), (Entries{"-", "16 ??????? Vornale(&A)..."}));
}

TEST(About, OnlyBitsFourToFifteenOfACommandSelectIt) {
  WithMainDialog([](HWND dialog) {
    // Masked with 0xFFF0, all four give 0x10: 0x1F loses its low bits, and 0x7770010 loses what
    // lies above bit 15.
    for (const WPARAM command : {0x10, 0x11, 0x1F, 0x7770010}) {
      EXPECT_TRUE(OpensBox(dialog, command)) << std::hex << command;
    }
    // Here the mask leaves 0, 0, 0x20 and 0x110. The last shows that bit 4 alone does not select
    // the box.
    for (const WPARAM command : {0, 0x0F, 0x20, 0x110}) {
      EXPECT_FALSE(OpensBox(dialog, command)) << std::hex << command;
    }
  });
}

TEST(About, IsModalOverTheDialogAndHandsBackHoweverItIsClosed) {
  const struct {
    const char* way;
    UINT message;
    WPARAM wParam;
  } cases[] = {
      {"Enter", WM_KEYDOWN, VK_RETURN},
      {"Esc", WM_KEYDOWN, VK_ESCAPE},
      {"the close box", WM_SYSCOMMAND, SC_CLOSE},
  };
  WithMainDialog([&](HWND dialog) {
    // The focus is put on a known control first, so that its return can be checked after each way
    // of closing.
    HWND hello = ::GetDlgItem(dialog, 1000);
    ::SetFocus(hello);
    for (const auto& close : cases) {
      SCOPED_TRACE(close.way);
      HWND shown = nullptr;
      EXPECT_TRUE(OpensBox(dialog, kAbout, [&](HWND box) {
        // Kept for the check after closing, when the box can no longer be found as the active
        // window.
        shown = box;
        EXPECT_EQ(WindowText(box), "バージョン情報 Vornale");
        EXPECT_TRUE(::IsWindowVisible(box));
        EXPECT_EQ(::GetWindow(box, GW_OWNER), dialog);
        EXPECT_FALSE(::IsWindowEnabled(dialog));
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(box, IDOK));
        ::PostMessageW(box, close.message, close.wParam, 0);
      }));
      EXPECT_FALSE(::IsWindow(shown));
      EXPECT_TRUE(::IsWindowEnabled(dialog));
      EXPECT_EQ(::GetActiveWindow(), dialog);
      EXPECT_EQ(::GetFocus(), hello);
    }
  });
}

TEST(About, IsCentredOverTheDialogButStaysOnTheScreen) {
  WithMainDialog([](HWND dialog) {
    ::SetWindowPos(dialog, nullptr, 30, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_TRUE(OpensBox(dialog, kAbout, [&](HWND box) {
      // Centring halves whole pixels, so an odd difference in size can shift the middle by one.
      EXPECT_NEAR(CenterOf(box).x, CenterOf(dialog).x, 1);
      EXPECT_NEAR(CenterOf(box).y, CenterOf(dialog).y, 1);
      Cancel(box);
    }));

    // Most of the dialog now lies off the lower left of the screen, where plain centring would put
    // the box out of view too.
    const int bottom = ::GetSystemMetrics(SM_CYSCREEN);
    ::SetWindowPos(dialog, nullptr, -400, bottom - 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_TRUE(OpensBox(dialog, kAbout, [&](HWND box) {
      RECT frame{};
      ::GetWindowRect(box, &frame);
      // These exact edges hold only where the work area fills the primary screen, without a
      // taskbar.
      EXPECT_EQ(frame.left, 0);
      EXPECT_EQ(frame.bottom, bottom);
      Cancel(box);
    }));
  });
}

TEST(About, ASecondBoxIsOwnedByTheFirst) {
  WithMainDialog([](HWND dialog) {
    EXPECT_TRUE(OpensBox(dialog, kAbout, [&](HWND first) {
      // A sent message reaches the dialog although the first box has disabled it for input, which
      // makes a second box possible.
      EXPECT_TRUE(OpensBox(dialog, kAbout, [&](HWND second) {
        EXPECT_EQ(::GetWindow(second, GW_OWNER), first);
        EXPECT_FALSE(::IsWindowEnabled(first));
        Cancel(second);
      }));
      EXPECT_EQ(::GetActiveWindow(), first);
      EXPECT_FALSE(::IsWindowEnabled(dialog));
      Cancel(first);
    }));
  });
}

TEST(About, WithoutItsTemplateNothingHappens) {
  const ResourcesFrom library(L"Translated.dll");
  WithMainDialog([](HWND dialog) {
    // A failed start must show no message, and must not leave the dialog disabled with nothing
    // over it.
    EXPECT_EQ(BoxesShownBy([&] { EXPECT_FALSE(OpensBox(dialog, kAbout)); }), Boxes{});
    EXPECT_TRUE(::IsWindowEnabled(dialog));
  });
}

}  // namespace
