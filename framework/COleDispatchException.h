#pragma once

#include <windows.h>

#include <oaidl.h>

#include "framework/CException.h"
#include "framework/CString.h"

// An automation server has raised an exception of its own.
class COleDispatchException : public CException {
 public:
  static constexpr CRuntimeClass kClass{"COleDispatchException", &CException::kClass};
  const CRuntimeClass* GetRuntimeClass() const override { return &kClass; }

  // Copies the server's information. Its strings remain the caller's to free.
  explicit COleDispatchException(const EXCEPINFO& info);

  // Its own text is the description, even an empty one.
  void ReportError(UINT type) const noexcept override;

  WORD m_wCode;
  CString m_strDescription;
  DWORD m_dwHelpContext;
  CString m_strHelpFile;
  CString m_strSource;
  SCODE m_scError;
};
