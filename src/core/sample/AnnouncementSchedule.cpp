#include "sample/AnnouncementSchedule.h"

#include <algorithm>
#include <set>

namespace sample {

namespace {

// Minutes until the next announcement, by how far post time is away.
int StepBefore(int minutesToPost, Rng& rng) {
  if (minutesToPost > 90) return rng.Between(4, 7);
  if (minutesToPost > 30) return rng.Between(2, 4);
  if (minutesToPost > 10) return rng.Between(1, 2);
  return 1;
}

}  // namespace

std::vector<Announcement> AnnouncementTimes(const RaceCard& card, bool dayBeforeRaces, Rng& rng) {
  std::vector<Announcement> result;
  if (card.advanceSale) {
    const Date before = AddDays(card.date, -1);
    int m = dayBeforeRaces ? 10 * 60 + rng.Between(0, 10) : 19 * 60 + rng.Between(0, 5);
    const int end = dayBeforeRaces ? 16 * 60 + 30 : 21 * 60;
    for (; m <= end; m += rng.Between(8, 15)) result.push_back({before, m, true});
  }
  // Race day: a set of distinct minutes from the first announcement to post time.
  const int post = card.postMinute;
  const int first = std::min(9 * 60 + rng.Between(1, 4), post - 40);
  std::set<int> minutes;
  for (int m = first; m < post; m += StepBefore(post - m, rng)) minutes.insert(m);
  minutes.insert(post);
  const int advanceCount = static_cast<int>(result.size());
  // An early race has little time before it: fill in minutes up to the minimum.
  while (advanceCount + static_cast<int>(minutes.size()) < kMinAnnouncements &&
         static_cast<int>(minutes.size()) < post - first + 1) {
    minutes.insert(first + rng.Below(post - first));
  }
  while (advanceCount + static_cast<int>(minutes.size()) > kMaxAnnouncements) {
    auto it = minutes.begin();
    std::advance(it, 1 + rng.Below(static_cast<int>(minutes.size()) - 2));
    minutes.erase(it);
  }
  for (int m : minutes) result.push_back({card.date, m, false});
  return result;
}

}  // namespace sample
