/*
 * SimulateRace derives one race's whole life from a seed. Runners, forecast, announcement times,
 * scratches and market snapshots come first, then the final board, and, unless the race is
 * cancelled, the result and payouts. A single Rng feeds every step in this fixed order, so
 * inserting a draw shifts all later ones.
 */
#include "sample/RaceSimulation.h"

#include <algorithm>

namespace sample {

namespace {

// Fields under 7 get no scratches. A before-sale scratch comes 3% of the time. A later scratch
// comes 1.2% of the time, only when there are more than ten race-day announcements. It falls 20 to
// 90% through them but no later than the third-last, and moves to the next horse number rather
// than repeat the first.
std::vector<Scratch> DrawScratches(const RaceCard& card, int announcements, int firstRaceDay,
                                   Rng& rng) {
  std::vector<Scratch> scratches;
  if (card.runners < 7) return scratches;
  if (rng.Chance(0.03)) scratches.push_back({rng.Between(1, card.runners), true, 0});
  if (rng.Chance(0.012) && announcements - firstRaceDay > 10) {
    int horse = rng.Between(1, card.runners);
    if (!scratches.empty() && scratches[0].horse == horse) horse = horse % card.runners + 1;
    const int span = announcements - firstRaceDay;
    const int at = firstRaceDay + static_cast<int>(span * rng.Uniform(0.2, 0.9));
    scratches.push_back({horse, false, std::min(at, announcements - 2)});
  }
  return scratches;
}

}  // namespace

SimulatedRace SimulateRace(const RaceCard& card, const Rosters& rosters, bool dayBeforeRaces,
                           bool cancel, uint64_t seed) {
  Rng rng(seed);
  SimulatedRace race;
  race.card = card;
  race.rates = ReturnRatesOn(card.date);
  race.runners = BuildRunners(card, rosters, rng);
  race.mining = ForecastRace(card, race.runners, rng);
  std::vector<Announcement> times = AnnouncementTimes(card, dayBeforeRaces, rng);
  int firstRaceDay = 0;
  // Counts the leading advance-sale announcements, giving the index of the first race-day one.
  while (firstRaceDay < static_cast<int>(times.size()) && times[firstRaceDay].advance)
    ++firstRaceDay;
  race.scratches = DrawScratches(card, static_cast<int>(times.size()), firstRaceDay, rng);
  race.market = SimulateMarket(card, race.runners, times, race.scratches, rng);
  race.releaseDelaySeconds = rng.Between(7 * 60, 13 * 60);
  if (cancel) {
    // Called off about half an hour before post time: the announcements stop there.
    race.cancelled = true;
    auto& snaps = race.market.snapshots;
    // Drops race-day snapshots later than 30 minutes before post. At least one snapshot always
    // remains, and it becomes the post-time snapshot.
    while (snaps.size() > 1 && !snaps.back().when.advance &&
           snaps.back().when.minute > card.postMinute - 30) {
      snaps.pop_back();
    }
  }
  const Snapshot& atPost = race.market.snapshots.back();
  race.finalBoard = ComputeBoard(atPost, card.runners, race.market.bracketSold, race.rates);
  // A cancelled race keeps a default result and empty payouts.
  if (!race.cancelled) {
    race.result = RunRace(card, race.runners, atPost, rng);
    race.payouts = ComputePayouts(card.runners, atPost, race.finalBoard, race.result,
                                  race.market.finalOpinion, race.rates);
  }
  return race;
}

int Starters(const SimulatedRace& race) { return race.finalBoard.starters; }

}  // namespace sample
