/*
 * Simulates one race day. Each course's programme is built with a slot that decides which course
 * runs its main race last. Every race is then simulated from its own seed, and one announcement of
 * one race may be marked withdrawn. On WIN5 days the WIN5 is settled over the races. Each step
 * draws from a MixSeed stream keyed by the day number and labels, so a change to one course or
 * race does not shift the others.
 */
#include "sample/SampleDay.h"

#include <algorithm>
#include <numeric>

namespace sample {

SampleDay SimulateDay(const RaceDay& day, const Rosters& rosters, bool dayBeforeRaces,
                      int cancelRace, int64_t carryOver, uint64_t seed) {
  SampleDay result;
  result.day = day;
  const uint64_t dayTag = static_cast<uint64_t>(DayNumber(day.date));
  // The course that runs its main race last alternates from week to week.
  std::vector<const CourseDay*> bySlot;
  for (const CourseDay& c : day.courses) bySlot.push_back(&c);
  // In odd weeks (day number / 7) the first two courses swap slots. With three courses, the rotate
  // turns [a, b, c] into [c, a, b].
  if ((DayNumber(day.date) / 7) % 2 == 1 && bySlot.size() >= 2) std::swap(bySlot[0], bySlot[1]);
  if (bySlot.size() == 3) std::rotate(bySlot.begin(), bySlot.begin() + 2, bySlot.end());
  const int courseCount = static_cast<int>(bySlot.size());
  std::vector<std::vector<RaceCard>> programmes(day.courses.size());
  for (int slot = 0; slot < courseCount; ++slot) {
    const CourseDay& course = *bySlot[static_cast<size_t>(slot)];
    // Recovers the course's position in day.courses, so programmes stay in listed order whatever
    // slot the course has.
    const size_t index = static_cast<size_t>(&course - day.courses.data());
    Rng rng(MixSeed(seed, {Tag("programme"), dayTag, Tag(course.code)}));
    programmes[index] = BuildCourseProgram(day.date, course, slot, courseCount, rng);
  }
  for (const auto& programme : programmes) {
    for (const RaceCard& card : programme) {
      // cancelRace indexes races in the order they are appended, course by course; -1 matches
      // none.
      const bool cancel = static_cast<int>(result.races.size()) == cancelRace;
      const uint64_t raceSeed = MixSeed(
          seed, {Tag("race"), dayTag, Tag(card.course), static_cast<uint64_t>(card.raceNumber)});
      result.races.push_back(SimulateRace(card, rosters, dayBeforeRaces, cancel, raceSeed));
    }
  }
  // One announcement of the day goes out wrong and is withdrawn.
  Rng dayRng(MixSeed(seed, {Tag("withdrawn"), dayTag}));
  SimulatedRace& corrected =
      result.races[static_cast<size_t>(dayRng.Below(static_cast<int>(result.races.size())))];
  const int count = static_cast<int>(corrected.market.snapshots.size());
  if (!corrected.cancelled && count > 20) {
    corrected.withdrawnAnnouncement = dayRng.Between(count / 3, count - 5);
  }
  if (HasWinFive(day.date)) {
    Rng rng(MixSeed(seed, {Tag("win5"), dayTag}));
    WinFiveDay w = SettleWinFive(result.races, carryOver, rng);
    // The WIN5 is kept only when tickets were sold.
    if (w.ticketsSold > 0) result.winFive = w;
  }
  return result;
}

// Needs at least three races on the day; otherwise returns -1.
int CancellableRace(const SampleDay& day) {
  // Race 3 of the first listed course: never a WIN5 leg.
  return day.races.size() >= 3 ? 2 : -1;
}

std::vector<size_t> PostTimeOrder(const std::vector<SimulatedRace>& races) {
  std::vector<size_t> order(races.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // stable_sort keeps races with the same post minute in their day.races order.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return races[a].card.postMinute < races[b].card.postMinute;
  });
  return order;
}

}  // namespace sample
