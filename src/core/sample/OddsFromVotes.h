#pragma once
// Odds from votes, as the totalisator computes them: the pool after the
// organiser's deduction is paid out over the winning votes, odds are written in
// tenths, rounded down, and never below 1.0. Votes are in units of 100 yen.
#include <cstdint>
#include <vector>

#include "sample/CivilDate.h"

namespace sample {

// Return rates in per mille of the pool.
struct ReturnRates {
  int win = 800;   // win and place
  int pair = 775;  // bracket quinella and quinella: 775 from 2014-06-07, 750 before
  int wide = 775;
  int exacta = 750;
  int trio = 750;
  int trifecta = 725;
};
ReturnRates ReturnRatesOn(const Date& raceDate);

// Largest odds each field width can hold, in tenths.
constexpr int64_t kMaxWinTenths = 9999;
constexpr int64_t kMaxBracketTenths = 99999;
constexpr int64_t kMaxQuinellaTenths = 999999;

// Odds in tenths of one outcome: 0 when nobody has voted for it yet.
int64_t OddsTenths(int64_t poolTotal, int64_t votes, int returnPermille, int64_t maxTenths);

// Place odds bounds of one horse: the pool is shared by `placeCount` winners;
// the lower bound assumes the most backed other horses place with it, the
// upper bound the least backed. `others` are the votes of the other runners.
struct PlaceBounds {
  int64_t low = 0, high = 0;
};
PlaceBounds PlaceOddsTenths(int64_t poolTotal, int64_t votes, std::vector<int64_t> others,
                            int placeCount, int returnPermille);

// The payout in yen per 100-yen ticket of a winning outcome that shares the
// pool with others: `winningVotes` is the sum of all winning votes (refunded
// first), the profit is split in `shares` equal parts. Never below 100 yen.
int64_t SharedPayout(int64_t poolTotal, int64_t votes, int64_t winningVotes, int shares,
                     int returnPermille);

// Popularity ranks 1..M of the entries with odds > 0, ordered by odds and, for
// equal odds, by more votes first, then by entry order; 0 for the others.
std::vector<int> PopularityRanks(const std::vector<int64_t>& oddsTenths,
                                 const std::vector<int64_t>& votes);

}  // namespace sample
