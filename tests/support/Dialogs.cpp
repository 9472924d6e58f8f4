/*
 * Runs a dialog's modal loop inside a test and lets a callback act on the open window. WhenIdle
 * stores a step under its timer's number, and RunStep takes it out when the timer fires. WhileOpen
 * queues such a step before DoModal, which blocks until that step has cancelled the dialog.
 */
#include "tests/support/Dialogs.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "framework/ModuleState.h"
#include "src/CVornaleApp.h"
#include "src/CVornaleDlg.h"
#include "tests/support/Program.h"

namespace {

std::map<UINT_PTR, std::function<void()>> waitingSteps;

void CALLBACK RunStep(HWND /*window*/, UINT /*message*/, UINT_PTR timer, DWORD /*time*/) noexcept {
  ::KillTimer(nullptr, timer);
  // The step leaves the map before it runs, so it can call WhenIdle itself.
  waitingSteps.extract(timer).mapped()();
}

}  // namespace

UINT_PTR WhenIdle(std::function<void()> step) {
  // A timer's message is made only when the queue holds no other.
  const UINT_PTR timer = ::SetTimer(nullptr, 0, 0, RunStep);
  // The timer cannot fire before this line, as RunStep is called only when this thread dispatches
  // messages.
  waitingSteps[timer] = std::move(step);
  return timer;
}

INT_PTR WhileOpen(CDialog& dialog, const std::function<void(HWND window)>& story) {
  bool told = false;
  WhenIdle([&] {
    story(dialog.m_hWnd);
    told = true;
    ::PostMessageW(dialog.m_hWnd, WM_COMMAND, IDCANCEL, 0);
  });
  theApp.m_pMainWnd = &dialog;
  const INT_PTR endCode = dialog.DoModal();
  EXPECT_TRUE(told) << "The dialog never ran.";
  EXPECT_EQ(theApp.m_pMainWnd, nullptr);
  EXPECT_EQ(dialog.m_hWnd, nullptr);

  // The main window leaves a quit message behind, which would end the next dialog at once.
  MSG message{};
  // The loop stops with WM_QUIT in `message`; if the queue runs empty first, the check below
  // fails.
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT) {
    ::DispatchMessageW(&message);
  }
  EXPECT_EQ(message.message, WM_QUIT);
  return endCode;
}

void WithMainDialog(const std::function<void(HWND window)>& story) {
  CVornaleDlg dialog;
  EXPECT_EQ(WhileOpen(dialog, story), IDCANCEL);
}

Boxes SendCommand(HWND window, UINT id) {
  return BoxesShownBy([&] { ::SendMessageW(window, WM_COMMAND, id, 0); });
}

POINT CenterOf(HWND window) {
  RECT frame{};
  ::GetWindowRect(window, &frame);
  return {(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
}

ResourcesFrom::ResourcesFrom(const wchar_t* library) : m_previous(moduleState.m_hResources) {
  moduleState.m_hResources =
      ::LoadLibraryExW((TestsFolder() / library).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  EXPECT_NE(moduleState.m_hResources, nullptr);
}

// The earlier handle is back in place before the library is freed.
ResourcesFrom::~ResourcesFrom() {
  ::FreeLibrary(std::exchange(moduleState.m_hResources, m_previous));
}
