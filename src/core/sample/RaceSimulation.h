#pragma once
// One race of the sample from card to payouts: the field, scratches, the odds
// announcements, the result, the payouts and the mining predictions.
#include <cstdint>
#include <vector>

#include "sample/AnnouncementSchedule.h"
#include "sample/MarketModel.h"
#include "sample/MiningForecast.h"
#include "sample/NamePools.h"
#include "sample/OddsBoard.h"
#include "sample/Payouts.h"
#include "sample/RaceProgram.h"
#include "sample/RaceResult.h"
#include "sample/Runners.h"

namespace sample {

struct SimulatedRace {
  RaceCard card;
  std::vector<Runner> runners;
  std::vector<Scratch> scratches;
  Market market;         // announcements up to post time (or to the call-off)
  OddsBoard finalBoard;  // the odds at post time
  RaceResult result;
  Payouts payouts;
  MiningForecast mining;
  ReturnRates rates;
  bool cancelled = false;          // called off before post time: no result
  int withdrawnAnnouncement = -1;  // announcement preceded by a deleted record (set per day)
  int releaseDelaySeconds = 600;   // results released this long after post time
};

// `dayBeforeRaces`: the day before is a race day (advance sale runs through it).
// `cancel`: the race is called off during its day.
SimulatedRace SimulateRace(const RaceCard& card, const Rosters& rosters, bool dayBeforeRaces,
                           bool cancel, uint64_t seed);

// Starters at post time.
int Starters(const SimulatedRace& race);

}  // namespace sample
