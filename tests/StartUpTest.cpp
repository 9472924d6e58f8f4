// The built program from its start to its exit.

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/Dialogs.h"
#include "tests/support/Program.h"
#include "tests/support/Text.h"

namespace {

namespace fs = std::filesystem;

// A copy of the program with one of the test libraries beside it.
fs::path ProgramWithLibrary(const wchar_t* library, const wchar_t* name = L"VornaleJPN.dll") {
  // The library goes into the folder of this copy, so the program under test elsewhere is left as
  // it is.
  fs::path program = CopyOfProgram(L"Vornale.exe");
  fs::copy_file(TestsFolder() / library, program.parent_path() / name);
  return program;
}

TEST(StartUp, TheDialogOpensInTheMiddleOfTheWorkArea) {
  Program program;
  HWND window = program.MainWindow();
  EXPECT_EQ(WindowText(window), "Vornale");
  EXPECT_EQ(::GetWindow(window, GW_OWNER), nullptr);

  RECT workArea{};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
  // Dividing by 2.0 keeps the half of an odd sum, and the tolerance of 1 leaves room for rounding
  // in whole pixels.
  EXPECT_NEAR(CenterOf(window).x, (workArea.left + workArea.right) / 2.0, 1);
  EXPECT_NEAR(CenterOf(window).y, (workArea.top + workArea.bottom) / 2.0, 1);
}

TEST(StartUp, EachWayOfClosingEndsTheProcessWithTheLastMessagesWParam) {
  // The exit code is the wParam of the last message taken from the queue. For a key it is the
  // key's code, and for a mouse click 0, as no button is down any more. Closing by WM_CLOSE leads
  // to a posted command with IDCANCEL. A command that is sent never enters the queue and so leaves
  // no trace.
  const struct {
    const char* way;
    void (*close)(HWND);
    DWORD exitCode;
  } cases[] = {
      {"the button", [](HWND window) { Click(::GetDlgItem(window, IDOK)); }, 0},
      {"Enter", [](HWND) { PressKeys({VK_RETURN}); }, VK_RETURN},
      {"Space", [](HWND) { PressKeys({VK_SPACE}); }, VK_SPACE},
      {"Esc", [](HWND) { PressKeys({VK_ESCAPE}); }, VK_ESCAPE},
      {"Alt+F4",
       [](HWND) {
         PressKeys({VK_MENU, VK_F4});
       },
       IDCANCEL},
      {"the close box", [](HWND window) { ::PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); },
       IDCANCEL},
      {"a command sent by another program",
       [](HWND window) { ::SendMessageW(window, WM_COMMAND, IDOK, 0); }, 0},
  };
  for (const auto& [way, close, exitCode] : cases) {
    SCOPED_TRACE(way);
    // Each case ends its process, so the next one needs a new one.
    Program program;
    close(program.MainWindow());
    EXPECT_EQ(program.WaitForExit(), exitCode);
  }
}

TEST(LanguageLibrary, SuppliesTheDialogAndRunsNoCode) {
  Program program(ProgramWithLibrary(L"Translated.dll"));
  EXPECT_EQ(WindowText(program.MainWindow()), "From the library");
  PressKeys({VK_ESCAPE});
  EXPECT_EQ(program.WaitForExit(), VK_ESCAPE);
}

TEST(LanguageLibrary, WithoutTheMainDialogTheProgramEndsQuietly) {
  // A message box would keep the process from ending, so reaching the exit code 0 shows that none
  // was waiting.
  EXPECT_EQ(Program(ProgramWithLibrary(L"StringOnly.dll")).WaitForExit(), 0U);
}

TEST(LanguageLibrary, AnotherLanguageAndAFileThatIsNoLibraryArePassedOver) {
  // The library is valid but has the name for another language, while the file with the expected
  // name holds only text. The program must fall back on its own dialog.
  const fs::path copy = ProgramWithLibrary(L"Translated.dll", L"VornaleDEU.dll");
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the program starts.
  std::ofstream(copy.parent_path() / L"VornaleJPN.dll") << "Not a library.";
  EXPECT_EQ(WindowText(Program(copy).MainWindow()), "Vornale");
}

}  // namespace
