#pragma once
// UTF-8 and UTF-16 (the wide strings of Windows and COM). Windows only.
#include <string>
#include <string_view>

namespace os {

// Invalid input becomes U+FFFD; nothing is dropped silently.
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

}  // namespace os
