// The framework's dialogs: how they end, where commands go, and what becomes of exceptions.

#include <windows.h>

#include <gtest/gtest.h>
#include <objbase.h>

#include <functional>
#include <thread>

#include "framework/CException.h"
#include "src/CVornaleApp.h"
#include "src/CVornaleDlg.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Heap.h"
#include "tests/support/Messages.h"

namespace {

// Neighbouring values on either side of a limit: from 0x8000 upwards a command counts as
// application-wide and passes to the owner.
constexpr UINT kLocalCommand = 0x7FFF;
constexpr UINT kApplicationCommand = 0x8000;

// A dialog whose handlers do what the test says.
class CScriptedDlg : public CDialog {
 public:
  std::function<void()> onCommand = [] {};
  // Default processing validates the window. A replacement that does not would get WM_PAINT again
  // and again.
  std::function<void()> onPaint = [this] { Default(); };

  using CDialog::Default;

  CScriptedDlg() : CDialog(IDD_MAIN_DIALOG, nullptr) {}

 protected:
  const AFX_MSGMAP* GetMessageMap() const override {
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        OnCommand<&CScriptedDlg::OnTestCommand>(kLocalCommand),
        OnCommand<&CScriptedDlg::OnTestCommand>(kApplicationCommand),
        OnMessage<&CScriptedDlg::OnTestPaint>(WM_PAINT),
        {},
    };
    static const AFX_MSGMAP map{CDialog::GetMessageMap(), entries};
    return &map;
  }

 private:
  // NOLINTBEGIN(readability-make-member-function-const): a handler is never const.
  void OnTestCommand() { onCommand(); }
  void OnTestPaint() { onPaint(); }
  // NOLINTEND(readability-make-member-function-const)
};

// Counts its own destructions in the test's variable, which must therefore outlive every exception
// that is thrown.
class CCountedException : public CException {
 public:
  explicit CCountedException(int& deletions) : m_deletions(deletions) {}
  ~CCountedException() override { ++m_deletions; }

 private:
  int& m_deletions;
};

TEST(Dialog, TheApplicationsClassesAnswerWithTheirBasesRecords) {
  const CVornaleDlg dialog;
  // Neither class overrides GetRuntimeClass, so the nearest base that does gives the answer.
  EXPECT_STREQ(dialog.GetRuntimeClass()->name, "CDialog");
  EXPECT_STREQ(theApp.GetRuntimeClass()->name, "CWinAppEx");
  EXPECT_TRUE(theApp.IsKindOf(CCmdTarget::kClass));
  EXPECT_FALSE(theApp.IsKindOf(CWnd::kClass));
}

TEST(Dialog, TheFocusStartsOnTheCloseButtonWhichEndsItWithOk) {
  CVornaleDlg dialog;
  // The key goes to the focused button through the message queue, so the dialog's own loop turns
  // it into a click.
  const auto pressEnter = [](HWND window) {
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(window, IDOK));
    ::PostMessageW(::GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
  };
  EXPECT_EQ(WhileOpen(dialog, pressEnter), IDOK);
}

TEST(Dialog, AMissingTemplateGivesMinusOneAndLeavesNoMainWindowBehind) {
  const ResourcesFrom library(L"StringOnly.dll");
  EXPECT_EQ(CVornaleDlg().DoModal(), -1);
  // FALSE is the result of every start, so the next check matters more: without a window,
  // InitInstance itself must clear the pointer to its local dialog, or it would dangle.
  EXPECT_EQ(theApp.InitInstance(), FALSE);
  EXPECT_EQ(theApp.m_pMainWnd, nullptr);
}

// Wine initialises COM by itself for a thread with a window, so this start-up must open none.
TEST(Dialog, StartUpLeavesTheThreadInASingleThreadedApartment) {
  const ResourcesFrom library(L"StringOnly.dll");
  // COM is initialised per thread, so a fresh thread shows what the start-up alone does. S_FALSE
  // means that it is already initialised in this same mode; another mode would give an error.
  std::thread([] {
    theApp.InitInstance();
    EXPECT_EQ(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_FALSE);
  }).join();
}

TEST(Dialog, ATemplateWithAPositionOfItsOwnIsNotCentred) {
  const ResourcesFrom library(L"DialogOnly.dll");
  WithMainDialog([](HWND window) {
    // The position is in dialog units, which MapDialogRect turns into pixels by the dialog's font.
    RECT expected{40, 40, 0, 0};
    ::MapDialogRect(window, &expected);
    POINT client{};
    ::ClientToScreen(window, &client);
    EXPECT_NEAR(client.x, expected.left, 30);  // Give or take the frame.
    EXPECT_NEAR(client.y, expected.top, 30);
  });
}

TEST(Dialog, OnlyApplicationWideCommandsPassOnToTheOwner) {
  CScriptedDlg owner;
  int handled = 0;
  owner.onCommand = [&] { ++handled; };
  WhileOpen(owner, [&](HWND) {
    CDialog popup(IDD_ABOUTBOX, &owner);
    // The step runs inside the pop-up's modal loop, when its window exists. IDOK, sent last, ends
    // that loop.
    WhenIdle([&] {
      SendCommand(popup.m_hWnd, kLocalCommand);
      EXPECT_EQ(handled, 0);
      SendCommand(popup.m_hWnd, kApplicationCommand);
      SendCommand(popup.m_hWnd, IDOK);
    });
    EXPECT_EQ(popup.DoModal(), IDOK);
  });
  // One in all: the local command never arrived, not even later, and the application-wide one came
  // just once.
  EXPECT_EQ(handled, 1);
}

TEST(Dialog, DefaultProcessingGetsTheHandlersOwnMessageAfterANestedOne) {
  CScriptedDlg dialog;
  WhileOpen(dialog, [&](HWND window) {
    // The nested WM_NULL becomes the current message for a while. If the paint message were not
    // restored afterwards, Default would process the wrong one.
    dialog.onPaint = [&] {
      ::SendMessageW(window, WM_NULL, 0, 0);
      dialog.Default();
    };
    ::InvalidateRect(window, nullptr, FALSE);
    ::SendMessageW(window, WM_PAINT, 0, 0);
    // An empty update region proves that Default saw WM_PAINT, since the handler validates nothing
    // itself.
    EXPECT_FALSE(::GetUpdateRect(window, nullptr, FALSE));
  });
}

TEST(HandlerException, IsReportedAndDeletedAndTheDialogGoesOn) {
  CScriptedDlg dialog;
  int deletions = 0;
  dialog.onCommand = [&] { throw new CCountedException(deletions); };
  // The second failure shows that the first left the dialog working. The IDCANCEL below comes from
  // the helper's closing, not from the exception.
  const auto failTwice = [](HWND window) {
    EXPECT_EQ(SendCommand(window, kLocalCommand), Boxes{Stop(kInternalError)});
    EXPECT_EQ(SendCommand(window, kLocalCommand), Boxes{Stop(kInternalError)});
  };
  EXPECT_EQ(WhileOpen(dialog, failTwice), IDCANCEL);
  EXPECT_EQ(deletions, 2);
}

TEST(HandlerException, AFailedAllocationIsReportedEachTime) {
  CScriptedDlg dialog;
  // The allocation functions are called directly because a compiler may leave out the allocation
  // of a plain new expression. The failure is armed anew on each run.
  dialog.onCommand = [] {
    FailNextAllocation();
    ::operator delete(::operator new(1));
  };
  WhileOpen(dialog, [](HWND window) {
    EXPECT_EQ(SendCommand(window, kLocalCommand), Boxes{SystemModalWarning(kOutOfMemory)});
    EXPECT_EQ(SendCommand(window, kLocalCommand), Boxes{SystemModalWarning(kOutOfMemory)});
  });
}

TEST(HandlerException, InPaintingShowsNothingAndMarksTheWindowAsPainted) {
  CScriptedDlg dialog;
  int deletions = 0;
  WhileOpen(dialog, [&](HWND window) {
    // Installed only once the window is open, so the exception comes from the paint that is forced
    // below.
    dialog.onPaint = [&] { throw new CCountedException(deletions); };
    ::InvalidateRect(window, nullptr, FALSE);
    EXPECT_EQ(BoxesShownBy([&] { ::SendMessageW(window, WM_PAINT, 0, 0); }), Boxes{});
    // A region left invalid would bring WM_PAINT back at once, and the handler would throw without
    // end.
    EXPECT_FALSE(::GetUpdateRect(window, nullptr, FALSE));
    EXPECT_EQ(deletions, 1);
  });
}

}  // namespace
