#include "os/ExecutablePath.h"

#include <windows.h>

#include <string>

namespace os {

std::optional<std::filesystem::path> ExecutablePath() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return std::nullopt;
    if (length < buffer.size()) {
      buffer.resize(length);
      return std::filesystem::path(buffer);
    }
    buffer.resize(buffer.size() * 2);  // cut off: a long path, try a bigger buffer
  }
}

}  // namespace os
