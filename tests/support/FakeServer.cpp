/*
 * Builds prepared answers and gives them through an automation object that checks how it is
 * called. Each Reply keeps its own copy of what it needs, and Invoke runs it after checking the
 * arguments.
 */
#include "tests/support/FakeServer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <utility>

namespace {

BSTR NewString(const std::wstring& text) {
  return ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

// The comparison covers padding too, so the caller must clear the whole record and not just its
// fields.
template <class Record>
bool IsAllZero(const Record* record) {
  constexpr char zeros[sizeof(Record)] = {};
  return std::memcmp(static_cast<const void*>(record), zeros, sizeof zeros) == 0;
}

}  // namespace

Reply Text(std::wstring text, HRESULT code) {
  return [text = std::move(text), code](VARIANT& result, EXCEPINFO&) {
    result.vt = VT_BSTR;
    // Each call allocates a new string, because under COM's rules the caller frees the result.
    result.bstrVal = NewString(text);
    return code;
  };
}

Reply Value(VARTYPE type, LONGLONG bits) {
  return [=](VARIANT& result, EXCEPINFO&) {
    result.vt = type;
    // Narrower types read the low bits: VT_BOOL with -1 gives 0xFFFF, which is VARIANT_TRUE.
    result.llVal = bits;
    return S_OK;
  };
}

Reply Failure(HRESULT code) {
  return [=](VARIANT&, EXCEPINFO&) { return code; };
}

Reply Raise(std::wstring text) {
  return [text = std::move(text)](VARIANT&, EXCEPINFO& exception) {
    exception.bstrSource = NewString(text);
    exception.bstrDescription = NewString(text);
    exception.bstrHelpFile = NewString(text);
    return DISP_E_EXCEPTION;
  };
}

STDMETHODIMP FakeServer::QueryInterface(REFIID id, void** object) noexcept {
  // Without runCode the request falls through to the base class, which refuses it.
  if (id == IID_IRunnableObject && runCode) {
    return m_runnable.QueryInterface(id, object);
  }
  if (id != IID_IDispatch) {
    return NamelessDispatch::QueryInterface(id, object);
  }
  *object = nullptr;
  // Pointer and code are independent, so a test can pair S_OK with null, or a failure with a
  // counted reference.
  if (givesDispatch) {
    NamelessDispatch::QueryInterface(id, object);
  }
  return dispatchCode;
}

STDMETHODIMP FakeServer::Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception,
                                UINT* faultyArgument) noexcept {
  ++calls;
  EXPECT_EQ(member, 1);
  EXPECT_TRUE(id == IID_NULL);
  EXPECT_EQ(locale, 0U);
  EXPECT_EQ(flags, DISPATCH_METHOD);
  EXPECT_TRUE(IsAllZero(arguments));
  EXPECT_TRUE(IsAllZero(result));
  EXPECT_TRUE(IsAllZero(exception));
  EXPECT_EQ(*faultyArgument, UINT_MAX);
  return reply(*result, *exception);
}
