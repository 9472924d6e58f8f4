#pragma once

#include <windows.h>

#include <memory>

#include "framework/CObject.h"

// The root of the framework's exceptions. They are thrown as pointers, and whoever catches one
// releases it with Delete.
class CException : public CObject {
 public:
  static constexpr CRuntimeClass kClass{"CException", &CObject::kClass};
  const CRuntimeClass* GetRuntimeClass() const override { return &kClass; }

  // Shows the exception's own text in a message box of the given type, or "internal error" where it
  // has none.
  virtual void ReportError(UINT type) const noexcept;

  void Delete();

  const BOOL m_bAutoDelete;  // Whether the object is on the heap, for Delete to free.

 protected:
  explicit CException(BOOL autoDelete = TRUE) : m_bAutoDelete(autoDelete) {}
};

// Memory has run out. There is one shared object, since a new one could not be allocated.
class CMemoryException : public CException {
 public:
  static constexpr CRuntimeClass kClass{"CMemoryException", &CException::kClass};
  const CRuntimeClass* GetRuntimeClass() const override { return &kClass; }

  // From now on, a failed operator new throws the shared object.
  static void InstallNewHandler();

  void ReportError(UINT type) const noexcept override;

 private:
  CMemoryException() : CException(FALSE) {}

  static CMemoryException s_shared;
};

// The system has refused a resource, such as a device context.
class CResourceException : public CException {
 public:
  static constexpr CRuntimeClass kClass{"CResourceException", &CException::kClass};
  const CRuntimeClass* GetRuntimeClass() const override { return &kClass; }
};

// Owns an exception object, and releases it with Delete.
struct ExceptionDeleter {
  void operator()(CException* exception) const { exception->Delete(); }
};
template <class Exception>
using ExceptionPtr = std::unique_ptr<Exception, ExceptionDeleter>;
