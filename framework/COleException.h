#pragma once

#include <windows.h>

#include "framework/CException.h"

// A COM call has failed with a result code.
class COleException : public CException {
 public:
  static constexpr CRuntimeClass kClass{"COleException", &CException::kClass};
  const CRuntimeClass* GetRuntimeClass() const override { return &kClass; }

  explicit COleException(SCODE code = S_OK) : m_sc(code) {}

  // Its own text is the system's text for the code, where the system has one.
  void ReportError(UINT type) const noexcept override;

  SCODE m_sc;
};

// Throws a COleException for a failure code.
void ThrowIfFailed(HRESULT code);
