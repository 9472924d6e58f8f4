/*
 * Starts programs as child processes and drives them through their windows and simulated input.
 * Program puts its child into a job and finds its windows by the thread that the process began
 * with. Waiting for a window or for the exit goes through WaitUntil, which keeps this thread's
 * messages moving meanwhile.
 */
#include "tests/support/Program.h"

#include <iterator>
#include <stdexcept>

#include "tests/support/Boxes.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Text.h"

namespace fs = std::filesystem;

fs::path TestsFolder() {
  wchar_t path[1024] = {};
  ::GetModuleFileNameW(nullptr, path, std::size(path));
  return fs::path(path).parent_path();
}

fs::path BuiltProgram() { return TestsFolder().parent_path() / L"Vornale.exe"; }

fs::path CopyOfProgram(const wchar_t* fileName, const wchar_t* folder) {
  const fs::path place = fs::temp_directory_path() / folder;
  // Clears what an earlier run left, so a second copy into the same folder replaces the first.
  fs::remove_all(place);
  fs::create_directories(place);
  fs::copy_file(BuiltProgram(), place / fileName);
  return place / fileName;
}

void WaitUntil(const char* what, const std::function<bool()>& condition) {
  const ULONGLONG deadline = ::GetTickCount64() + 20'000;
  // A condition that already holds returns at once. Otherwise each round waits 10 ms at most,
  // until 20 seconds have passed.
  while (!condition()) {
    if (::GetTickCount64() > deadline) {
      throw std::runtime_error(std::string("Waited in vain for ") + what);
    }
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    for (MSG message; ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
      ::DispatchMessageW(&message);
    }
  }
}

void PressKeys(std::initializer_list<BYTE> keys) {
  for (BYTE key : keys) {
    ::keybd_event(key, 0, 0, 0);
  }
  // Released in reverse, so that with Ctrl and A the A goes up while Ctrl is still down.
  for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
    ::keybd_event(*key, 0, KEYEVENTF_KEYUP, 0);
  }
}

void Click(HWND window) {
  const POINT center = CenterOf(window);
  ::SetCursorPos(center.x, center.y);
  ::mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  ::mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

Program::Program(const fs::path& executable) {
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  // Closing the job's last handle ends the child. The system closes it too if the tests' process
  // dies.
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  ::SetInformationJobObject(m_job, JobObjectExtendedLimitInformation, &limits, sizeof limits);

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!::CreateProcessW(executable.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &m_process)) {
    throw std::runtime_error("Cannot start " + Utf8(executable.native()));
  }
  ::AssignProcessToJobObject(m_job, m_process.hProcess);
}

// Closing the job comes first, or the wait could last forever. The wait matters to CopyOfProgram,
// which cannot delete an executable that is still running.
Program::~Program() {
  ::CloseHandle(m_job);
  ::WaitForSingleObject(m_process.hProcess, INFINITE);
  ::CloseHandle(m_process.hThread);
  ::CloseHandle(m_process.hProcess);
}

HWND Program::MainWindow() {
  // The first window found is kept, so later calls give the same handle even when another is in
  // front.
  if (m_mainWindow == nullptr) {
    m_mainWindow = WaitForWindow([](HWND window) { return window == ::GetForegroundWindow(); });
    ::WaitForInputIdle(m_process.hProcess, INFINITE);
  }
  return m_mainWindow;
}

std::pair<std::string, std::string> Program::CloseBox() {
  HWND box = WaitForWindow([](HWND window) { return MessageTextControl(window) != nullptr; });
  std::pair seen{WindowText(box), WindowText(MessageTextControl(box))};
  ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  // Until the box is gone, another CloseBox could find it again.
  WaitUntil("the box to close", [&] { return !::IsWindow(box); });
  return seen;
}

DWORD Program::WaitForExit() const {
  WaitUntil("the program to end",
            [&] { return ::WaitForSingleObject(m_process.hProcess, 0) == WAIT_OBJECT_0; });
  DWORD exitCode = 0;
  ::GetExitCodeProcess(m_process.hProcess, &exitCode);
  return exitCode;
}

HWND Program::WaitForWindow(const std::function<bool(HWND)>& wanted) const {
  HWND window = nullptr;
  WaitUntil("a window", [&] {
    // The search goes on after the last `window` and ends with null, so the next round starts from
    // the top.
    while ((window = ::FindWindowExW(nullptr, window, nullptr, nullptr)) != nullptr) {
      if (::GetWindowThreadProcessId(window, nullptr) == m_process.dwThreadId &&
          ::IsWindowVisible(window) && wanted(window)) {
        return true;
      }
    }
    return false;
  });
  return window;
}
