#pragma once
// The texts of the results tab: one block per bet type, top to bottom, with
// three rows (result, popularity, payout) and one column per entry. The Qt
// page only places these texts.
#include <array>
#include <string>
#include <vector>

#include "export/PayoutValues.h"

namespace exporting {

extern const char kResultRowTitle[];      // "結果："
extern const char kPopularityRowTitle[];  // "人気："
extern const char kPayoutRowTitle[];      // "配当："

// The three cells of one entry; all empty when the entry holds no result.
struct PayoutCells {
  std::string result;      // horse "%2d" or the combination label
  std::string popularity;  // "%2d", wider when the number needs it
  std::string payout;      // "%8d"
};

struct PayoutBlockView {
  std::string title;  // "単勝", "複勝", "枠連", "馬連", "ﾜｲﾄﾞ", "馬単", "三連複", "三連単"
  std::vector<PayoutCells> entries;  // as many as the record has for the bet type
};

inline constexpr int kPayoutBlockCount = 8;

// Every block of the tab for one race, in display order.
std::array<PayoutBlockView, kPayoutBlockCount> PayoutViewBlocks(const PayoutValues& values);

}  // namespace exporting
