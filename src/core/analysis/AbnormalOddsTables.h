#pragma once
// The abnormal odds finder: four per-horse tables that point at moments when
// a horse's odds looked out of line. The win/place ratio tables rank each
// horse's three largest win÷place (or place÷win) ratios over the day; the
// time-difference tables set the odds of the selected time point against the
// highest and lowest odds the horse showed at every other time point.
//
// Clipboard title names, in the order of the tables:
//   kWinOverPlaceTitle       "[異常オッズ発見]-[単複比較]-[単÷複]"
//   kPlaceOverWinTitle       "[異常オッズ発見]-[単複比較]-[複÷単]"
//   kWinTimeDifferenceTitle  "[異常オッズ発見]-[時差比較]-[単勝]"
//   kPlaceTimeDifferenceTitle "[異常オッズ発見]-[時差比較]-[複勝]"
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/Grid.h"
#include "analysis/GridSort.h"

namespace race {
struct CurrentTimePoint;
struct RaceSlot;
struct SortFlags;
}  // namespace race

namespace analysis {

// In the order of the race model's abnormal-odds sort flags.
enum class AbnormalOddsKind {
  WinOverPlace = 0,
  PlaceOverWin,
  WinTimeDifference,
  PlaceTimeDifference
};
inline constexpr int kAbnormalOddsKinds = 4;

inline constexpr const char* kWinOverPlaceTitle = "[異常オッズ発見]-[単複比較]-[単÷複]";
inline constexpr const char* kPlaceOverWinTitle = "[異常オッズ発見]-[単複比較]-[複÷単]";
inline constexpr const char* kWinTimeDifferenceTitle = "[異常オッズ発見]-[時差比較]-[単勝]";
inline constexpr const char* kPlaceTimeDifferenceTitle = "[異常オッズ発見]-[時差比較]-[複勝]";

// The caption the window shows before the selected time above the
// time-difference tables.
inline constexpr const char* kSelectedTimeCaption = "選択時刻";

struct AbnormalOddsInfo {
  AbnormalOddsKind kind;
  const char* controlName;  // "StringGrid27"
  const char* subPage;      // "単複比較"
  const char* caption;      // inner page, "単÷複"
  const char* title;        // clipboard title name
};
const AbnormalOddsInfo& InfoOf(AbnormalOddsKind kind);

enum AbnormalOddsColumn {
  kAbnormalBracket = 0,
  kAbnormalHorse,
  kAbnormalName,
  kAbnormalSexAge,
  kAbnormalWeight,
  kAbnormalJockey,
  kAbnormalFirstData,  // columns 6-17: three ratio ranks, or the time differences
  kAbnormalFinish = 18,
  kAbnormalPopularity,
  kAbnormalFinalOdds,
  kAbnormalOddsColumns
};

// An empty table (header row only) with its header texts, widths and style.
Table NewAbnormalOddsTable(AbnormalOddsKind kind);
StyleRule AbnormalOddsStyle(AbnormalOddsKind kind);

// Header clicks: 1, 9, 13, 17, 18 and 19; also 16 in the time-difference
// tables.
const HeaderSort& AbnormalOddsSort(AbnormalOddsKind kind);

// w ÷ p (raw tenths) cut, not rounded, to two decimals, right-aligned in
// seven characters: 3.1299... gives "   3.12".
std::string CutRatioText(int numerator, int denominator);

// Rows of horses 1..runners in horse order with the entry columns 0-5 and
// the result columns 18-20; columns 6-17 are emptied. Resizes to
// runners + 1 rows.
void WriteAbnormalOddsRaceCardColumns(Grid& grid, const race::RaceSlot& slot, int runners);

// Columns 6-17 of the two ratio tables from every win/place/bracket snapshot.
// Each horse is found by its number in column 1.
void WriteWinPlaceRatioColumns(Grid& winOverPlace, Grid& placeOverWin,
                               const std::vector<std::string>& o1Lines, int runners);

// Columns 6-17 of the two time-difference tables for the selected time point
// (`point`, announced at `selectedStamp` "MMDDhhmm"), against every other
// snapshot. Each horse is found by its number in column 1, so sorted rows
// keep their places.
void WriteTimeDifferenceColumns(Grid& win, Grid& place, const std::vector<std::string>& o1Lines,
                                std::string_view selectedStamp, const race::CurrentTimePoint& point,
                                int runners);

// The four tables and the selected time shown above the time-difference
// tables.
struct AbnormalOddsTables {
  AbnormalOddsTables();

  std::array<Table, kAbnormalOddsKinds> tables;
  std::string selectedTime;  // the time list item, "05/29 15:20"; empty before a time point

  Table& operator[](AbnormalOddsKind kind) { return tables[static_cast<int>(kind)]; }
  const Table& operator[](AbnormalOddsKind kind) const { return tables[static_cast<int>(kind)]; }
  static const char* ControlName(AbnormalOddsKind kind) { return InfoOf(kind).controlName; }

  // Every data row goes, the header row stays; the caption time is emptied.
  void Clear();

  // A header click, with the race model's direction flags. False when the
  // column does not sort.
  bool ClickHeader(race::SortFlags& flags, AbnormalOddsKind kind, int column);
};

}  // namespace analysis
