#pragma once
// The line of the accumulated acquisition window that names the record just
// stored, such as "開催:2011年05月29日東京11R".
#include <optional>
#include <string>
#include <string_view>

namespace acquire {

// The description of a stored RA, SE or HR record; nothing for other types,
// which leave the line as it is.
std::optional<std::string> StoredRecordText(std::string_view record);

}  // namespace acquire
