// What the proxy makes of each reply. FakeServer checks the arguments of every call.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "framework/COleDispatchException.h"
#include "src/CFloorPlanDocDriver.h"
#include "tests/support/FakeServer.h"
#include "tests/support/Text.h"

namespace {

using namespace std::string_literals;

// Goes by the length and not by the terminator, so embedded NULs survive: the text a, NUL, b, NUL
// gives four bytes.
std::string Bytes(const CString& text) { return {text, text.GetLength()}; }

class Proxy : public testing::Test {
 protected:
  // The reference added here is the one that the proxy owns; TRUE tells it to release that
  // reference in the end.
  Proxy() {
    m_server.AddRef();
    m_proxy.AttachDispatch(&m_server, TRUE);
  }
  // This body runs before m_proxy is destroyed, so the proxy's own reference must still be there.
  // After each test, failed calls included, the count has to be back at exactly 1.
  ~Proxy() override {
    EXPECT_EQ(m_proxy.m_lpDispatch, &m_server);
    EXPECT_EQ(m_server.references, 1);
  }

  std::string Call(const Reply& reply) {
    m_server.reply = reply;
    return Bytes(m_proxy.InvokeMethod1());
  }

  // The returned pointer takes over the exception. One of another type is not caught here and goes
  // on to the caller.
  template <class Exception>
  ExceptionPtr<Exception> ThrownBy(const Reply& reply) {
    try {
      Call(reply);
    } catch (Exception* exception) {
      return ExceptionPtr<Exception>(exception);
    }
    throw std::runtime_error("The call did not fail.");
  }

  // Must stand before m_proxy: members are destroyed in reverse order, and the proxy still
  // releases its interface when it goes.
  FakeServer m_server;
  CFloorPlanDocDriver m_proxy;
};

TEST_F(Proxy, UnconnectedItGivesAnEmptyText) {
  EXPECT_TRUE(CFloorPlanDocDriver().InvokeMethod1().IsEmpty());
}

TEST_F(Proxy, ItReleasesOnlyAnInterfaceThatItOwns) {
  FakeServer owned;
  FakeServer borrowed;
  // Set by hand in place of AddRef, so each object starts with one reference that the proxy may or
  // may not give back.
  owned.references = borrowed.references = 1;
  {
    CFloorPlanDocDriver proxy;
    proxy.AttachDispatch(&owned, TRUE);
    // The proxy holds a single pointer, so this second call has to release the owned interface.
    // Leaving the block must then leave the borrowed one alone.
    proxy.AttachDispatch(&borrowed, FALSE);
  }
  EXPECT_EQ(owned.references, 0);
  EXPECT_EQ(borrowed.references, 1);
}

TEST_F(Proxy, EverySuccessfulReplyBecomesAText) {
  LONG number = 7;
  // The s suffix keeps the NULs in the literals, which would otherwise end the text. VARIANT_TRUE
  // is -1, and as a number it becomes the text "-1". S_FALSE is a success code, so its result
  // counts.
  const struct {
    const char* what;
    Reply reply;
    std::string bytes;
  } cases[] = {
      {"Japanese", Text(L"表A"), "\x95\x5C\x41"},
      {"outside the code page", Text(L"a한b"), "a?b"},
      {"embedded NULs", Text(L"a\0b\0"s), "a\0b\0"s},
      {"very long", Text(std::wstring(1'000'000, L'x')), std::string(1'000'000, 'x')},
      {"S_FALSE", Text(L"fine", S_FALSE), "fine"},
      {"an empty string", Text(L""), ""},
      {"a null string", Value(VT_BSTR), ""},
      {"no result", Value(VT_EMPTY), ""},
      {"a number", Value(VT_I4, -42), "-42"},
      {"a truth value", Value(VT_BOOL, VARIANT_TRUE), "-1"},
      {"a reference", Value(VT_BYREF | VT_I4, reinterpret_cast<LONGLONG>(&number)), "7"},
  };
  for (const auto& [what, reply, bytes] : cases) {
    m_server.calls = 0;
    EXPECT_EQ(Call(reply), bytes) << what;
    // One call for each text: the proxy must not ask a second time, for instance to learn the
    // length.
    EXPECT_EQ(m_server.calls, 1) << what;
  }
}

TEST_F(Proxy, AFailureCodeOrAResultWithoutATextThrowsTheCode) {
  FakeServer object;
  // Puts an object into the result along with the given code. QueryInterface adds a reference,
  // which the proxy has to release even when the code is a failure; the check for 0 references
  // below depends on that.
  const auto withObject = [&](HRESULT code) -> Reply {
    return [&object, code](VARIANT& result, EXCEPINFO&) {
      result.vt = VT_UNKNOWN;
      object.QueryInterface(IID_PPV_ARGS(&result.punkVal));
      return code;
    };
  };
  const struct {
    const char* what;
    Reply reply;
    HRESULT code;
  } cases[] = {
      {"a failure", Failure(RPC_E_DISCONNECTED), RPC_E_DISCONNECTED},
      {"a failure with a result", withObject(E_FAIL), E_FAIL},
      {"an object", withObject(S_OK), DISP_E_TYPEMISMATCH},
      {"VT_NULL", Value(VT_NULL), DISP_E_TYPEMISMATCH},
      {"no valid type", Value(0x0FFE), DISP_E_BADVARTYPE},
  };
  for (const auto& [what, reply, code] : cases) {
    EXPECT_EQ(ThrownBy<COleException>(reply)->m_sc, code) << what;
    EXPECT_EQ(object.references, 0) << what;
  }
}

TEST_F(Proxy, AnExceptionHoldsWhatTheDeferredFillInLeft) {
  // Static because the fill-in is passed as a plain function pointer, and such a lambda cannot
  // capture anything.
  static int fillIns = 0;
  const auto exception = ThrownBy<COleDispatchException>([](VARIANT&, EXCEPINFO& info) {
    info.wCode = 1001;
    info.pfnDeferredFillIn = [](EXCEPINFO* deferred) noexcept {
      ++fillIns;
      deferred->bstrSource = ::SysAllocString(L"source");
      // The length 8 covers "cut", the NUL and "here", so the string really holds all of it. The
      // exception is still expected to keep only what precedes the NUL.
      deferred->bstrDescription = ::SysAllocStringLen(L"cut\0here", 8);
      deferred->bstrHelpFile = ::SysAllocString(L"help");
      deferred->dwHelpContext = 77;
      deferred->scode = E_ABORT;
      // The fill-in reports failure, yet the fields it set are expected in the exception, so its
      // return value must not matter.
      return E_FAIL;
    };
    return DISP_E_EXCEPTION;
  });
  EXPECT_EQ(fillIns, 1);
  EXPECT_EQ(exception->m_wCode, 1001);
  EXPECT_EQ(Bytes(exception->m_strSource), "source");
  EXPECT_EQ(Bytes(exception->m_strDescription), "cut");
  EXPECT_EQ(Bytes(exception->m_strHelpFile), "help");
  EXPECT_EQ(exception->m_dwHelpContext, 77U);
  EXPECT_EQ(exception->m_scError, E_ABORT);
}

TEST_F(Proxy, AResultIsInTheSystemsCodePageAndAnExceptionInTheThreads) {
  // In force for both calls. The result still comes out in code page 932, as 95 5C, while in the
  // exception's text the Japanese character turns into a question mark and é into the single byte
  // E9.
  const WesternThread western;
  EXPECT_EQ(Call(Text(L"表")), "\x95\x5C");
  EXPECT_EQ(Bytes(ThrownBy<COleDispatchException>(Raise(L"表é"))->m_strDescription), "?\xE9");
}

}  // namespace
