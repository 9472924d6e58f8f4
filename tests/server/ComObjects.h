#pragma once

#include <windows.h>

#include <oaidl.h>

// The parts of a server that the stand-in and the tests' in-process server have in common.

// An object with one interface. It counts the references to it, but does not die with the last.
template <class Interface>
class CountedObject : public Interface {
 public:
  STDMETHODIMP QueryInterface(REFIID id, void** object) noexcept override {
    if (id != IID_IUnknown && id != __uuidof(Interface)) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = this;
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() noexcept override { return ++references; }
  STDMETHODIMP_(ULONG) Release() noexcept override { return --references; }

  int references = 0;
};

// An automation object whose members have numbers but no names.
class NamelessDispatch : public CountedObject<IDispatch> {
 public:
  STDMETHODIMP GetTypeInfoCount(UINT* count) noexcept override {
    *count = 0;
    return S_OK;
  }
  STDMETHODIMP GetTypeInfo(UINT /*index*/, LCID /*locale*/, ITypeInfo** info) noexcept override {
    *info = nullptr;
    return DISP_E_BADINDEX;
  }
  STDMETHODIMP GetIDsOfNames(REFIID /*id*/, LPOLESTR* /*names*/, UINT /*count*/, LCID /*locale*/,
                             DISPID* /*members*/) noexcept override {
    return DISP_E_UNKNOWNNAME;
  }
};

// A class factory that hands out one and the same object.
class Factory : public CountedObject<IClassFactory> {
 public:
  explicit Factory(IUnknown& product) : m_product(product) {}

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** object) noexcept override {
    *object = nullptr;
    return outer != nullptr ? CLASS_E_NOAGGREGATION : m_product.QueryInterface(id, object);
  }
  STDMETHODIMP LockServer(BOOL /*lock*/) noexcept override { return S_OK; }

 private:
  IUnknown& m_product;
};
