/*
 * Derives the result marks of the odds grids. A horse's podium place comes from its finishing
 * position. The winning bracket-quinella and quinella combination numbers come from reading the
 * two numbers back out of each payout label and turning them into pair numbers.
 */
#include "export/RaceResults.h"

#include <string_view>

#include "keiba/Combinations.h"
#include "keiba/RecordField.h"

namespace exporting {

namespace {

using KeibaFunc::LeadingInteger;

// The pair number of a two-number label (" 3- 5"), either order; 0 when the
// label is not one.
template <typename PairNumber>
int PairOfLabel(std::string_view label, PairNumber pairNumber) {
  // Only the five-character form " 3- 5" passes; an empty label, which marks an entry without a
  // result, gives 0.
  if (label.size() != 5 || label[2] != '-') return 0;
  return pairNumber(LeadingInteger(label.substr(0, 2)), LeadingInteger(label.substr(3, 2)));
}

template <size_t N, typename PairNumber>
std::vector<int> WinningPairs(const std::array<ComboPayout, N>& entries, PairNumber pairNumber) {
  std::vector<int> pairs;
  for (const ComboPayout& entry : entries) {
    // Pairs of 0 or below are dropped, so blank entries add nothing and a dead heat adds one pair
    // per winning entry.
    if (const int pair = PairOfLabel(entry.label, pairNumber); pair > 0) pairs.push_back(pair);
  }
  return pairs;
}

}  // namespace

int PodiumPlace(const race::PerHorse<int>& finishPos, int horse) {
  if (horse < 1 || horse > race::kHorses) return 0;
  const int place = finishPos[static_cast<size_t>(horse - 1)];
  // Places outside 1..3, including 0 for no result, give 0.
  return place >= 1 && place <= 3 ? place : 0;
}

std::vector<int> WinningBracketPairs(const PayoutValues& values) {
  return WinningPairs(values.bracketQuinella, KeibaFunc::BracketPairNumber);
}

std::vector<int> WinningQuinellaPairs(const PayoutValues& values) {
  return WinningPairs(values.quinella, KeibaFunc::QuinellaPairNumber);
}

}  // namespace exporting
