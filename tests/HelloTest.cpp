// Presses of "Hello", through real COM and real message boxes, with the server in this process.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "res/resource.h"
#include "tests/server/Registration.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FakeServer.h"
#include "tests/support/Heap.h"
#include "tests/support/Messages.h"
#include "tests/support/Text.h"

namespace {

using namespace std::string_literals;

constexpr char kResult[] = "間取り";
// Codes of this facility are defined by each interface, so the system has no text for this one and
// the framework's general message must appear.
constexpr HRESULT kCodeWithoutText = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x7777);

Boxes PressHello(HWND dialog, const std::function<void()>& whileOpen = {}) {
  // The click is sent, so this returns only after the handler has finished and all of its boxes
  // have closed.
  return BoxesShownBy([&] { ::SendDlgItemMessageW(dialog, IDC_HELLO, BM_CLICK, 0, 0); }, whileOpen);
}

// The box for a failure code. Wine has texts for fewer codes than Windows.
Box FailureBox(HRESULT code) {
  char text[512];
  // Inserts are ignored because no arguments are given for them. A result of 0 means that there is
  // no text.
  const bool known = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, code, 0, text, sizeof text, nullptr) != 0;
  return Stop(known ? SystemText(code) : kInternalError);
}

// Has an object stand in the running-object table for a while.
class Running {
 public:
  explicit Running(FakeServer& server) {
    // A strong registration holds a reference to the server until it is revoked, which matters to
    // the tests that count references.
    EXPECT_EQ(::RegisterActiveObject(&server, kStandInClass, ACTIVEOBJECT_STRONG, &m_cookie), S_OK);
  }
  ~Running() { ::RevokeActiveObject(m_cookie, nullptr); }

 private:
  DWORD m_cookie = 0;
};

// Lets COM create an object for a while.
class Creatable : public Factory {
 public:
  explicit Creatable(FakeServer& server) : Factory(server) {
    EXPECT_EQ(::CoRegisterClassObject(kStandInClass, this, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                      &m_cookie),
              S_OK);
  }
  ~Creatable() { ::CoRevokeClassObject(m_cookie); }

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** object) noexcept override {
    EXPECT_TRUE(id == IID_IUnknown);
    *object = nullptr;
    // With failures = 1, attempt 1 fails and attempt 2 reaches the real factory.
    return ++attempts <= failures ? failure : Factory::CreateInstance(outer, id, object);
  }

  int attempts = 0;
  int failures = 0;  // So many attempts end in `failure`.
  HRESULT failure = E_ACCESSDENIED;

 private:
  DWORD m_cookie = 0;
};

class Hello : public testing::Test {
 protected:
  // Every test starts from the same registry state, whatever an earlier one left behind.
  void SetUp() override { ASSERT_TRUE(Unregister() && RegisterProgId()); }

  // Runs `story` in a main dialog that has attached to the server.
  void WhileConnected(const std::function<void(HWND)>& story) {
    WithMainDialog([&](HWND dialog) {
      // This ends before the dialog closes and takes the table's reference with it, so the count
      // below can only be the proxy's.
      const Running running(m_server);
      EXPECT_EQ(PressHello(dialog), (Boxes{Warning(kFound), Warning(kResult)}));
      story(dialog);
    });
    EXPECT_EQ(m_server.references, 1) << "The proxy's one reference outlives the dialog.";
  }

  FakeServer m_server;
};

TEST_F(Hello, NotRegisteredEndsThePressAndALaterOneCanConnect) {
  const Running running(m_server);
  // The server keeps running, yet the press must fail: the class is looked up before the running
  // objects.
  Unregister();
  WithMainDialog([&](HWND dialog) {
    EXPECT_EQ(PressHello(dialog), Boxes{Warning(kNotRegistered)});
    EXPECT_EQ(m_server.calls, 0);
    RegisterProgId();
    // The proxy made by the failed press is still unconnected, so this press repeats the whole
    // search.
    EXPECT_EQ(PressHello(dialog), (Boxes{Warning(kFound), Warning(kResult)}));
  });
}

TEST_F(Hello, OnceConnectedAPressOnlyCalls) {
  const Creatable factory(m_server);
  WhileConnected([&](HWND dialog) {
    // With the registration gone, a press that looked up the class again would show the other
    // message.
    Unregister();
    EXPECT_EQ(PressHello(dialog), Boxes{Warning(kResult)});
  });
  EXPECT_EQ(m_server.calls, 2);
  // No creation was tried although the factory stood ready: a running server takes precedence.
  EXPECT_EQ(factory.attempts, 0);
}

TEST_F(Hello, WithNoneRunningItSaysSoAndThenCreatesOne) {
  const Creatable factory(m_server);
  WithMainDialog([&](HWND dialog) {
    std::string attemptsAtEachBox;
    EXPECT_EQ(PressHello(dialog, [&] { attemptsAtEachBox += std::to_string(factory.attempts); }),
              (Boxes{Warning(kNotFound), Warning(kResult)}));
    // The count is noted at each box: 0 at the announcement and 1 at the result, so the user is
    // told before anything is created.
    EXPECT_EQ(attemptsAtEachBox, "01");
    EXPECT_EQ(PressHello(dialog), Boxes{Warning(kResult)});
  });
  EXPECT_EQ(factory.attempts, 1);
  EXPECT_EQ(m_server.references, 1);
}

TEST_F(Hello, ARunningObjectWithoutDispatchCountsAsNoneAndIsGivenBack) {
  FakeServer mute;
  mute.givesDispatch = false;
  Creatable factory(m_server);
  // The first press thus ends in an error and the second one creates, so the mute object is asked
  // twice.
  factory.failures = 1;
  WithMainDialog([&](HWND dialog) {
    const Running running(mute);
    EXPECT_EQ(PressHello(dialog), (Boxes{Warning(kNotFound), Stop(SystemText(E_ACCESSDENIED))}));
    EXPECT_EQ(PressHello(dialog), (Boxes{Warning(kNotFound), Warning(kResult)}));
  });
  // The table has let go by now, so 0 means that both lookups gave back their references.
  EXPECT_EQ(mute.references, 0);
  EXPECT_EQ(m_server.references, 1);
}

TEST_F(Hello, OnlyAnInvalidArgumentGetsASecondAttemptAtCreation) {
  Creatable factory(m_server);
  factory.failure = E_INVALIDARG;
  // The first press uses up attempts 1 and 2 and reports the error. The second fails at attempt 3
  // and succeeds at attempt 4.
  factory.failures = 3;
  WithMainDialog([&](HWND dialog) {
    EXPECT_EQ(PressHello(dialog), (Boxes{Warning(kNotFound), Stop(SystemText(E_INVALIDARG))}));
    EXPECT_EQ(factory.attempts, 2);
    EXPECT_EQ(PressHello(dialog), (Boxes{Warning(kNotFound), Warning(kResult)}));
  });
}

TEST_F(Hello, ANewObjectThatIsOfNoUseIsReportedAndReleased) {
  // The last two rows pair a code with an interface that does not match it. Only S_OK together
  // with an interface counts as success.
  const struct {
    const char* what;
    HRESULT runCode;
    bool givesDispatch;
    HRESULT dispatchCode;
    HRESULT reported;
  } cases[] = {
      {"it does not run", E_FAIL, true, S_OK, E_FAIL},
      {"it refuses IDispatch", S_OK, false, E_ACCESSDENIED, E_ACCESSDENIED},
      {"S_OK without an interface", S_OK, false, S_OK, E_NOINTERFACE},
      {"S_FALSE with an interface", S_OK, true, S_FALSE, E_NOINTERFACE},
  };
  const Creatable factory(m_server);
  WithMainDialog([&](HWND dialog) {
    // One dialog serves all rows, so each also shows that the proxy can be used again after the
    // failure before it.
    for (const auto& [what, runCode, givesDispatch, dispatchCode, reported] : cases) {
      m_server.runCode = runCode;
      m_server.givesDispatch = givesDispatch;
      m_server.dispatchCode = dispatchCode;
      EXPECT_EQ(PressHello(dialog), (Boxes{Warning(kNotFound), FailureBox(reported)})) << what;
      EXPECT_EQ(m_server.references, 0) << what;
    }
  });
  EXPECT_EQ(m_server.calls, 0);
}

TEST_F(Hello, EachReplyEndsInOneBoxAndTheConnectionStays) {
  // Percent signs must come through unexpanded, and a text ends at its first null. The final plain
  // text follows the failures, to show that the connection has survived them.
  const struct {
    Reply reply;
    Box box;
  } cases[] = {
      {Text(L""), Warning("")},
      {Text(L"100% %s %n %1"), Warning("100% %s %n %1")},
      {Text(L"shown\0hidden"s), Warning("shown")},
      {Raise(L"図面がありません %s"), Stop("図面がありません %s")},
      {Raise(std::wstring(2000, L'x')), Stop(std::string(2000, 'x'))},
      {Failure(DISP_E_EXCEPTION), Stop("")},
      {Failure(E_ACCESSDENIED), Stop(SystemText(E_ACCESSDENIED))},
      {Failure(kCodeWithoutText), Stop(kInternalError)},
      {Text(L"戻りました"), Warning("戻りました")},
  };
  WhileConnected([&](HWND dialog) {
    for (const auto& [reply, box] : cases) {
      m_server.reply = reply;
      EXPECT_EQ(PressHello(dialog), Boxes{box});
    }
  });
}

TEST_F(Hello, RunningOutOfMemoryIsReportedAndTheNextPressGoesOn) {
  const Creatable factory(m_server);
  WithMainDialog([&](HWND dialog) {
    // The failure is armed just before the command, so that it strikes the creation of the proxy.
    const Boxes noProxy = BoxesShownBy([&] {
      FailNextAllocation();
      ::SendMessageW(dialog, WM_COMMAND, IDC_HELLO, 0);
    });
    EXPECT_EQ(noProxy, Boxes{SystemModalWarning(kOutOfMemory)});

    m_server.reply = [](VARIANT& result, EXCEPINFO& exception) {
      // The reply is built before the failure is armed, so that the allocation that fails comes
      // after the server's own work.
      const HRESULT code = Text(std::wstring(100, L'x'))(result, exception);
      FailNextAllocation();
      return code;
    };
    // The proxy is made this time, so the press gets as far as creating the server and calling it.
    EXPECT_EQ(PressHello(dialog), (Boxes{Warning(kNotFound), SystemModalWarning(kOutOfMemory)}));
  });
}

TEST_F(Hello, FailedCreationsLeaveOneProxyAndNoErrorObject) {
  Creatable factory(m_server);
  factory.failures = 2;
  WithMainDialog([&](HWND dialog) {
    const auto before = LiveAllocations();
    for (int press = 1; press <= 3; ++press) {
      PressHello(dialog);
      // The one allocation is the proxy, made by the first press and then kept. An error object
      // that was not deleted would raise the count at press 1 or 2.
      EXPECT_EQ(LiveAllocations() - before, 1) << "after press " << press;
    }
  });
  EXPECT_EQ(factory.attempts, 3);
  EXPECT_EQ(m_server.calls, 1);
}

TEST_F(Hello, MemoryStaysFlatOverHundredsOfPresses) {
  // Large, so that a string lost in any one kind of press shows; only "x" reaches the box.
  const std::wstring large = L"x\0"s + std::wstring(20'000, L'x');
  // Fills both the result and the exception details and then fails, so the caller has strings to
  // free on both sides.
  const Reply everythingAndAFailure = [&](VARIANT& result, EXCEPINFO& exception) {
    Raise(large)(result, exception);
    return Text(large, E_FAIL)(result, exception);
  };
  const Reply replies[] = {Text(large), Raise(large), Text(large, DISP_E_EXCEPTION),
                           everythingAndAFailure};
  WhileConnected([&](HWND dialog) {
    const auto pressRounds = [&](int rounds) {
      for (int round = 0; round < rounds; ++round) {
        for (const Reply& reply : replies) {
          m_server.reply = reply;
          PressHello(dialog);
        }
      }
    };
    // These rounds let buffers that are kept for reuse reach their size before the baseline is
    // taken.
    pressRounds(2);
    const auto allocations = LiveAllocations();
    const auto bytes = HeapBytesInUse();
    pressRounds(50);
    EXPECT_EQ(LiveAllocations(), allocations);
    // A large string takes about 40,000 bytes in UTF-16. Lost once a round, it would add some
    // 2,000,000 bytes over 50 rounds, ten times the limit, which leaves room for ordinary
    // variation in the heap.
    EXPECT_LT(HeapBytesInUse() - bytes, 200'000);
  });
}

}  // namespace
