/*
 * Prepares GoogleTest, the application's framework and a single-threaded COM apartment, then runs
 * the tests.
 */
#include <windows.h>

#include <gtest/gtest.h>
#include <objbase.h>

#include "src/CVornaleApp.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  theApp.InitFramework(::GetModuleHandleW(nullptr));
  ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  return RUN_ALL_TESTS();
}
