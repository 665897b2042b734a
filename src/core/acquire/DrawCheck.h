#pragma once
// Whether the draw of a race is known: the odds of a race are fetched only
// once every horse entry of it has a horse number.
#include <string_view>

#include "acquire/DataFolder.h"

namespace acquire {

// True when the race's horse file exists and one of its first `registered
// runners` slots of the race has no horse number (blank or below 1), as the
// day load sees it. A race without a horse file is not marked.
bool DrawPending(const DataFolder& folder, std::string_view raRecord);

}  // namespace acquire
