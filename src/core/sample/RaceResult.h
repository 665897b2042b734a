#pragma once
// How a race was run: the official finishing positions (with the occasional
// dead heat), horses that did not finish, times and the closing sectional.
#include <vector>

#include "sample/MarketModel.h"
#include "sample/RaceProgram.h"
#include "sample/Random.h"
#include "sample/Runners.h"

namespace sample {

// Abnormality codes of the horse records.
constexpr char kNoAbnormality = '0';
constexpr char kScratched = '1';  // withdrawn before the start
constexpr char kExcluded = '2';   // excluded at the start
constexpr char kDidNotFinish = '4';

struct RaceResult {
  std::vector<int> position;         // [1..N] official position, 0 = none
  std::vector<char> abnormality;     // [1..N]
  std::vector<int> timeTenths;       // [1..N] finishing time, 0 = none
  std::vector<int> lastThreeTenths;  // [1..N] last 600 m
  bool deadHeat = false;
};

// Runs the race among the horses still running at post time: the order is
// drawn from the true chances (a Harville draw), sometimes two horses share a
// position, and jumps races see more fallers.
RaceResult RunRace(const RaceCard& card, const std::vector<Runner>& runners, const Snapshot& atPost,
                   Rng& rng);

// Horses with the given official position, in horse order.
std::vector<int> HorsesAt(const RaceResult& result, int position);

}  // namespace sample
