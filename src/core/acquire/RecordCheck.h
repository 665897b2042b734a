#pragma once
// The checks a record passes before any part of it is stored: a known type,
// exactly its type's length, CR LF at the end and nowhere else, valid CP932.
// A record that fails is refused whole (Status code Corrupt) so that no file
// ever holds half a record or a line that shifts the fixed-size readers.
#include <string_view>

#include "io/Status.h"
#include "keiba/RecordTypes.h"

namespace acquire {

// A record as delivered, ending in CR LF.
io::Status CheckRecord(std::string_view record);

// A line to be stored (a record without its CR LF) that must be of the given type.
io::Status CheckStoredLine(std::string_view line, const KeibaFunc::RecordType& type);

}  // namespace acquire
