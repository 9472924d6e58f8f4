#pragma once

#include "framework/CWinApp.h"

// The application object for programs with frame windows and a saved workspace. This framework has
// neither, so the class adds nothing to start-up or exit, and its flag has no effect.
class CWinAppEx : public CWinApp {
 public:
  static constexpr CRuntimeClass kClass{"CWinAppEx", &CWinApp::kClass};
  const CRuntimeClass* GetRuntimeClass() const override { return &kClass; }

 protected:
  explicit CWinAppEx(BOOL /*resourceSmartUpdate*/) {}
};
