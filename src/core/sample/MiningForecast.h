#pragma once
// The two mining predictions of a race: a predicted finishing time per horse
// with an error band (time type), and a score per horse (versus type).
#include <vector>

#include "sample/RaceProgram.h"
#include "sample/Random.h"
#include "sample/Runners.h"

namespace sample {

struct MiningForecast {
  std::vector<int> timeHundredths;  // [1..N] predicted time in 1/100 s
  std::vector<int> errorPlus;       // [1..N] 1/100 s
  std::vector<int> errorMinus;      // [1..N] 1/100 s
  std::vector<int> timeRank;        // [1..N] 1 = fastest
  std::vector<int> score;           // [1..N] 0..1000, about 1000 over the field
};

MiningForecast ForecastRace(const RaceCard& card, const std::vector<Runner>& runners, Rng& rng);

// A time in 1/100 s written as the 5-digit "mssff" of the mining fields.
int MiningTimeField(int hundredths);

}  // namespace sample
