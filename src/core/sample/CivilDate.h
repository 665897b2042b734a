#pragma once
// Calendar dates and moments of the sample racing calendar: proleptic Gregorian
// arithmetic on day numbers, independent of locale and time zone.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace sample {

struct Date {
  int year = 2000, month = 1, day = 1;
  auto operator<=>(const Date&) const = default;
};

bool IsValidDate(const Date& date);
int64_t DayNumber(const Date& date);  // days since 1970-01-01
Date DateFromDayNumber(int64_t days);
Date AddDays(const Date& date, int days);
int Weekday(const Date& date);    // 0 = Sunday .. 6 = Saturday
int DayOfYear(const Date& date);  // 1 .. 366

std::string CompactDate(const Date& date);  // "yyyymmdd"
std::string MonthDay(const Date& date);     // "mmdd"
// "yyyy-mm-dd"; false when the text is not a calendar date of that form.
bool ParseIsoDate(std::string_view text, Date& out);

// A moment of the racing calendar: a date and the seconds since its midnight.
struct Moment {
  Date date;
  int seconds = 0;
  auto operator<=>(const Moment&) const = default;
};

Moment AtMinute(const Date& date, int minuteOfDay);
std::string Timestamp(const Moment& moment);  // "yyyymmddhhnnss"
// "hhmm" of a minute of the day.
std::string HourMinute(int minuteOfDay);

}  // namespace sample
