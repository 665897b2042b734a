/*
 * Asks FormatMessageW for the system's own message and converts it to UTF-8. Trailing line breaks
 * and spaces are trimmed. When no text remains, the code is shown as eight hex digits instead.
 */
#include "os/SystemError.h"

#include <windows.h>

#include <cstdio>

#include "os/WideText.h"

namespace os {

std::string SystemErrorText(long code) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string text;
  if (length > 0 && buffer != nullptr) {
    text = Utf8FromWide(std::wstring_view(buffer, length));
    LocalFree(buffer);
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
    text.pop_back();
  }
  if (text.empty()) {
    char number[32];
    // A code without message text, such as 0x1234, becomes "0x00001234".
    std::snprintf(number, sizeof number, "0x%08lX", static_cast<unsigned long>(code));
    text = number;
  }
  return text;
}

std::string LastSystemErrorText() { return SystemErrorText(static_cast<long>(GetLastError())); }

}  // namespace os
