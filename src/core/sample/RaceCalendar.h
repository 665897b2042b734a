#pragma once
// The sample racing calendar: which days race, which racecourses run on each
// day, and their meeting and day numbers.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sample/CivilDate.h"

namespace sample {

struct CourseDay {
  std::string code;  // "01".."10"
  int meeting = 1;   // 開催回
  int day = 1;       // 開催日目
};

struct RaceDay {
  Date date;
  bool live = false;  // served in live mode (today)
  std::vector<CourseDay> courses;
};

// Saturdays and Sundays run in blocks of four weekends; each block has a fixed
// set of two or three racecourses chosen by season, and a course's meeting
// number counts its blocks since the start of the year.
std::vector<CourseDay> CoursesOn(const Date& date, uint64_t seed);

// `count` race days: the Saturdays and Sundays from firstDay on. With today
// set, today is a race day too (added when it is not one of them) and is
// marked live. Days are in date order.
std::vector<RaceDay> BuildRaceDays(const Date& firstDay, int count,
                                   const std::optional<Date>& today, uint64_t seed);

// The Saturday after the last race day, whose entries are published before the
// draw (entry list without horse numbers).
Date FutureEntryDay(const std::vector<RaceDay>& days);

// Weekday code of the race records: 1 Saturday, 2 Sunday, 4..8 Monday..Friday.
char WeekdayCode(const Date& date);

}  // namespace sample
