#pragma once
// The system's code page 932 (Shift-JIS as Windows has it) and UTF-8. Windows
// converts with its own table; Linux with iconv, corrected where glibc's table
// differs from Windows'.
//
// Each function converts from the start of its input up to the first character
// it cannot convert, appends the result and returns how many input bytes it
// used. The caller decides what stands in for that character and calls again
// after it; work is in proportion to the bytes used, so resuming stays linear.
#include <cstddef>
#include <string>
#include <string_view>

namespace os {

// Stops at a byte sequence that is no CP932 character, a lead byte at the end
// included.
size_t AppendUtf8FromCp932(std::string_view cp932, std::string& utf8);

// Stops at a character that CP932 lacks or at ill-formed UTF-8 (overlong
// forms, surrogates and code points above U+10FFFF included).
size_t AppendCp932FromUtf8(std::string_view utf8, std::string& cp932);

}  // namespace os
