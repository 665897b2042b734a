#pragma once
// Japanese explanations of JV-Link return codes, shown after a caller's label
// such as "JVOpenエラー:" in dialogs, the progress label and the error log.
#include <cstdint>
#include <string>
#include <string_view>

namespace KeibaFunc {

// The explanation of `code` as returned by the JV-Link operation named
// `operation` (exact, case-sensitive name such as "JVOpen"), followed by
// "(" + code + ")". A code the operation does not list, or an unknown
// operation, gives only the parenthesised code. Every name beginning with
// "JVSet" shares the texts of JVSetUIProperties. For JVStatus a positive code
// is a count of downloaded files, for JVRead, JVGets and JVMVRead the size of
// the data placed in the buffer.
std::string JvMessage(std::string_view operation, int32_t code);

// Message number 1..63 of the message table; empty for any other number.
std::string_view JvMessageText(int number);

}  // namespace KeibaFunc
