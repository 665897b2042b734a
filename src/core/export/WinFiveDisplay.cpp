/*
 * Fills the WIN5 view's labels and its two grids from the catalogue's WIN5 record, plus the payout
 * record of the slot holding each leg's race. FillWinFiveDisplay first clears both grids' body
 * rows. It then refills the payout grid with the paid combinations and writes one race row per
 * leg, where the grid row number equals the leg. The selected race's leg comes from the slot's
 * stored winFiveLeg, the value MarkLegs writes. The race rows, by contrast, find their slot again
 * through SlotOfLeg.
 */
#include "export/WinFiveDisplay.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "export/WinFiveRecord.h"
#include "export/WinFiveTables.h"
#include "keiba/CodeTables.h"
#include "keiba/NumberFormat.h"
#include "keiba/RecordField.h"
#include "race/DayCatalogue.h"

namespace exporting {

const char kWinFiveTicketsSoldCaption[] = "WIN5発売票数";
const char kWinFiveLegCaption[] = "WIN5ﾚｰｽ順";
const char kWinFiveLegTicketsCaption[] = "当ﾚｰｽ有効票数";
const char kCarryOverStartCaption[] = "WIN5初期ｷｬﾘｰｵｰﾊﾞｰ";
const char kCarryOverLeftCaption[] = "WIN5ｷｬﾘｰｵｰﾊﾞｰ残高";
const char kRefundCaption[] = "返還";
const char kNotEstablishedCaption[] = "不成立";
const char kNoWinnerCaption[] = "的中無";
const char kFlagSetText[] = "有";
const char kWinFiveRaceGridTitle[] = "WIN5進捗状況";
const char kWinFivePayoutGridTitle[] = "WIN5払戻状況";

namespace {

using KeibaFunc::LeadingIntegerWide;
using KeibaFunc::RightAlignNumber;
using winfive::FieldOf;

// Only exactly "1" counts as set; "0", a blank or a missing field gives an empty label.
std::string Flag(std::string_view wf, winfive::Field field) {
  return FieldOf(wf, field) == "1" ? kFlagSetText : "";
}

// " 3- 5-12- 1- 7": the five horse numbers of a 10-digit combination field.
std::string CombinationText(std::string_view digits) {
  std::string text;
  // Horse i starts at digit 1 + 2 * i, so the third horse of "0305120107" is read at digit 5,
  // giving "12".
  for (int i = 0; i < winfive::kLegs; ++i) {
    if (i > 0) text += '-';
    text += RightAlignNumber(KeibaFunc::FieldAt(digits, 1 + 2 * i, 2));
  }
  return text;
}

// Course, race and valid-ticket cells are filled even when no loaded slot holds the leg; the
// winner cells are filled only when one does.
void FillRaceRow(const race::DayCatalogue& catalogue, int leg, analysis::Grid& grid) {
  const std::string_view wf = catalogue.winFiveRecord;
  grid.SetCell(leg, kLegCol, std::to_string(leg));
  grid.SetCell(leg, kCourseCol, KeibaFunc::CourseName(FieldOf(wf, winfive::LegCourse(leg)), 2));
  grid.SetCell(leg, kRaceCol, RightAlignNumber(FieldOf(wf, winfive::LegRaceNumber(leg))));
  grid.SetCell(leg, kValidTicketsCol, RightAlignNumber(FieldOf(wf, winfive::ValidAfterLeg(leg))));
  const int slot = winfive::SlotOfLeg(catalogue, leg);
  if (slot < 0) return;
  const std::string_view hr = catalogue.slots[static_cast<size_t>(slot)].hr;
  // Every win entry with a payout: a dead heat fills the second and third winner.
  for (int e = 1; e <= winfive::kWinEntries; ++e) {
    const std::string_view payout = FieldOf(hr, winfive::WinPayout(e));
    // An entry with no positive payout is skipped. Its cells stay as FillWinFiveDisplay cleared
    // them, so no winner from the previous fill remains.
    if (LeadingIntegerWide(payout) <= 0) continue;
    grid.SetCell(leg, WinnerHorseCol(e), RightAlignNumber(FieldOf(hr, winfive::WinHorse(e))));
    grid.SetCell(leg, WinnerPopularityCol(e),
                 RightAlignNumber(FieldOf(hr, winfive::WinPopularity(e))));
    grid.SetCell(leg, WinnerPayoutCol(e), RightAlignNumber(payout));
  }
}

void FillPayoutRows(std::string_view wf, analysis::Table& table) {
  std::vector<int> paid;
  // Combination indices with a positive payout are gathered in record order. Paid combinations 4
  // and 9 fill rows 1 and 2, with a row count of 3 including the header.
  for (int j = 1; j <= winfive::kCombinations; ++j) {
    if (LeadingIntegerWide(FieldOf(wf, winfive::CombinationPayout(j))) > 0) paid.push_back(j);
  }
  // Without a winner the grid keeps one empty body row.
  table.grid.SetRowCount(1 + std::max<int>(1, static_cast<int>(paid.size())));
  for (size_t r = 0; r < paid.size(); ++r) {
    const int row = static_cast<int>(r) + 1, j = paid[r];
    table.grid.SetCell(row, 0, CombinationText(FieldOf(wf, winfive::Combination(j))));
    table.grid.SetCell(row, 1, RightAlignNumber(FieldOf(wf, winfive::CombinationPayout(j))));
    table.grid.SetCell(row, 2, RightAlignNumber(FieldOf(wf, winfive::CombinationTickets(j))));
  }
}

}  // namespace

WinFiveDisplay::WinFiveDisplay()
    : races(EmptyWinFiveRaceTable()), payouts(EmptyWinFivePayoutTable()) {}

void FillWinFiveDisplay(const race::DayCatalogue& catalogue, int selectedRace,
                        WinFiveDisplay& display) {
  const std::string_view wf = catalogue.winFiveRecord;
  display.ticketsSold = RightAlignNumber(FieldOf(wf, winfive::kTicketsSold));
  display.carryOverStart = RightAlignNumber(FieldOf(wf, winfive::kCarryOverStart));
  display.carryOverLeft = RightAlignNumber(FieldOf(wf, winfive::kCarryOverLeft));
  display.refund = Flag(wf, winfive::kRefundFlag);
  display.notEstablished = Flag(wf, winfive::kNotEstablishedFlag);
  display.noWinner = Flag(wf, winfive::kNoWinnerFlag);

  // Row 0 holds the headers and is kept; every body cell of the previous fill is dropped.
  display.races.grid.ClearRowsFrom(1);
  display.payouts.grid.ClearRowsFrom(1);
  FillPayoutRows(wf, display.payouts);

  display.leg.clear();
  display.legTickets.clear();
  // The index is range-checked before it is used; -1 means no race is selected and leaves both leg
  // labels empty.
  if (selectedRace >= 0 && selectedRace < race::kSlotCount) {
    const int leg = catalogue.slots[static_cast<size_t>(selectedRace)].winFiveLeg;
    // A leg of 0 means the race is no WIN5 leg.
    if (leg > 0 && leg <= winfive::kLegs) {
      display.leg = std::to_string(leg);
      display.legTickets = RightAlignNumber(FieldOf(wf, winfive::ValidAfterLeg(leg)));
    }
  }

  for (int leg = 1; leg <= winfive::kLegs; ++leg) FillRaceRow(catalogue, leg, display.races.grid);
}

}  // namespace exporting
