// The four functions every in-process COM server exports (see standin.def).
#include <windows.h>

#include <new>

#include "ClassFactory.h"
#include "ServerLifetime.h"
#include "ServerRegistration.h"
#include "StandinIdentity.h"

namespace {

// Finds this DLL's own handle from the address of this function. The flag keeps the load count
// unchanged, so no FreeLibrary is owed. Returns null if the lookup fails.
HMODULE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&ThisModule), &module);
  return module;
}

}  // namespace

extern "C" {

// Serves only kClassId. The factory is released right after the query, so the caller's reference
// from QueryInterface is the one left. StoredJvLinkObject::Create uses the same pattern.
HRESULT __stdcall DllGetClassObject(REFCLSID classId, REFIID interfaceId, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (classId != standin::kClassId) return CLASS_E_CLASSNOTAVAILABLE;
  auto* factory = new (std::nothrow) standin::ClassFactory();
  if (factory == nullptr) return E_OUTOFMEMORY;
  const HRESULT hr = factory->QueryInterface(interfaceId, object);
  factory->Release();
  return hr;
}

// S_FALSE tells COM to keep the DLL loaded while any object or lock counted in ServerLifetime is
// live.
HRESULT __stdcall DllCanUnloadNow() { return standin::ServerInUse() ? S_FALSE : S_OK; }

HRESULT __stdcall DllRegisterServer() { return standin::RegisterServer(ThisModule()); }

HRESULT __stdcall DllUnregisterServer() { return standin::UnregisterServer(); }

}  // extern "C"
