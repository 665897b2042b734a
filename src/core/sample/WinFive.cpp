/*
 * Simulates the settlement of one WIN5 day. The legs are the five latest-starting uncancelled
 * races numbered 9 to 11, and sales are drawn at random, scaled by the last leg's sales scale. The
 * ticket count is then thinned leg by leg by the share of tickets that backed a winner. The 70 %
 * pool plus the carry-over is split among every winning combination; a day with no surviving
 * ticket carries the whole pool. HasWinFive decides whether a day sells WIN5 at all, and WfRecord
 * writes the result.
 */
#include "sample/WinFive.h"

#include <algorithm>
#include <cmath>

namespace sample {

namespace {

// What the cap holds back never enters `paid`, so it stays in `pool - paid` and can become
// carryOverLeft.
constexpr int64_t kPayoutCap = 600000000;  // yen per ticket; the rest is carried over

// Share of the tickets that picked one of the leg's winners.
double WinnerShare(const SimulatedRace& race) {
  // Tickets are assumed to follow finalOpinion raised to 0.9, which flattens the favourites a
  // little: opinions 0.5 and 0.1 weigh about 0.536 and 0.126, a ratio of 4.3 rather than 5.
  double share = 0.0;
  for (int h : HorsesAt(race.result, 1)) {
    share += std::pow(race.market.finalOpinion[static_cast<size_t>(h)], 0.9);
  }
  double all = 0.0;
  // Index 0 is skipped because horses are indexed by their number from 1.
  for (size_t h = 1; h < race.market.finalOpinion.size(); ++h) {
    all += std::pow(race.market.finalOpinion[h], 0.9);
  }
  // In a dead heat HorsesAt returns several first-place horses, and each one adds to `share`.
  return all > 0.0 ? share / all : 0.0;
}

}  // namespace

// The day must be weekday 0 and not earlier than kWinFiveStart; the start day itself qualifies.
bool HasWinFive(const Date& date) { return Weekday(date) == 0 && !(date < kWinFiveStart); }

WinFiveDay SettleWinFive(const std::vector<SimulatedRace>& races, int64_t carryOverStart,
                         Rng& rng) {
  WinFiveDay day;
  std::vector<int> candidates;
  for (size_t i = 0; i < races.size(); ++i) {
    const int r = races[i].card.raceNumber;
    if (r >= 9 && r <= 11 && !races[i].cancelled) candidates.push_back(static_cast<int>(i));
  }
  // After this sort by post time, the last five candidates are the latest-starting races.
  std::sort(candidates.begin(), candidates.end(), [&](int a, int b) {
    return races[static_cast<size_t>(a)].card.postMinute <
           races[static_cast<size_t>(b)].card.postMinute;
  });
  // With fewer than five candidates the day stays empty: no sales, no winners, and every leg index
  // is 0.
  if (candidates.size() < 5) return day;
  std::copy(candidates.end() - 5, candidates.end(), day.legs.begin());

  const double scale = races[static_cast<size_t>(day.legs[4])].card.salesScale;
  // For example, a sales scale of 10 gives a factor of 1.6, so 6.4 to 11.2 million tickets are
  // sold. The factor stops at 3 once the scale reaches 24.
  day.ticketsSold =
      static_cast<int64_t>(rng.Uniform(4.0e6, 7.0e6) * std::min(3.0, 0.6 + 0.1 * scale));
  day.carryOverStart = carryOverStart;
  double alive = static_cast<double>(day.ticketsSold);
  int64_t previous = day.ticketsSold;
  for (size_t i = 0; i < 5; ++i) {
    alive *= WinnerShare(races[static_cast<size_t>(day.legs[i])]);
    // Taking the minimum with the previous count keeps the counts non-increasing even after
    // rounding.
    day.validAfter[i] = std::min(previous, static_cast<int64_t>(std::llround(alive)));
    previous = day.validAfter[i];
  }
  // Each ticket costs 100 yen. For example, 5,000,000 tickets make 500,000,000 yen of sales, so
  // the pool is 350,000,000 yen plus the carry-over.
  const int64_t pool = day.ticketsSold * 100 * 70 / 100 + carryOverStart;  // 70 % returned
  if (day.validAfter[4] == 0) {
    day.noWinner = true;
    day.carryOverLeft = pool;
    return day;
  }
  // Winning combinations: every choice of one winner per leg (dead heats give more).
  std::vector<std::array<int, 5>> combos(1);
  std::vector<double> weights(1, 1.0);
  // This builds the Cartesian product of the first-place horses of the five legs. One dead heat
  // gives two combinations. Each combination is weighted by the product of its horses' raw
  // finalOpinion values, without the 0.9 exponent.
  for (size_t i = 0; i < 5; ++i) {
    const SimulatedRace& race = races[static_cast<size_t>(day.legs[i])];
    std::vector<std::array<int, 5>> next;
    std::vector<double> nextWeights;
    for (size_t c = 0; c < combos.size(); ++c) {
      for (int h : HorsesAt(race.result, 1)) {
        auto combo = combos[c];
        combo[i] = h;
        next.push_back(combo);
        nextWeights.push_back(weights[c] * race.market.finalOpinion[static_cast<size_t>(h)]);
      }
    }
    combos = next;
    weights = nextWeights;
  }
  double weightSum = 0.0;
  for (double w : weights) weightSum += w;
  int64_t paid = 0;
  int64_t ticketsLeft = day.validAfter[4];
  for (size_t c = 0; c < combos.size(); ++c) {
    WinFiveWinner w;
    w.horses = combos[c];
    // Tickets go to each combination in proportion to its weight, at least 1 each. The last
    // combination takes whatever remains, so the counts sum to validAfter[4].
    w.tickets =
        c + 1 == combos.size()
            ? ticketsLeft
            : std::max<int64_t>(1, std::llround(day.validAfter[4] * weights[c] / weightSum));
    // One ticket is held back for each later combination, so none of them starts with nothing.
    w.tickets = std::min(w.tickets, ticketsLeft - static_cast<int64_t>(combos.size() - c - 1));
    ticketsLeft -= w.tickets;
    if (w.tickets <= 0) continue;
    // The pool is shared equally among the combinations, whatever their ticket counts, and each
    // payout is rounded down to 10 yen. For example, a pool of 350,000,000 yen with one
    // combination and 1,234 tickets pays 283,630 yen per ticket.
    const int64_t share = pool / static_cast<int64_t>(combos.size());
    w.payout = std::min(kPayoutCap, share / w.tickets / 10 * 10);
    paid += w.payout * w.tickets;
    day.winners.push_back(w);
  }
  // What is left carries over only when it exceeds 1 % of the pool. For example, pool 350,000,000
  // and paid 349,000,000 leave 1,000,000, which is under 3,500,000, so the carry-over is 0.
  day.carryOverLeft = std::max<int64_t>(0, pool - paid) > pool / 100 ? pool - paid : 0;
  return day;
}

}  // namespace sample
