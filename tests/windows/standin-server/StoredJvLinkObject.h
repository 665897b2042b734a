#pragma once
// The stand-in JV-Link automation object: the control's eight methods by name
// through IDispatch (no type library), with the control's argument types,
// served by the stored-data service of the folder in PALISANDRO_JVLINK_DIR.
// Records go out as wide strings made from their CP932 bytes.
#include <ole2.h>

#include <atomic>
#include <memory>

#include "Misbehaviour.h"
#include "app/Clock.h"
#include "jvlink/StoredJvLink.h"

namespace standin {

class DispatchArguments;

class StoredJvLinkObject final : public IDispatch {
 public:
  // E_FAIL-style HRESULTs when the service folder is not named or not there.
  static HRESULT Create(REFIID interfaceId, void** object);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID interfaceId, LPOLESTR* names, UINT count,
                                          LCID locale, DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID interfaceId, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* badArgument) override;

 private:
  explicit StoredJvLinkObject(const std::filesystem::path& serviceDir);
  ~StoredJvLinkObject();

  // The method's integer result; S_OK unless the call itself must fail.
  HRESULT Run(jvlink::Operation operation, DispatchArguments& arguments, long& result,
              EXCEPINFO* exception);
  HRESULT Read(DispatchArguments& arguments, long& result, EXCEPINFO* exception);

  std::atomic<ULONG> references_{1};
  app::SystemClock clock_;
  jvlink::StoredJvLink service_;
  MisbehaviourPlan misbehaviours_;
  int recordsSinceOpen_ = 0;
  // What the next result VARIANT must look like, set by a misbehaving read.
  std::optional<Misbehaviour> resultMisbehaviour_;
};

}  // namespace standin
