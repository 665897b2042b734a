#pragma once
// Records between the wide strings of COM and the CP932 bytes every layer
// above the JV-Link seam works on, by the system's code page 932.
#include <optional>
#include <string>
#include <string_view>

namespace jvlink::com {

// nullopt when some character has no CP932 form (or the text is too long for
// the system call): such a text cannot be handed on as the record it claims
// to be.
std::optional<std::string> Cp932FromWide(std::wstring_view wide);

// Bytes that are not CP932 become what the system makes of them.
std::wstring WideFromCp932(std::string_view bytes);

}  // namespace jvlink::com
