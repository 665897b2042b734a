#pragma once
// The programme of one racecourse on one race day: twelve races with their
// codes, distance, track, post time and field size.
#include <cstdint>
#include <string>
#include <vector>

#include "sample/CivilDate.h"
#include "sample/RaceCalendar.h"
#include "sample/Random.h"

namespace sample {

enum class Surface { Turf, Dirt, Jump };

struct RaceCard {
  Date date;
  std::string course;  // "05"
  int meeting = 1;
  int day = 1;
  int raceNumber = 1;
  char weekdayCode = '1';
  std::string name;           // UTF-8; empty for ordinary races
  int edition = 0;            // edition of a graded race, 0 otherwise
  char grade = ' ';           // ' ' ordinary, 'E' special, 'L', 'A'..'C', 'F'..'H'
  std::string typeCode;       // 競走種別 "11".."19"
  std::string symbolCode;     // 競走記号 "A01"
  char weightRule = '3';      // '1' handicap .. '4' fixed
  std::string conditionCode;  // youngest age group's condition "703"
  Surface surface = Surface::Turf;
  int distance = 1600;
  std::string trackCode;  // "11"
  int postMinute = 600;   // minutes after midnight
  int runners = 16;       // registered runners
  bool filliesOnly = false;
  bool advanceSale = false;  // also sold on the day before
  int64_t firstPrize = 0;    // units of 100 yen
  double salesScale = 1.0;   // relative size of the betting pools
  char weather = '1';        // 1 fine, 2 cloudy, 3 rain, 4 light rain, 5 snow
  char turfGoing = '1';      // 1 good .. 4 heavy
  char dirtGoing = '1';

  std::string Key() const;  // the 16-character race key
  bool Graded() const;
  bool MainRace() const { return raceNumber == 11; }
};

// The 12 races of one course on one day. `slot` is the course's place in the
// day's post-time order (0 runs first), `courseCount` the number of courses.
std::vector<RaceCard> BuildCourseProgram(const Date& date, const CourseDay& course, int slot,
                                         int courseCount, Rng& rng);

// A plausible winning time in tenths of a second for the race's distance.
int TypicalTimeTenths(const RaceCard& card);

}  // namespace sample
