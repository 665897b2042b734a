/*
 * Builds the four abnormal odds tables: a header row of entry, data and result columns with their
 * widths, a style rule and the sortable columns for each kind. The entry heads fill columns 0-5,
 * the twelve data heads fill 6-17, and the three result heads follow from kAbnormalFinish.
 * AbnormalOddsTables owns one Table per kind, indexed by the kind's enum value, and clears or
 * sorts them in place.
 */
#include "analysis/AbnormalOddsTables.h"

#include "analysis/CellText.h"
#include "race/RaceModel.h"

namespace analysis {
namespace {

// InfoOf indexes this array by the enum value, so the entries must stay in the enum's order.
constexpr std::array<AbnormalOddsInfo, kAbnormalOddsKinds> kInfos = {{
    {AbnormalOddsKind::WinOverPlace, "StringGrid27", "単複比較", "単÷複", kWinOverPlaceTitle},
    {AbnormalOddsKind::PlaceOverWin, "StringGrid28", "単複比較", "複÷単", kPlaceOverWinTitle},
    {AbnormalOddsKind::WinTimeDifference, "StringGrid29", "時差比較", "単勝",
     kWinTimeDifferenceTitle},
    {AbnormalOddsKind::PlaceTimeDifference, "StringGrid30", "時差比較", "複勝",
     kPlaceTimeDifferenceTitle},
}};

constexpr int kDataColumns = kAbnormalFinish - kAbnormalFirstData;  // 12

constexpr std::array<const char*, kDataColumns> kWinOverPlaceHeads = {
    "時刻1",   "単ｵｯｽﾞ1", "複ｵｯｽﾞ1", "単÷複1",  "時刻2",   "単ｵｯｽﾞ2",
    "複ｵｯｽﾞ2", "単÷複2",  "時刻3",   "単ｵｯｽﾞ3", "複ｵｯｽﾞ3", "単÷複3"};
constexpr std::array<const char*, kDataColumns> kPlaceOverWinHeads = {
    "時刻1",   "複ｵｯｽﾞ1", "単ｵｯｽﾞ1", "複÷単1",  "時刻2",   "複ｵｯｽﾞ2",
    "単ｵｯｽﾞ2", "複÷単2",  "時刻3",   "複ｵｯｽﾞ3", "単ｵｯｽﾞ3", "複÷単3"};
constexpr std::array<const char*, kDataColumns> kTimeDifferenceHeads = {
    "Max時",  "Maxｵｽﾞ", "選ｵｯｽﾞ", "Max/選", "Min時",   "Minｵｽﾞ",
    "選ｵｯｽﾞ", "Min/選", "Maxｵｽﾞ", "Minｵｽﾞ", "Max/Min", "Max-Min"};

// Both time-difference kinds share one set of heads; only their titles and widths differ.
const std::array<const char*, kDataColumns>& DataHeads(AbnormalOddsKind kind) {
  switch (kind) {
    case AbnormalOddsKind::WinOverPlace:
      return kWinOverPlaceHeads;
    case AbnormalOddsKind::PlaceOverWin:
      return kPlaceOverWinHeads;
    default:
      return kTimeDifferenceHeads;
  }
}

struct ColumnHead {
  const char* text;
  int width;
};
constexpr std::array<ColumnHead, kAbnormalFirstData> kEntryHeads = {
    {{"枠", 20}, {"馬", 20}, {"馬名", 130}, {"性齢", 35}, {"斤量", 35}, {"騎手", 60}}};
constexpr std::array<ColumnHead, 3> kResultHeads = {{{"着", 20}, {"人", 20}, {"確ｵｯｽﾞ", 45}}};

constexpr int kDataWidth = 50;
constexpr int kWideRatioWidth = 55;

// The wider ratio columns of 28 and 29 (not 27 and 30) are the layout the
// users know; kept as they were.
int DataWidth(AbnormalOddsKind kind, int col) {
  const bool wide =
      kind == AbnormalOddsKind::PlaceOverWin || kind == AbnormalOddsKind::WinTimeDifference;
  const bool ratio = col == 9 || col == 13 || col == 17;
  return wide && ratio ? kWideRatioWidth : kDataWidth;
}

}  // namespace

const AbnormalOddsInfo& InfoOf(AbnormalOddsKind kind) { return kInfos[static_cast<int>(kind)]; }

Table NewAbnormalOddsTable(AbnormalOddsKind kind) {
  Table table;
  // The grid starts with only the header row. WriteAbnormalOddsRaceCardColumns later adds one row
  // per runner.
  table.grid = Grid(1, kAbnormalOddsColumns);
  table.grid.fixedRows = 1;
  table.grid.fixedCols = 1;
  table.layout.columnWidths.resize(kAbnormalOddsColumns);
  for (int c = 0; c < kAbnormalFirstData; ++c) {
    table.grid.SetCell(0, c, kEntryHeads[c].text);
    table.layout.columnWidths[c] = kEntryHeads[c].width;
  }
  const auto& heads = DataHeads(kind);
  for (int i = 0; i < kDataColumns; ++i) {
    const int c = kAbnormalFirstData + i;
    table.grid.SetCell(0, c, heads[i]);
    table.layout.columnWidths[c] = DataWidth(kind, c);
  }
  for (int i = 0; i < 3; ++i) {
    table.grid.SetCell(0, kAbnormalFinish + i, kResultHeads[i].text);
    table.layout.columnWidths[kAbnormalFinish + i] = kResultHeads[i].width;
  }
  table.style = AbnormalOddsStyle(kind);
  return table;
}

// Both lists sort by horse number, the ratio columns 9, 13 and 17, finish and popularity; the
// time-difference tables can also sort by column 16, the high/low ratio.
const HeaderSort& AbnormalOddsSort(AbnormalOddsKind kind) {
  static const HeaderSort kRatioSort{
      {kAbnormalHorse, 9, 13, 17, kAbnormalFinish, kAbnormalPopularity}};
  static const HeaderSort kTimeDifferenceSort{
      {kAbnormalHorse, 9, 13, 16, 17, kAbnormalFinish, kAbnormalPopularity}};
  const bool ratio =
      kind == AbnormalOddsKind::WinOverPlace || kind == AbnormalOddsKind::PlaceOverWin;
  return ratio ? kRatioSort : kTimeDifferenceSort;
}

// A negative numerator is refused, which keeps the remainder non-negative so the two digits are
// always '0' to '9'.
std::string CutRatioText(int numerator, int denominator) {
  if (numerator < 0 || denominator <= 0) return {};
  // Integer division of the raw tenths cuts exactly; cutting a text rounded
  // to five decimals would turn 3.129995 into "3.13".
  const long long hundredths = 100LL * numerator / denominator;
  const long long cents = hundredths % 100;
  return IntText(hundredths / 100, 4) + "." + static_cast<char>('0' + cents / 10) +
         static_cast<char>('0' + cents % 10);
}

AbnormalOddsTables::AbnormalOddsTables() {
  for (int k = 0; k < kAbnormalOddsKinds; ++k) {
    tables[k] = NewAbnormalOddsTable(static_cast<AbnormalOddsKind>(k));
  }
}

// Row 0 keeps its head texts; only the data rows and the selected time are dropped.
void AbnormalOddsTables::Clear() {
  for (Table& table : tables) {
    table.grid.ClearRowsFrom(1);
    table.grid.SetRowCount(1);
  }
  selectedTime.clear();
}

// Each kind has its own entry in flags.abnormalOdds, so sorting one table leaves the sort order of
// the others alone.
bool AbnormalOddsTables::ClickHeader(race::SortFlags& flags, AbnormalOddsKind kind, int column) {
  const int k = static_cast<int>(kind);
  return AbnormalOddsSort(kind).Click(tables[k].grid, flags.abnormalOdds[k], column);
}

}  // namespace analysis
