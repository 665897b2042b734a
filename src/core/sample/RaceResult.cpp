/*
 * Turns the post-time snapshot and the runners' chances into a result. Scratched horses get
 * abnormality codes, and the rest are ordered by a Harville draw. Some horses outside the first
 * three are dropped as non-finishers, then positions, times and last-600 m times are filled in
 * finishing order. Every per-horse vector is indexed by horse number with slot 0 unused. HorsesAt
 * reads positions back.
 */
#include "sample/RaceResult.h"

#include <algorithm>
#include <cmath>

namespace sample {

// atPost.horse is indexed by horse number, while runners is indexed by horse number minus one.
RaceResult RunRace(const RaceCard& card, const std::vector<Runner>& runners, const Snapshot& atPost,
                   Rng& rng) {
  const int n = card.runners;
  const size_t hn = static_cast<size_t>(n) + 1;
  RaceResult result;
  result.position.assign(hn, 0);
  result.abnormality.assign(hn, kNoAbnormality);
  result.timeTenths.assign(hn, 0);
  result.lastThreeTenths.assign(hn, 0);
  std::vector<int> field;
  for (int h = 1; h <= n; ++h) {
    const EntryState state = atPost.horse[static_cast<size_t>(h)];
    if (state == EntryState::ScratchedBeforeSale) {
      result.abnormality[static_cast<size_t>(h)] = kScratched;
    } else if (state == EntryState::ScratchedAfterSale) {
      result.abnormality[static_cast<size_t>(h)] = kExcluded;
    } else {
      field.push_back(h);
    }
  }
  // Harville draw of the finishing order.
  std::vector<int> order;
  std::vector<int> left = field;
  // Each pick takes a horse with probability chance over the remaining sum. With chances 0.5, 0.3
  // and 0.2, once the first is drawn the 0.3 horse comes second 60% of the time.
  while (!left.empty()) {
    double sum = 0.0;
    for (int h : left) sum += runners[static_cast<size_t>(h - 1)].chance;
    double u = rng.Uniform() * sum;
    // Defaults to the last horse, so rounding left over after the loop still picks one.
    size_t pick = left.size() - 1;
    for (size_t i = 0; i < left.size(); ++i) {
      u -= runners[static_cast<size_t>(left[i] - 1)].chance;
      if (u < 0.0) {
        pick = i;
        break;
      }
    }
    order.push_back(left[pick]);
    left.erase(left.begin() + static_cast<long>(pick));
  }
  // Fallers and horses pulled up; never so many that fewer than three finish.
  const double dnfRate = card.surface == Surface::Jump ? 0.04 : 0.002;
  std::vector<int> finishers;
  for (size_t i = 0; i < order.size(); ++i) {
    // The first three drawn always finish. A later horse may drop only while finishers so far plus
    // horses still to come exceed three.
    const bool canDrop = static_cast<int>(order.size() - i + finishers.size()) > 3 && i >= 3;
    if (canDrop && rng.Chance(dnfRate)) {
      result.abnormality[static_cast<size_t>(order[i])] = kDidNotFinish;
    } else {
      finishers.push_back(order[i]);
    }
  }
  // Positions, with an occasional dead heat for one of the first three places.
  int deadHeatAt = 0;  // index into finishers of the second of the tied pair
  if (finishers.size() >= 4 && rng.Chance(0.015)) {
    const double u = rng.Uniform();
    // The tie falls at index 1, 2 or 3 with 20%, 35% and 45%.
    deadHeatAt = u < 0.2 ? 1 : u < 0.55 ? 2 : 3;
    result.deadHeat = true;
  }
  const int winnerTime = static_cast<int>(TypicalTimeTenths(card) * rng.Uniform(0.985, 1.02));
  int time = winnerTime;
  for (size_t i = 0; i < finishers.size(); ++i) {
    const size_t h = static_cast<size_t>(finishers[i]);
    const bool tied = deadHeatAt > 0 && static_cast<int>(i) == deadHeatAt;
    // The tied horse takes index i instead of i + 1 and keeps the time before it. The next place
    // is then skipped: a tie at index 2 gives 1, 2, 2, 4.
    result.position[h] = tied ? static_cast<int>(i) : static_cast<int>(i) + 1;
    if (i > 0 && !tied) time += rng.Below(card.surface == Surface::Jump ? 12 : 4);
    result.timeTenths[h] = time;
    const int baseLast = card.surface == Surface::Turf   ? 340
                         : card.surface == Surface::Dirt ? 375
                                                         : 395;
    // A surface base plus one tenth for every three places, plus a random draw.
    result.lastThreeTenths[h] = baseLast + static_cast<int>(i) / 3 + rng.Below(12);
  }
  return result;
}

// Returns horses in ascending number. The result is empty when no horse holds the position, and
// holds two horses after a dead heat.
std::vector<int> HorsesAt(const RaceResult& result, int position) {
  std::vector<int> horses;
  for (size_t h = 1; h < result.position.size(); ++h) {
    if (result.position[h] == position) horses.push_back(static_cast<int>(h));
  }
  return horses;
}

}  // namespace sample
