#pragma once
// The operating system's own words for an error code (errno on Linux,
// GetLastError or an HRESULT on Windows), as UTF-8 on one line.
#include <string>

namespace os {

std::string SystemErrorText(long code);

// The text of the calling thread's last error (errno / GetLastError).
std::string LastSystemErrorText();

}  // namespace os
