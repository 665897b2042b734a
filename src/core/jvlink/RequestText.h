#pragma once
// Checks of the texts a caller passes to the service (dates, race keys,
// dataspecs), and the service's form of "now". A text that passes names a file
// safely: it is digits or letters only.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/Clock.h"

namespace jvlink {

// yyyymmdd of a real calendar day.
bool IsDayText(std::string_view text);

// yyyymmddhhnnss of a real moment.
bool IsDateTimeText(std::string_view text);

// 16 digits: race day yyyymmdd, racecourse, meeting, day and race numbers.
bool IsRaceKeyText(std::string_view text);

// The dataspec cut into four-character dataspecs, each of which must be in known;
// duplicates are dropped. Empty when the dataspec is malformed.
std::vector<std::string> SplitDataspec(std::string_view dataspec,
                                       const std::set<std::string>& known);

// "yyyymmddhhnnss"
std::string CompactDateTime(const app::DateTime& t);

}  // namespace jvlink
