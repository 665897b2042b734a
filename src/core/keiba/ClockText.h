#pragma once
// Clock and calendar arithmetic on the texts the system keeps times and dates
// in: "hhmm" for times of the racing day and "yyyy/mm/dd" for dates. Plain
// arithmetic, independent of locale and time zone.
#include <string>
#include <string_view>

namespace KeibaFunc {

// "hhmm" shifted by a signed number of minutes: ("1005", -30) gives "0935".
// There is no wrap at midnight ("2350" + 20 gives "2410"), since later times
// of the same racing day must still compare greater. A shift before midnight
// stops at "0000", the start of the day. An empty or blank text gives the
// empty text; non-digit halves read as 0.
std::string AddMinutes(std::string_view hhmm, int minutes);

// "yyyy/mm/dd" (month and day may have one digit, blanks around the text are
// ignored) shifted by a signed number of days, written "yyyy/mm/dd". An
// empty or blank text, a text that is not a calendar date, or a result
// outside the years 1..9999 gives the empty text.
std::string AddDays(std::string_view date, int days);

// True for a real day of the Gregorian calendar in the years 1..9999.
bool IsCalendarDate(int year, int month, int day);

// True for "yyyymmdd": eight digits naming a calendar date.
bool IsCompactDate(std::string_view yyyymmdd);

}  // namespace KeibaFunc
