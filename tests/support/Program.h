#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

// Programs in processes of their own, seen from outside as the user sees them.

std::filesystem::path TestsFolder();
std::filesystem::path BuiltProgram();

// Copies the built program into an empty folder, and gives the copy's path.
std::filesystem::path CopyOfProgram(const wchar_t* fileName, const wchar_t* folder = L"copy");

// Handles this thread's messages until `condition` holds. Throws, and so fails the test, if that
// takes too long.
void WaitUntil(const char* what, const std::function<bool()>& condition);

// Presses the keys in their order and releases them, in the foreground window.
void PressKeys(std::initializer_list<BYTE> keys);

// Clicks the mouse in the middle of a window.
void Click(HWND window);

// A process that lasts no longer than this object, nor than the tests' own process.
class Program {
 public:
  explicit Program(const std::filesystem::path& executable = BuiltProgram());
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  // Waits for the program's first window.
  HWND MainWindow();

  // Waits for a message box, closes it, and gives its caption and its text.
  std::pair<std::string, std::string> CloseBox();

  DWORD WaitForExit() const;

 private:
  HWND WaitForWindow(const std::function<bool(HWND)>& wanted) const;

  HANDLE m_job = ::CreateJobObjectW(nullptr, nullptr);
  PROCESS_INFORMATION m_process{};
  HWND m_mainWindow = nullptr;
};
