#pragma once
// The values of the selected time point of a race: its O1 and O2 snapshots
// and everything derived from them. Odds use one encoding throughout:
// positive = odds, 0 = the field held zero, -1 = cancelled (before or after
// sale), -2 = blank.
#include <array>
#include <string>

#include "keiba/Combinations.h"

namespace race {

inline constexpr int kHorses = KeibaFunc::kMaxRunners;            // 18
inline constexpr int kBrackets = KeibaFunc::kBracketPairCount;    // 36
inline constexpr int kQuinellas = KeibaFunc::kQuinellaPairCount;  // 153

template <typename T>
using PerHorse = std::array<T, kHorses>;  // index h - 1 for horse h

struct CurrentTimePoint {
  std::string currentO1;  // stored O1 line of the selected time point, or spaces
  std::string currentO2;  // stored O2 line, or spaces
  std::string o1Time;     // "hhmm" of currentO1; empty when none was found
  std::string o2Time;

  PerHorse<double> winOdds{}, placeLowOdds{}, placeHighOdds{};
  std::array<double, kBrackets> bracketOdds{};
  std::array<double, kQuinellas> quinellaOdds{};
  std::array<int, kQuinellas>
      quinellaRank{};  // 0 when not a number or the odds are blank/cancelled

  PerHorse<int> winRank{}, placeLowRank{}, placeHighRank{};  // 0 = not ranked
  PerHorse<double> pseudoOdds{}, pseudoShare{};
  PerHorse<int> pseudoRank{};

  PerHorse<int> rankDiffWinLow{}, rankDiffWinPseudo{}, rankDiffPseudoLow{};  // 20 = none
  PerHorse<double> ratioWinLow{}, ratioWinPseudo{}, ratioPseudoLow{};

  CurrentTimePoint();

  // The values after a reset of the day catalogue: ratios 20.0, times empty;
  // the two records are left as they are.
  void ResetForCatalogue();
  // The state at the start of every time-point refresh: ratios 0, times
  // empty, both records blank.
  void ResetForRefresh();
};

}  // namespace race
