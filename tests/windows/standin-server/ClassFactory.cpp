/*
 * Reference-counted class factory that holds a server reference for as long as it exists, so the
 * server stays loaded while the factory does. CreateInstance hands every request to
 * StoredJvLinkObject::Create, and LockServer adjusts the same server count.
 */
#include "ClassFactory.h"

#include "ServerLifetime.h"
#include "StoredJvLinkObject.h"

namespace standin {

ClassFactory::ClassFactory() { AddServerReference(); }

ClassFactory::~ClassFactory() { ReleaseServerReference(); }

HRESULT ClassFactory::QueryInterface(REFIID interfaceId, void** object) {
  if (object == nullptr) return E_POINTER;
  if (interfaceId == IID_IUnknown || interfaceId == IID_IClassFactory) {
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

// Interlocked, so counts stay exact if COM calls from several threads.
ULONG ClassFactory::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG ClassFactory::Release() {
  const LONG left = InterlockedDecrement(&references_);
  // The count starts at 1 for the creator, and the destructor is private, so the last Release is
  // the only way to destroy the factory.
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

HRESULT ClassFactory::CreateInstance(IUnknown* outer, REFIID interfaceId, void** object) {
  // Cleared first, so every failure leaves the caller's pointer null.
  if (object != nullptr) *object = nullptr;
  // Aggregation is refused whenever an outer object is given.
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  return StoredJvLinkObject::Create(interfaceId, object);
}

HRESULT ClassFactory::LockServer(BOOL lock) {
  if (lock) {
    AddServerReference();
  } else {
    ReleaseServerReference();
  }
  return S_OK;
}

}  // namespace standin
