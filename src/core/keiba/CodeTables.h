#pragma once
// Names of the short codes that JV-Data records carry. Every function is a pure
// lookup that never fails: an unknown code gives the table's filler value and a
// style number the table does not have gives the empty text. Results are UTF-8;
// the fixed-width styles are measured in bytes of the CP932 form, because the
// callers concatenate them into fixed-layout title lines.
//
// Two kinds of matching are used. Text codes (course, race type, grade, weight
// rule, sex, race symbol) must equal a listed code exactly: same length, same
// case, no trimming. Numeric codes (weekday, race class, track, circled number)
// are read with LeadingInteger, so "005", "5" and " 5" are the same code.
#include <string>
#include <string_view>

namespace KeibaFunc {

// Racecourse code ("01".."10", "30".."61", overseas "A0".."N2").
// Styles: 0 = 6 bytes, name cut to three characters or half-width katakana;
// 1 = one character; 2 = two characters (used for display and file names);
// 3 = 6 bytes, three characters or two and two blanks; 9 = full name padded
// with full-width spaces to 20 bytes.
std::string CourseName(std::string_view code, int style);

// 6 bytes for the race title: the organiser's course name, "地方  " for local
// courses, "海外  " for overseas codes, six blanks otherwise.
std::string CourseRegionName(std::string_view code);

// Race type code (競走種別). Styles 2, 4, 6, 8, 9: 4, 8, 12, 16, 25 bytes.
std::string RaceTypeName(std::string_view code, int style);

// Grade code (one letter). Styles 1 (5 bytes), 2 (short, not padded),
// 8 (3 bytes), 9 (18 bytes).
std::string GradeName(std::string_view code, int style);

// Weekday code (曜日). Styles 1 to 3 give one to three characters; style 4
// reads the number as a day of the week counted from Monday.
std::string WeekdayName(std::string_view code, int style);

// Weight rule code (重量種別).
std::string WeightTypeName(std::string_view code);

// Sex code of a horse.
std::string SexName(std::string_view code);

// Race condition code (競走条件).
std::string RaceClassName(std::string_view code);

// Track code (トラック): the long name for the race title and the short one,
// three characters wide, for the CSV export.
std::string TrackName(std::string_view code);
std::string TrackShortName(std::string_view code);

// 1 to 18 give "①" to "⑱"; anything else gives "－".
std::string CircledNumber(std::string_view text);

// Race symbol code (競走記号, 3 characters) to its 24-byte condition text.
std::string RaceSymbolName(std::string_view code);

}  // namespace KeibaFunc
