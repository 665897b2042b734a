/*
 * Calls GetEnvironmentVariableW twice: once for the size including the terminator, then into a
 * buffer of that size. The value is returned as UTF-8.
 */
#include "os/Environment.h"

#include <windows.h>

#include "os/WideText.h"

namespace os {

std::optional<std::string> EnvironmentVariable(const char* name) {
  const std::wstring wideName = WideFromUtf8(name);
  const DWORD needed = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
  if (needed <= 1) return std::nullopt;  // unset, or set to the empty text
  std::wstring value(needed, L'\0');
  const DWORD written = GetEnvironmentVariableW(wideName.c_str(), value.data(), needed);
  if (written == 0 || written >= needed) return std::nullopt;
  value.resize(written);
  return Utf8FromWide(value);
}

}  // namespace os
