#pragma once
// A child's argument vector as the one command line Windows passes to a new
// process. Windows only.
#include <string>
#include <vector>

namespace os {

// argv (UTF-8) quoted so that CommandLineToArgvW and the C runtime split it
// back into exactly argv. argv[0] is always quoted and taken literally, as
// both read a program name; it must not hold a quotation mark (no Windows
// file name does).
std::wstring WindowsCommandLine(const std::vector<std::string>& argv);

}  // namespace os
