#pragma once
// Checks that a run race's horse records and payout record agree with each
// other and with the race's final odds.
#include <map>
#include <vector>

#include "sample/CheckOdds.h"
#include "sample/CheckSupport.h"

namespace sample::check {

// The records of one race in one file: race details, horse records by horse
// number (the last of each), and the payout record (may be null).
struct RaceRecords {
  const Record* ra = nullptr;
  std::map<int, const Record*> horses;
  const Record* hr = nullptr;
};

// Only for races whose details say they were run (data kind 2..7 with
// finishing positions); `final` may be empty when the odds are missing.
void CheckRaceResult(const RaceRecords& race, const FinalOdds& final, Problems& problems);

// Winners (finishing position 1) of a race, from its horse records.
std::vector<int> Winners(const RaceRecords& race);

}  // namespace sample::check
