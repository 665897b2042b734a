#pragma once
// The date-time texts of the accumulated acquisition: the stored start point
// "yyyy/mm/dd hh:nn:ss", JV-Link's "yyyymmddhhnnss" and the Japanese forms
// the window shows.
#include <optional>
#include <string>
#include <string_view>

#include "app/Clock.h"

namespace acquire {

// "yyyy/mm/dd hh:nn:ss" (blanks around it ignored); nothing when the text is
// not a real date and time of day.
std::optional<app::DateTime> ParseStoredDateTime(std::string_view text);

// "yyyymmddhhnnss" (blanks around it ignored); nothing when it is not 14
// digits of a real date and time of day.
std::optional<app::DateTime> ParseCompactDateTime(std::string_view text);

// "yyyymmddhhnnss"
std::string CompactDateTime(const app::DateTime& t);
// "yyyy年mm月dd日"
std::string JapaneseDate(const app::DateTime& t);
// "yyyy年mm月dd日hh時nn分ss秒"
std::string JapaneseDateTime(const app::DateTime& t);

// The same time of day a number of days earlier or later.
app::DateTime ShiftDays(const app::DateTime& t, int days);

}  // namespace acquire
