#include <windows.h>

// A program that runs any of a language library's code dies here, and its test fails.
extern "C" BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD /*reason*/, void* /*reserved*/) {
  return ::TerminateProcess(::GetCurrentProcess(), 99);
}
