#pragma once
// The payouts of a run race, per bet type, in yen per 100-yen ticket. Win,
// place, bracket quinella and quinella are paid from the pools at post time,
// so they agree with the final odds; the bet types the odds records do not
// carry are priced from the market's final view of the race (Harville).
#include <cstdint>
#include <vector>

#include "sample/MarketModel.h"
#include "sample/OddsBoard.h"
#include "sample/RaceResult.h"

namespace sample {

struct PayoutEntry {
  std::vector<int> numbers;  // horses, or brackets for bracket quinella, in the order paid
  int64_t yen = 0;
  int popularity = 0;
};

struct Payouts {
  std::vector<PayoutEntry> win, place, bracket, quinella, wide, exacta, trio, trifecta;
};

Payouts ComputePayouts(int runners, const Snapshot& atPost, const OddsBoard& board,
                       const RaceResult& result, const std::vector<double>& finalOpinion,
                       const ReturnRates& rates);

}  // namespace sample
