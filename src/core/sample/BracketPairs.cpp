/*
 * Maps bracket quinella pair numbers to bracket pairs, counts the horses in each bracket, and
 * decides whether a pair can still be hit.
 */
#include "sample/BracketPairs.h"

#include "keiba/Combinations.h"

namespace sample {

BracketPair BracketsOfPair(int pairNumber) {
  for (int a = 1; a <= 8; ++a) {
    // Starting b at a keeps first <= second; a number with no match gives {0, 0}, which
    // PairPossible rejects.
    for (int b = a; b <= 8; ++b) {
      if (KeibaFunc::BracketPairNumber(a, b) == pairNumber) return {a, b};
    }
  }
  return {};
}

std::array<int, 9> HorsesPerBracket(int runners, const std::vector<EntryState>* states) {
  std::array<int, 9> counts{};
  for (int h = 1; h <= runners; ++h) {
    // States are indexed by horse number, so the vector needs at least runners + 1 entries.
    if (states && (*states)[static_cast<size_t>(h)] != EntryState::Running) continue;
    ++counts[static_cast<size_t>(KeibaFunc::BracketOfHorse(runners, h))];
  }
  return counts;
}

bool PairPossible(const BracketPair& pair, const std::array<int, 9>& horsesPerBracket) {
  if (pair.first < 1 || pair.second > 8) return false;
  const int a = horsesPerBracket[static_cast<size_t>(pair.first)];
  const int b = horsesPerBracket[static_cast<size_t>(pair.second)];
  // Example: pair 3-3 needs two horses in bracket 3, and pair 2-5 needs one in each.
  return pair.first == pair.second ? a >= 2 : a >= 1 && b >= 1;
}

}  // namespace sample
