// F1, and the names that the program takes from its executable.

#include <windows.h>

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "src/CAboutDlg.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Messages.h"
#include "tests/support/Program.h"
#include "tests/support/Text.h"

namespace {

using Contexts = std::vector<LONG>;

// Takes the place of Wine's help viewer, to which WinHelp sends its request as WM_COPYDATA.
class Help : public testing::Test {
 protected:
  // ViewerProc is static and has no object of its own, so it reaches the running fixture through
  // this pointer.
  Help() {
    s_current = this;
    WNDCLASSW viewer{};
    viewer.lpfnWndProc = ViewerProc;
    viewer.lpszClassName = L"MS_WINHELP";
    ::RegisterClassW(&viewer);
    // If an earlier test in the same process has registered the class, registering it again fails
    // and the earlier registration serves, with the same procedure.
    m_viewer =
        ::CreateWindowW(L"MS_WINHELP", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  }
  ~Help() override { ::DestroyWindow(m_viewer); }

  // What the system sends to the focused control for F1, with `modifier` held unless it is 0.
  Contexts AskForHelp(BYTE modifier = 0) {
    BYTE keys[256] = {};
    // With modifier 0 this marks entry 0, which is no virtual key, so nothing counts as held.
    keys[modifier] = 0x80;
    ::SetKeyboardState(keys);
    HELPINFO request{sizeof request, HELPINFO_WINDOW, 0, ::GetFocus(), 0, {}};
    ::SendMessageW(::GetFocus(), WM_HELP, 0, reinterpret_cast<LPARAM>(&request));
    // Emptying the list here means that each call returns only the requests it caused itself.
    return std::exchange(m_contexts, {});
  }

  // The viewer's answer to WM_COPYDATA. FALSE makes WinHelp fail, which is how the tests bring up
  // the failure box.
  bool m_viewerWorks = true;
  Contexts m_contexts;
  std::wstring m_file;

 private:
  // Laid over the start of the data. With natural alignment the fields lie at bytes 0, 2, 4, 8 and
  // 12, and the file name begins fileOffset bytes from the start.
  struct Request {
    WORD size;
    WORD command;
    LONG context;
    LONG reserved;
    WORD fileOffset;
  };

  static LRESULT CALLBACK ViewerProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept {
    if (message != WM_COPYDATA) {
      return ::DefWindowProcW(window, message, wParam, lParam);
    }
    const void* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam)->lpData;
    const auto& request = *static_cast<const Request*>(data);
    EXPECT_EQ(request.command, HELP_CONTEXT);

    // The name arrives as bytes in code page 932. The length -1 makes the conversion run to the
    // terminating NUL and copy that too.
    wchar_t file[1024] = {};
    ::MultiByteToWideChar(932, 0, static_cast<const char*>(data) + request.fileOffset, -1, file,
                          std::size(file));
    s_current->m_file = file;
    s_current->m_contexts.push_back(request.context);
    return s_current->m_viewerWorks ? TRUE : FALSE;
  }

  static inline Help* s_current = nullptr;
  HWND m_viewer;
};

TEST_F(Help, TheFileAndTheCaptionFollowTheExecutablesName) {
  const struct {
    const wchar_t* folder;
    const wchar_t* executable;
    std::wstring name;
  } cases[] = {
      {L"plain", L"Vornale.exe", L"Vornale"},
      {L"v1.0", L"My.Plan.v2.exe", L"My.Plan.v2"},
      {L"ソフト", L"予定表ソフト表.exe", L"予定表ソフト表"},  // Second bytes that are backslashes.
  };
  // The failure is wanted here: it brings up a box, whose caption is the second place where the
  // name appears.
  m_viewerWorks = false;
  for (const auto& [folder, executable, name] : cases) {
    SCOPED_TRACE(Utf8(executable));
    const auto copy = CopyOfProgram(executable, folder);
    Program program(copy);
    program.MainWindow();
    PressKeys({VK_F1});
    const auto [caption, text] = program.CloseBox();
    EXPECT_EQ(caption, Utf8(name));
    EXPECT_EQ(text, kHelpFailed);
    // Only the last extension gives way: My.Plan.v2.exe in the folder v1.0 leads to My.Plan.v2.HLP
    // in that folder.
    EXPECT_EQ(Utf8(m_file), Utf8((copy.parent_path() / (name + L".HLP")).native()));
    // The context is 0x20000 plus the resource number of the main dialog, 102, which makes 131174.
    // The exchange leaves the list empty for the next case.
    EXPECT_EQ(std::exchange(m_contexts, {}), Contexts{0x20000 + 102});
  }
}

TEST_F(Help, OnlyAFailureShowsABox) {
  WithMainDialog([&](HWND) {
    EXPECT_EQ(BoxesShownBy([&] { AskForHelp(); }), Boxes{});
    m_viewerWorks = false;
    EXPECT_EQ(BoxesShownBy([&] { AskForHelp(); }), Boxes{Warning(kHelpFailed)});
  });
}

TEST_F(Help, AModifierKeySuppressesIt) {
  WithMainDialog([&](HWND) {
    for (const BYTE modifier : std::initializer_list<BYTE>{VK_SHIFT, VK_CONTROL, VK_MENU}) {
      EXPECT_EQ(AskForHelp(modifier), Contexts{}) << "key " << int{modifier};
    }
    // Each call rewrites the whole key table, so this one also lets go of VK_MENU. Its answer
    // shows that the silence above came from the keys.
    EXPECT_EQ(AskForHelp(), Contexts{0x20000 + 102});
  });
}

TEST_F(Help, TheDialogWithTheFocusGivesTheContext) {
  WithMainDialog([&](HWND) {
    CAboutDlg about;
    // This has to be set up before DoModal, which does not return until the dialog closes. The
    // posted WM_CLOSE is what ends it, with IDCANCEL.
    WhenIdle([&] {
      EXPECT_EQ(AskForHelp(), Contexts{0x20000 + 100});
      ::PostMessageW(about.m_hWnd, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(about.DoModal(), IDCANCEL);
    EXPECT_EQ(AskForHelp(), Contexts{0x20000 + 102});
  });
}

}  // namespace
