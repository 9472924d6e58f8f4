#pragma once

#include <windows.h>

#include <oaidl.h>

#include <cstddef>

#include "framework/COleException.h"
#include "framework/CString.h"

// The base of a proxy for an automation object: it holds the object's IDispatch and calls it.
class COleDispatchDriver {
 public:
  COleDispatchDriver() = default;
  COleDispatchDriver(const COleDispatchDriver&) = delete;
  COleDispatchDriver& operator=(const COleDispatchDriver&) = delete;
  ~COleDispatchDriver() { ReleaseDispatch(); }

  // Lets go of the interface held so far, and takes over the caller's reference to `dispatch`.
  void AttachDispatch(IDispatch* dispatch, BOOL autoRelease);

  // Has COM create and run an object of the class, and connects to it. On FALSE the driver is
  // unconnected, and `error` holds a failure code.
  BOOL CreateDispatch(REFCLSID classId, COleException* error);

  IDispatch* m_lpDispatch = nullptr;  // Null while the driver is unconnected.
  BOOL m_bAutoRelease = TRUE;         // Whether letting go of the interface releases it.

 protected:
  // Calls a member of the object; an unconnected driver does nothing. Only members without
  // parameters and with the result type VT_BSTR are supported. Throws a COleDispatchException when
  // the server raises an exception, and a COleException for any other failure.
  void InvokeHelper(DISPID member, WORD flags, VARTYPE resultType, CString* result,
                    std::nullptr_t parameters) const;

 private:
  void ReleaseDispatch();
};
