#pragma once
// WIN5, the pick-five bet on five races of a Sunday: its legs, sales, the
// tickets still alive after each leg, the carry-over and the winning
// combinations with their payouts.
#include <array>
#include <cstdint>
#include <vector>

#include "sample/RaceSimulation.h"
#include "sample/Random.h"

namespace sample {

struct WinFiveWinner {
  std::array<int, 5> horses{};
  int64_t payout = 0;   // yen per 100-yen ticket
  int64_t tickets = 0;  // winning tickets
};

struct WinFiveDay {
  std::array<int, 5> legs{};  // indexes into the day's races, in post-time order
  int64_t ticketsSold = 0;
  std::array<int64_t, 5> validAfter{};
  int64_t carryOverStart = 0;  // yen
  int64_t carryOverLeft = 0;   // yen
  bool noWinner = false;
  std::vector<WinFiveWinner> winners;
};

// The first day WIN5 was sold.
inline constexpr Date kWinFiveStart{2011, 4, 24};

// True when the day sells WIN5 (Sundays from its first day on).
bool HasWinFive(const Date& date);

// Picks the five legs (the latest main and tenth races of the day), sells the
// tickets and settles them against the results. `carryOverStart` is what the
// previous WIN5 left over.
WinFiveDay SettleWinFive(const std::vector<SimulatedRace>& races, int64_t carryOverStart, Rng& rng);

}  // namespace sample
