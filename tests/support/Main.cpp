#include <windows.h>

#include <gtest/gtest.h>

#include "src/CVornaleApp.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  theApp.InitFramework(::GetModuleHandleW(nullptr));
  return RUN_ALL_TESTS();
}
