#pragma once

#include <windows.h>

#include <oleauto.h>

#include <functional>
#include <optional>
#include <string>

#include "tests/server/ComObjects.h"

// How the server answers a call.
using Reply = std::function<HRESULT(VARIANT& result, EXCEPINFO& exception)>;

// Puts a text into the result, and gives the code.
Reply Text(std::wstring text, HRESULT code = S_OK);

// Puts a value of a type that owns nothing into the result.
Reply Value(VARTYPE type, LONGLONG bits = 0);

Reply Failure(HRESULT code);

// Raises an exception with this text as its description, source and help file.
Reply Raise(std::wstring text);

// A server in the tests' own process, which counts references and calls, and checks that each call
// is exactly the one that the real server expects.
class FakeServer : public NamelessDispatch {
 public:
  STDMETHODIMP QueryInterface(REFIID id, void** object) noexcept override;
  STDMETHODIMP Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* arguments,
                      VARIANT* result, EXCEPINFO* exception,
                      UINT* faultyArgument) noexcept override;

  Reply reply = Text(L"間取り");
  int calls = 0;

  // How it answers a request for IDispatch.
  bool givesDispatch = true;
  HRESULT dispatchCode = S_OK;

  // If set, the server is runnable, and this is the result of running it.
  std::optional<HRESULT> runCode;

 private:
  class Runnable : public CountedObject<IRunnableObject> {
   public:
    explicit Runnable(const FakeServer& server) : m_server(server) {}

    STDMETHODIMP Run(IBindCtx* /*context*/) noexcept override { return *m_server.runCode; }
    STDMETHODIMP GetRunningClass(CLSID* /*id*/) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP_(BOOL) IsRunning() noexcept override { return FALSE; }
    STDMETHODIMP LockRunning(BOOL /*lock*/, BOOL /*close*/) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP SetContainedObject(BOOL /*contained*/) noexcept override { return E_NOTIMPL; }

   private:
    const FakeServer& m_server;
  };

  Runnable m_runnable{*this};
};
