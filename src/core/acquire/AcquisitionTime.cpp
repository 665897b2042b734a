/*
 * Parses and formats the date-time texts of an acquisition. The two parsers read fixed-width digit
 * fields into an app::DateTime and then reject anything that is not a real calendar date and time
 * of day. The formatters print zero-padded fields with snprintf. ShiftDays moves only the date: it
 * hands a "yyyy/mm/dd" text to KeibaFunc::AddDays and reads the answer back.
 */
#include "acquire/AcquisitionTime.h"

#include <cstdio>

#include "keiba/ClockText.h"
#include "keiba/TextUtil.h"

namespace acquire {

namespace {

// Reads exactly width characters starting at position as a decimal number, for example "2011" at 0
// with width 4 gives 2011. It fails on a text too short for the field or on any non-digit, and
// value may then hold a partly built number.
bool ReadDigits(std::string_view text, size_t position, size_t width, int& value) {
  if (position + width > text.size()) return false;
  value = 0;
  for (char c : text.substr(position, width)) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

std::optional<app::DateTime> Checked(const app::DateTime& t) {
  if (!KeibaFunc::IsCalendarDate(t.year, t.month, t.day)) return std::nullopt;
  // The fields come from ReadDigits, so they are never negative and only upper bounds are tested;
  // a second of 60 is refused.
  if (t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
  return t;
}

}  // namespace

std::optional<app::DateTime> ParseStoredDateTime(std::string_view text) {
  text = KeibaFunc::TrimBlanksView(text);
  // The layout is exactly 19 characters with separators at 4, 7, 10, 13 and 16, as in "2011/05/29
  // 09:30:00".
  if (text.size() != 19 || text[4] != '/' || text[7] != '/' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  app::DateTime t;
  // Each field starts one past its separator, so the digits sit at 0, 5, 8, 11, 14 and 17.
  if (!ReadDigits(text, 0, 4, t.year) || !ReadDigits(text, 5, 2, t.month) ||
      !ReadDigits(text, 8, 2, t.day) || !ReadDigits(text, 11, 2, t.hour) ||
      !ReadDigits(text, 14, 2, t.minute) || !ReadDigits(text, 17, 2, t.second)) {
    return std::nullopt;
  }
  return Checked(t);
}

std::optional<app::DateTime> ParseCompactDateTime(std::string_view text) {
  text = KeibaFunc::TrimBlanksView(text);
  // Fourteen characters with no separators: "20110529093000" gives 2011-05-29 09:30:00 once every
  // field reads as digits and Checked accepts it.
  if (text.size() != 14) return std::nullopt;
  app::DateTime t;
  if (!ReadDigits(text, 0, 4, t.year) || !ReadDigits(text, 4, 2, t.month) ||
      !ReadDigits(text, 6, 2, t.day) || !ReadDigits(text, 8, 2, t.hour) ||
      !ReadDigits(text, 10, 2, t.minute) || !ReadDigits(text, 12, 2, t.second)) {
    return std::nullopt;
  }
  return Checked(t);
}

std::string CompactDateTime(const app::DateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

std::string JapaneseDate(const app::DateTime& t) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d年%02d月%02d日", t.year, t.month, t.day);
  return text;
}

std::string JapaneseDateTime(const app::DateTime& t) {
  char text[64];
  std::snprintf(text, sizeof text, "%02d時%02d分%02d秒", t.hour, t.minute, t.second);
  // The date part is reused from JapaneseDate, so both forms share it, for example "2011年05月29日"
  // followed by "09時30分00秒".
  return JapaneseDate(t) + text;
}

app::DateTime ShiftDays(const app::DateTime& t, int days) {
  char date[32];
  std::snprintf(date, sizeof date, "%04d/%02d/%02d", t.year, t.month, t.day);
  // The time of day is copied unchanged from t; only year, month and day are read back from
  // AddDays.
  const std::string shifted = KeibaFunc::AddDays(date, days);
  app::DateTime result = t;
  // Only an answer of 10 characters, the length of "yyyy/mm/dd", is read back; any other length
  // leaves t's date unchanged.
  if (shifted.size() == 10) {
    ReadDigits(shifted, 0, 4, result.year);
    ReadDigits(shifted, 5, 2, result.month);
    ReadDigits(shifted, 8, 2, result.day);
  }
  return result;
}

}  // namespace acquire
