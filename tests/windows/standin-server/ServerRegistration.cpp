#include "ServerRegistration.h"

#include <string>

#include "StandinIdentity.h"

namespace standin {

namespace {

const std::wstring kClassKey = std::wstring(L"CLSID\\") + kClassIdText;

// Sets the value name (the default value for nullptr) of key, creating the key.
LONG SetText(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
  HKEY handle = nullptr;
  LONG status = RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                nullptr, &handle, nullptr);
  if (status != ERROR_SUCCESS) return status;
  // REG_SZ data is sized in bytes and includes the terminating null: L"abc" takes (3 + 1) * 2 = 8
  // bytes.
  const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  status =
      RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes);
  RegCloseKey(handle);
  return status;
}

// GetModuleFileNameW returns the full buffer size when it truncates. So a result of 260 in a
// MAX_PATH buffer doubles the buffer to 520 and retries. Zero means failure and yields an empty
// string, leaving the cause in GetLastError.
std::wstring ModulePath(HMODULE module) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

HRESULT RegisterServer(HMODULE module) {
  const std::wstring path = ModulePath(module);
  if (path.empty()) return HRESULT_FROM_WIN32(GetLastError());
  const std::wstring progIdKey = kProgId;
  const struct {
    std::wstring key;
    const wchar_t* name;
    std::wstring value;
  } entries[] = {
      {progIdKey, nullptr, kDescription},
      {progIdKey + L"\\CLSID", nullptr, kClassIdText},
      {kClassKey, nullptr, kDescription},
      {kClassKey + L"\\ProgID", nullptr, kProgId},
      {kClassKey + L"\\InprocServer32", nullptr, path},
      {kClassKey + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
  };
  for (const auto& entry : entries) {
    const LONG status = SetText(entry.key, entry.name, entry.value);
    if (status != ERROR_SUCCESS) {
      UnregisterServer();
      return HRESULT_FROM_WIN32(status);
    }
  }
  return S_OK;
}

HRESULT UnregisterServer() {
  const LONG classStatus = RegDeleteTreeW(HKEY_CLASSES_ROOT, kClassKey.c_str());
  const LONG progIdStatus = RegDeleteTreeW(HKEY_CLASSES_ROOT, kProgId);
  for (const LONG status : {classStatus, progIdStatus}) {
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
      return HRESULT_FROM_WIN32(status);
  }
  return S_OK;
}

}  // namespace standin
