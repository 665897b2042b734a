#pragma once
// The registry entries of the stand-in under HKEY_CLASSES_ROOT: its ProgID,
// its CLSID and an apartment-threaded InprocServer32 naming this DLL.
#include <windows.h>

namespace standin {

HRESULT RegisterServer(HMODULE module);
HRESULT UnregisterServer();

}  // namespace standin
