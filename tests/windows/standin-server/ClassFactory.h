#pragma once
// The class factory COM asks the DLL for: makes stand-in JV-Link objects.
#include <unknwn.h>
#include <windows.h>

namespace standin {

class ClassFactory final : public IClassFactory {
 public:
  ClassFactory();
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID interfaceId,
                                           void** object) override;
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

 private:
  ~ClassFactory();
  LONG references_ = 1;
};

}  // namespace standin
