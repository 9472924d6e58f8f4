// The built program against the stand-in server, each in a process of its own.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "res/resource.h"
#include "tests/server/Registration.h"
#include "tests/server/StandIn.h"
#include "tests/support/Messages.h"
#include "tests/support/Program.h"
#include "tests/support/Text.h"

namespace {

using Texts = std::vector<std::string>;

// Null while no server runs, which lets it serve as the condition for WaitUntil as well.
HWND ServerWindow() { return ::FindWindowW(nullptr, kStandInWindow); }

class StandIn : public testing::Test {
 protected:
  // The member m_vornale is constructed before this runs, so the registration is in place before
  // the first press but not before the program's start.
  void SetUp() override { ASSERT_TRUE(RegisterProgId() && RegisterLocalServer(m_serverFile)); }

  void TearDown() override {
    // Esc goes to whatever has the focus. A box left open would take it in place of the dialog,
    // and the program would not end as expected.
    PressKeys({VK_ESCAPE});
    EXPECT_EQ(m_vornale.WaitForExit(), VK_ESCAPE) << "The dialog went on, with no box left open.";
    CloseServer();
  }

  static void CloseServer() {
    if (HWND window = ServerWindow()) {
      DWORD id = 0;
      ::GetWindowThreadProcessId(window, &id);
      // The handle is opened before the server is told to close, while the id is sure to belong to
      // it. Waiting for the exit keeps the server out of the next test.
      HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, id);
      ::PostMessageW(window, WM_CLOSE, 0, 0);
      ::WaitForSingleObject(process, INFINITE);
      ::CloseHandle(process);
    }
  }

  // Clicks "Hello", closes so many boxes, and gives their texts.
  Texts PressHello(int boxes) {
    Click(::GetDlgItem(m_vornale.MainWindow(), IDC_HELLO));
    Texts texts;
    while (std::ssize(texts) < boxes) {
      const auto [caption, text] = m_vornale.CloseBox();
      EXPECT_EQ(caption, "Vornale");
      texts.push_back(text);
    }
    return texts;
  }

  // Which failure COM reports for a server that is gone is the system's affair.
  void ExpectEveryPressToFail() {
    // The first press meets the loss of the server, and the second shows that the program still
    // reports a failure and starts no new server.
    for (int press = 0; press < 2; ++press) {
      const std::string text = PressHello(1).front();
      for (const std::string& other : Texts{"", kFound, kNotFound, m_greeting}) {
        EXPECT_NE(text, other);
      }
    }
    EXPECT_EQ(ServerWindow(), nullptr);
  }

  const std::filesystem::path m_serverFile = TestsFolder() / L"StandInServer.exe";
  const std::string m_greeting = Utf8(kStandInGreeting);
  Program m_vornale;
};

TEST(StandInRegistration, IsRefusedOutsideTheProjectsPrefixes) {
  // The prefix is recognized by this entry on drive C. The checks until it is moved back must not
  // end the test, or the registration in later tests would be refused too.
  ASSERT_TRUE(::MoveFileW(L"C:\\vornale-prefix", L"C:\\elsewhere"));
  EXPECT_FALSE(RegisterProgId());
  EXPECT_FALSE(Unregister());
  EXPECT_TRUE(::MoveFileW(L"C:\\elsewhere", L"C:\\vornale-prefix"));
}

TEST_F(StandIn, NotRegistered) {
  // Undoes what SetUp has just registered.
  Unregister();
  EXPECT_EQ(PressHello(1), Texts{kNotRegistered});
}

TEST_F(StandIn, RunningAndThenGone) {
  const Program server(m_serverFile);
  // The press must not come before the server is up, or the program might not find it running.
  WaitUntil("the server", ServerWindow);
  EXPECT_EQ(PressHello(2), (Texts{kFound, m_greeting}));
  // Only the first press says how the server was reached; later ones use the connection that it
  // made.
  EXPECT_EQ(PressHello(1), Texts{m_greeting});

  CloseServer();
  ExpectEveryPressToFail();
}

// No server runs at first, so the program has to have one started from the registration, and says
// so in its first box.
TEST_F(StandIn, CreatedAndThenDyingInACall) {
  EXPECT_EQ(PressHello(2), (Texts{kNotFound, m_greeting}));
  EXPECT_EQ(PressHello(1), Texts{m_greeting});

  ::SendMessageW(ServerWindow(), kDieInNextCall, 0, 0);
  ExpectEveryPressToFail();
}

}  // namespace
