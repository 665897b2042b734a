/*
 * Reads "hhmm" and "yyyy/mm/dd" texts into integers, shifts them and writes them back. Dates go
 * through a day count, so a shift across months, years and leap days is plain addition. The
 * calendar check is shared with IsCompactDate.
 */
#include "keiba/ClockText.h"

#include "keiba/TextUtil.h"

#include <cstdint>
#include <cstdio>

#include "keiba/RecordField.h"

namespace KeibaFunc {

namespace {

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Only reached after the month is checked to be 1..12, so the index stays inside the table.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date (eras of 400 years,
// years counted from March so that the leap day ends the year).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // January and February count as the last months of the previous year: 2024-02-29 becomes day 365
  // of the year that began 2023-03-01.
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yearOfEra = y - era * 400;
  // (153 * m' + 2) / 5 gives the days before month m', counted from March: May (m' = 2) gives 61,
  // which is 31 + 30.
  const int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // Shifts the count so that 1970-01-01 is day 0.
  return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, int& m, int& d) {
  z += 719468;
  // Floor division, so negative day counts fall into the era before.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t dayOfEra = z - era * 146097;
  // Removing the leap days gives the year within the era; day 146096, the era's last, stays in
  // year 399.
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t mp = (5 * dayOfYear + 2) / 153;
  d = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  // mp counts from March, so 10 and 11 are January and February, and the year below adds one back
  // for them.
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = yearOfEra + era * 400 + (m <= 2 ? 1 : 0);
}

// Reads 1..maxDigits digits; false when the part is empty, too long or not digits.
bool ReadDatePart(std::string_view part, size_t maxDigits, int& value) {
  // The digit limit also bounds the value, at most 9999 for a year, so it cannot overflow.
  if (part.empty() || part.size() > maxDigits) return false;
  value = 0;
  for (char c : part) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

bool ParseSlashDate(std::string_view text, int& year, int& month, int& day) {
  const size_t first = text.find('/');
  if (first == std::string_view::npos) return false;
  const size_t second = text.find('/', first + 1);
  if (second == std::string_view::npos) return false;
  // "2024/2/30" reads its three parts and then fails the calendar check; "2024/02" fails for lack
  // of a second slash.
  return ReadDatePart(text.substr(0, first), 4, year) &&
         ReadDatePart(text.substr(first + 1, second - first - 1), 2, month) &&
         ReadDatePart(text.substr(second + 1), 2, day) && IsCalendarDate(year, month, day);
}

}  // namespace

bool IsCalendarDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
  return day >= 1 && day <= DaysInMonth(year, month);
}

bool IsCompactDate(std::string_view yyyymmdd) {
  // Digits are checked first, so LeadingInteger only sees digits here.
  if (yyyymmdd.size() != 8 || !IsAllDigits(yyyymmdd)) return false;
  return IsCalendarDate(LeadingInteger(yyyymmdd.substr(0, 4)), LeadingInteger(yyyymmdd.substr(4, 2)),
                        LeadingInteger(yyyymmdd.substr(6, 2)));
}

std::string AddMinutes(std::string_view hhmm, int minutes) {
  if (IsBlank(hhmm)) return {};
  // Hours are not limited to 0..23: "2410" reads as 1450 minutes and shifts on from there.
  const int64_t hours = LeadingInteger(FieldAt(hhmm, 1, 2));
  const int64_t mins = LeadingInteger(FieldAt(hhmm, 3, 2));
  int64_t total = hours * 60 + mins + minutes;
  // "0010" shifted by -30 gives -20 minutes, clamped and written "0000".
  if (total < 0) total = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld%02lld", static_cast<long long>(total / 60),
                static_cast<long long>(total % 60));
  return text;
}

std::string AddDays(std::string_view date, int days) {
  const size_t begin = date.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  const size_t end = date.find_last_not_of(' ');
  int year = 0, month = 0, day = 0;
  if (!ParseSlashDate(date.substr(begin, end - begin + 1), year, month, day)) return {};
  int64_t y = 0;
  int m = 0, d = 0;
  CivilFromDays(DaysFromCivil(year, month, day) + days, y, m, d);
  // "9999/12/31" + 1 reaches year 10000, which four digits cannot hold, so the result is empty.
  if (y < 1 || y > 9999) return {};
  char text[16];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", static_cast<int>(y), m, d);
  return text;
}

}  // namespace KeibaFunc
