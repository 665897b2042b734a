/*
 * Implements the totalisator arithmetic. Odds, place bounds and shared payouts are all integer
 * divisions of the pool after deduction by the backing votes, rounded down and floored at 1.0.
 * Popularity ranks then order the entries that have odds. Votes are in units of 100 yen and rates
 * are per mille, which sets the scale factors in each formula.
 */
#include "sample/OddsFromVotes.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace sample {

namespace {

int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  // Rounds toward negative infinity, so -7/2 gives -4 rather than -3; a negative profit therefore
  // lowers the odds by a whole step.
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

ReturnRates ReturnRatesOn(const Date& raceDate) {
  ReturnRates rates;
  // Races before this date pay 750 per mille on pair and wide bets; the other rates keep their
  // defaults.
  if (raceDate < Date{2014, 6, 7}) {
    rates.pair = 750;
    rates.wide = 750;
  }
  return rates;
}

int64_t OddsTenths(int64_t poolTotal, int64_t votes, int returnPermille, int64_t maxTenths) {
  if (votes <= 0) return 0;
  // odds = (rate * pool) / votes, in tenths: rate per mille * pool * 10 / 1000.
  const int64_t tenths = returnPermille * poolTotal / (100 * votes);
  return std::clamp<int64_t>(tenths, 10, maxTenths);
}

PlaceBounds PlaceOddsTenths(int64_t poolTotal, int64_t votes, std::vector<int64_t> others,
                            int placeCount, int returnPermille) {
  if (votes <= 0) return {};
  std::sort(others.begin(), others.end(), std::greater<>());
  // At most placeCount − 1 others can place alongside the horse, for example the two other horses
  // when 3 places pay.
  const size_t take = std::min(others.size(), static_cast<size_t>(placeCount - 1));
  const int64_t most =
      std::accumulate(others.begin(), others.begin() + static_cast<long>(take), int64_t{0});
  const int64_t least =
      std::accumulate(others.end() - static_cast<long>(take), others.end(), int64_t{0});
  // odds = 1 + (rate * pool - winning votes) / (placeCount * votes), in tenths.
  const auto bound = [&](int64_t otherVotes) {
    const int64_t profit = returnPermille * poolTotal - 1000 * (votes + otherVotes);
    // For example, a pool of 10000, votes 1000, others 3000, rate 800 and 3 places give a profit
    // of 8000000 − 4000000 = 4000000. Divided by 300000 that floors to 13, so the odds are 23
    // tenths.
    const int64_t tenths = 10 + FloorDiv(profit, 100 * placeCount * votes);
    return std::clamp<int64_t>(tenths, 10, kMaxWinTenths);
  };
  return {bound(most), bound(least)};
}

int64_t SharedPayout(int64_t poolTotal, int64_t votes, int64_t winningVotes, int shares,
                     int returnPermille) {
  if (votes <= 0 || shares <= 0) return 0;
  const int64_t profit = returnPermille * poolTotal - 1000 * winningVotes;
  // Yen per 100 yen, rounded down to 10 yen.
  const int64_t tens = 10 + FloorDiv(profit, 100 * shares * votes);
  // tens counts units of 10 yen, so the result is in yen and never below 100.
  return std::max<int64_t>(tens, 10) * 10;
}

std::vector<int> PopularityRanks(const std::vector<int64_t>& oddsTenths,
                                 const std::vector<int64_t>& votes) {
  std::vector<size_t> order;
  for (size_t i = 0; i < oddsTenths.size(); ++i) {
    // Entries with zero or negative odds (no votes yet, absent, cancelled) keep rank 0.
    if (oddsTenths[i] > 0) order.push_back(i);
  }
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (oddsTenths[a] != oddsTenths[b]) return oddsTenths[a] < oddsTenths[b];
    if (votes[a] != votes[b]) return votes[a] > votes[b];
    // Falling back to the index makes the order total, so no two entries share a rank.
    return a < b;
  });
  std::vector<int> ranks(oddsTenths.size(), 0);
  for (size_t r = 0; r < order.size(); ++r) ranks[order[r]] = static_cast<int>(r) + 1;
  return ranks;
}

}  // namespace sample
