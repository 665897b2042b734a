#pragma once
// The betting market of one race over its announcements: cumulative votes per
// horse and combination in the win, place, bracket quinella and quinella pools.
// Bettors follow a market opinion built on the horses' latent chances; the
// opinion drifts over the day and now and then moves sharply. Votes only grow,
// except when a scratched horse's votes are refunded.
#include <cstdint>
#include <vector>

#include "sample/AnnouncementSchedule.h"
#include "sample/BracketPairs.h"
#include "sample/RaceProgram.h"
#include "sample/Random.h"
#include "sample/Runners.h"

namespace sample {

struct Scratch {
  int horse = 0;  // 0: none
  bool beforeSale = true;
  int fromSnapshot = 0;  // first announcement that shows the horse scratched
};

struct Snapshot {
  Announcement when;
  std::vector<EntryState> horse;    // [1..N]
  std::vector<int64_t> win, place;  // votes [1..N]
  std::vector<int64_t> bracket;     // votes [1..36]
  std::vector<int64_t> quinella;    // votes [1..153]
  int64_t winTotal = 0, placeTotal = 0, bracketTotal = 0, quinellaTotal = 0;
};

struct Market {
  std::vector<Snapshot> snapshots;
  std::vector<double> finalOpinion;  // market win probabilities at post time [1..N]
  bool bracketSold = false;
};

Market SimulateMarket(const RaceCard& card, const std::vector<Runner>& runners,
                      const std::vector<Announcement>& times, const std::vector<Scratch>& scratches,
                      Rng& rng);

// Running horses at an announcement.
int StartersAt(const Snapshot& snapshot);

}  // namespace sample
