/*
 * Proleptic Gregorian date arithmetic on a day count with day 0 at 1970-01-01, plus fixed-width
 * text forms. DayNumber and DateFromDayNumber are inverses. AddDays, Weekday, DayOfYear and
 * Timestamp all go through them, so no locale or time zone is consulted.
 */
#include "sample/CivilDate.h"

#include <cstdio>

namespace sample {

bool IsValidDate(const Date& date) {
  if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1) {
    return false;
  }
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Leap years are divisible by 4 but not by 100, or by 400; 1900 is not leap, 2000 is.
  const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
  const int length = kDays[date.month - 1] + (date.month == 2 && leap ? 1 : 0);
  return date.day <= length;
}

int64_t DayNumber(const Date& date) {
  // Days from civil (H. Hinnant's algorithm).
  const int64_t y = date.year - (date.month <= 2 ? 1 : 0);
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t mp = (date.month + 9) % 12;
  const int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Counts from a year starting in March so the leap day falls last. Example: 2000-03-01 gives era
  // 5 and doe 0, and 5 * 146097 - 719468 = 11017.
  return era * 146097 + doe - 719468;
}

Date DateFromDayNumber(int64_t days) {
  days += 719468;
  // Floors the era for negative counts, since integer division truncates toward zero.
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t doe = days - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

Date AddDays(const Date& date, int days) { return DateFromDayNumber(DayNumber(date) + days); }

int Weekday(const Date& date) {
  const int64_t n = DayNumber(date);  // 1970-01-01 was a Thursday
  // Adding 7 keeps a negative remainder positive: day -1 gives (-1 + 11) % 7 = 3, a Wednesday.
  return static_cast<int>(((n % 7) + 7 + 4) % 7);
}

int DayOfYear(const Date& date) {
  return static_cast<int>(DayNumber(date) - DayNumber({date.year, 1, 1})) + 1;
}

std::string CompactDate(const Date& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
  return text;
}

std::string MonthDay(const Date& date) { return CompactDate(date).substr(4); }

bool ParseIsoDate(std::string_view text, Date& out) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  int parts[3] = {0, 0, 0};
  const int starts[3] = {0, 5, 8}, widths[3] = {4, 2, 2};
  for (int i = 0; i < 3; ++i) {
    for (int k = 0; k < widths[i]; ++k) {
      const char c = text[starts[i] + k];
      if (c < '0' || c > '9') return false;
      parts[i] = parts[i] * 10 + (c - '0');
    }
  }
  const Date date{parts[0], parts[1], parts[2]};
  if (!IsValidDate(date)) return false;
  // out is written only when the text is a valid date.
  out = date;
  return true;
}

Moment AtMinute(const Date& date, int minuteOfDay) { return {date, minuteOfDay * 60}; }

std::string Timestamp(const Moment& moment) {
  // Seconds beyond one day roll over into the next date.
  const Date date = AddDays(moment.date, moment.seconds / 86400);
  // Example: 90000 seconds on a date give the next date and "010000".
  const int s = moment.seconds % 86400;
  char text[24];
  std::snprintf(text, sizeof text, "%s%02d%02d%02d", CompactDate(date).c_str(), s / 3600,
                s / 60 % 60, s % 60);
  return text;
}

std::string HourMinute(int minuteOfDay) {
  char text[8];
  // The hour is kept to two digits by % 100.
  std::snprintf(text, sizeof text, "%02d%02d", minuteOfDay / 60 % 100, minuteOfDay % 60);
  return text;
}

}  // namespace sample
