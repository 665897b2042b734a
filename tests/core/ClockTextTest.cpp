/*
 * Checks text arithmetic on clock times and dates: AddMinutes shifts an HHMM time, AddDays moves a
 * slash-separated date along the Gregorian calendar, and IsCompactDate checks eight-digit dates.
 * Blank or malformed input gives empty text or false, times clamp at 0000 and never wrap at
 * midnight, and dates stay within 0001/01/01 to 9999/12/31.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "keiba/ClockText.h"

namespace {

using namespace KeibaFunc;

TEST(ClockText, AddMinutesShiftsHoursAndMinutes) {
  struct Case {
    std::string hhmm;
    int minutes;
    std::string expected;
  };
  const Case cases[] = {
      {"1005", -30, "0935"},
      {"0950", 15, "1005"},
      {"1000", -5, "0955"},
      {"1530", 0, "1530"},
      {"2350", 20, "2410"},   // no wrap at midnight
      {"0010", -10, "0000"},
      {"0010", -11, "0000"},  // before the start of the day: stays at 0000
      {"0930", -100000, "0000"},
      {"9959", 1, "10000"},   // hours keep all their digits
      {"", 5, ""},
      {"    ", -40, ""},
      {"    ", 0, ""},
      {"  30", 10, "0040"},   // blank hours read as 0
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AddMinutes(c.hhmm, c.minutes), c.expected) << c.hhmm << " " << c.minutes;
  }
  // INT_MAX is 2147483647 minutes, which is 35791394 hours and 7 minutes, so the eight-digit hour
  // is followed by 07.
  EXPECT_EQ(AddMinutes("0000", INT_MAX), "3579139407");
}

TEST(ClockText, AddDaysFollowsTheCalendar) {
  struct Case {
    std::string date;
    int days;
    std::string expected;
  };
  // From 2011/05/29, 366 days reach 2012/05/29 because the span takes in 2012/02/29, and 146097
  // days are exactly 400 Gregorian years, so the day and month repeat; 1900 has no February 29
  // while 2000 does.
  const Case cases[] = {
      {"2011/03/01", -1, "2011/02/28"},
      {"2012/03/01", -1, "2012/02/29"},
      {"2000/03/01", -1, "2000/02/29"},
      {"1900/03/01", -1, "1900/02/28"},
      {"2012/01/01", -1, "2011/12/31"},
      {"2011/12/31", 1, "2012/01/01"},
      {"2011/01/31", 1, "2011/02/01"},
      {"2011/05/29", 0, "2011/05/29"},
      {"2011/05/29", 366, "2012/05/29"},
      {"2011/05/29", -146097, "1611/05/29"},  // 400 years back
      {"2011/3/1", -1, "2011/02/28"},
      {" 2011/03/01 ", -1, "2011/02/28"},
      {"0001/01/01", 0, "0001/01/01"},
      {"9999/12/31", 0, "9999/12/31"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AddDays(c.date, c.days), c.expected) << c.date << " " << c.days;
  }
}

// Only a four-digit year from 0001, a one- or two-digit month and day, and a real calendar day are
// read, so "2011/3/1" passes but "2011/003/01" does not.
TEST(ClockText, AddDaysGivesEmptyTextForWhatIsNotADate) {
  const std::string notDates[] = {
      "",           "          ", "2011-03-01", "20110301",   "2011/13/01", "2011/00/10",
      "2011/02/29", "1900/02/29", "2011/04/31", "2011/03/00", "abcd/01/01", "2011/03/01x",
      "2011/03",    "/03/01",     "2011//01",   "12011/01/01", "2011/003/01", "2011/+3/01",
      "0000/01/01",
  };
  for (const auto& text : notDates) EXPECT_EQ(AddDays(text, 1), "") << text;
  // A valid date whose result would leave the supported range also gives empty text.
  EXPECT_EQ(AddDays("9999/12/31", 1), "");
  EXPECT_EQ(AddDays("0001/01/01", -1), "");
  EXPECT_EQ(AddDays("2011/05/29", INT_MAX), "");
  EXPECT_EQ(AddDays("2011/05/29", INT_MIN), "");
}

}  // namespace

namespace {

// 20120229 is a leap day and passes, while 20110229 does not exist and fails.
TEST(CompactDate, EightDigitsNamingACalendarDay) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {{"20110529", true},  {"20120229", true},  {"20110229", false},
                        {"20111301", false}, {"20110500", false}, {"00000101", false},
                        {"2011052", false},  {"201105290", false}, {"2011/5/2", false},
                        {"2011 529", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(KeibaFunc::IsCompactDate(c.text), c.valid) << c.text;
}

}  // namespace
