#pragma once
// Measures of the three chosen time points of a race (the three-series
// lines): per series and horse odds, shares and ranks, and per horse and
// ranking kind the best and worst rank over the series and their spread.
#include <array>
#include <string>
#include <vector>

#include "race/CurrentTimePoint.h"

namespace race {

inline constexpr int kSeriesCount = 3;

// Values of one horse in one series; 0 = no value.
struct SeriesHorseValues {
  double winOdds = 0, winShare = 0;
  int winRank = 0;
  double placeLowOdds = 0, placeLowWeight = 0, placeLowShare = 0;
  int placeLowRank = 0;
  double placeHighOdds = 0, placeHighWeight = 0, placeHighShare = 0;
  int placeHighRank = 0;
  double pseudoOdds = 0, pseudoShare = 0;
  int pseudoRank = 0;
};

enum RankingKind { kWinRanking = 0, kPlaceLowRanking, kPlaceHighRanking, kPseudoRanking };
inline constexpr int kRankingKinds = 4;

struct RankSpread {
  int best = 20;    // smallest positive rank over the series
  int worst = 0;    // largest positive rank
  int spread = 20;  // worst - best, 20 while either is missing
};

struct ThreeSeriesMeasures {
  // series[s][h - 1]
  std::array<PerHorse<SeriesHorseValues>, kSeriesCount> series{};
  // spreads[h - 1][kind]
  PerHorse<std::array<RankSpread, kRankingKinds>> spreads{};

  void Reset() { *this = ThreeSeriesMeasures(); }
};

// Computes the measures from the three-series win lines (O1) and quinella
// lines (O2), at most three each, for horses 1..runners.
ThreeSeriesMeasures ComputeThreeSeries(const std::vector<std::string>& winLines,
                                       const std::vector<std::string>& quinellaLines, int runners,
                                       bool newPayoutRate);

}  // namespace race
