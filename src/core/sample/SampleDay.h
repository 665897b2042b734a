#pragma once
// One race day of the sample, simulated: every race of every course, and the
// day's WIN5 when it has one.
#include <cstdint>
#include <optional>
#include <vector>

#include "sample/NamePools.h"
#include "sample/RaceCalendar.h"
#include "sample/RaceSimulation.h"
#include "sample/WinFive.h"

namespace sample {

struct SampleDay {
  RaceDay day;
  std::vector<SimulatedRace> races;  // course by course, race 1..12 each
  std::optional<WinFiveDay> winFive;
};

// `dayBeforeRaces`: the day before is a race day too. `cancelRace`: index of a
// race that is called off (-1 for none). `carryOver`: what the last WIN5 left.
SampleDay SimulateDay(const RaceDay& day, const Rosters& rosters, bool dayBeforeRaces,
                      int cancelRace, int64_t carryOver, uint64_t seed);

// A race of the day that may be called off: an early race of the first course.
int CancellableRace(const SampleDay& day);

// Races in post-time order (indexes into day.races).
std::vector<size_t> PostTimeOrder(const std::vector<SimulatedRace>& races);

}  // namespace sample
