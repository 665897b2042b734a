#pragma once
// What the WIN5 view shows: the status-panel values, the WIN5 tab's
// carry-over and flag labels and its two grids, all made from the day's WIN5
// record and the payout records of the leg races.
#include <string>

#include "analysis/Grid.h"

namespace race {
class DayCatalogue;
}

namespace exporting {

// Captions of the labels.
extern const char kWinFiveTicketsSoldCaption[];  // "WIN5発売票数"
extern const char kWinFiveLegCaption[];          // "WIN5ﾚｰｽ順"
extern const char kWinFiveLegTicketsCaption[];   // "当ﾚｰｽ有効票数"
extern const char kCarryOverStartCaption[];      // "WIN5初期ｷｬﾘｰｵｰﾊﾞｰ"
extern const char kCarryOverLeftCaption[];       // "WIN5ｷｬﾘｰｵｰﾊﾞｰ残高"
extern const char kRefundCaption[];              // "返還"
extern const char kNotEstablishedCaption[];      // "不成立"
extern const char kNoWinnerCaption[];            // "的中無"
extern const char kFlagSetText[];                // "有"
extern const char kWinFiveRaceGridTitle[];       // "WIN5進捗状況"
extern const char kWinFivePayoutGridTitle[];     // "WIN5払戻状況"

struct WinFiveDisplay {
  WinFiveDisplay();  // both grids empty with their headers, every label empty

  // Status panel.
  std::string ticketsSold;  // 11 characters, blanks for none
  std::string leg;          // the selected race's leg "1".."5", or empty
  std::string legTickets;   // tickets alive after that leg (11 characters), or empty

  // WIN5 tab.
  std::string carryOverStart;  // yen, 15 characters, blanks for none
  std::string carryOverLeft;
  std::string refund;  // "有" when the flag is set, otherwise empty
  std::string notEstablished;
  std::string noWinner;
  analysis::Table races;    // rows 1..5: legs 1..5
  analysis::Table payouts;  // one row per winning combination (at least one row)
};

// Rebuilds every value from the catalogue's WIN5 record and the slots' leg
// numbers and payout records; `selectedRace` is the race list index shown
// (-1: none).
void FillWinFiveDisplay(const race::DayCatalogue& catalogue, int selectedRace,
                        WinFiveDisplay& display);

}  // namespace exporting
