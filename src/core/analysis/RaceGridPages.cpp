/*
 * Builds, once, the list of every grid page of the loaded race, and maps each page to its table in
 * RaceGrids, to header sorting and to its clipboard text. A page's kind picks the member of
 * RaceGrids. Its index holds the int value of a SeriesTable, ThreeSeriesKind, AbnormalOddsKind or
 * GapKind, which each function casts back by kind. The list lives in a function-local static, so
 * the pointers FindGridPage returns stay valid for the whole run. PageClipboardText builds a title
 * from the page's table name, the header strip's titles and lines chosen by kind, then joins it
 * with the whole grid that TableOf gives.
 */
#include "analysis/RaceGridPages.h"

#include "analysis/RaceCard.h"
#include "export/ClipboardText.h"
#include "race/RaceModel.h"

namespace analysis {
namespace {

using Kind = GridPage::Kind;

// One time-series page: page is the half-width caption that goes into the path, name is the
// full-width form that goes into the copy's table name, and bet is the bet-type caption that both
// end with.
struct SeriesPage {
  const char* page;
  const char* name;
  const char* bet;
  SeriesTable table;
};

// Time-series pages: caption path pieces, the copy's name pieces, the table.
constexpr SeriesPage kSeriesPages[] = {
    {"時系列ｵｯｽﾞ表", "時系列オッズ表", "単勝", SeriesTable::WinOdds},
    {"時系列ｵｯｽﾞ表", "時系列オッズ表", "複勝", SeriesTable::PlaceOdds},
    {"時系列ｵｯｽﾞ表", "時系列オッズ表", "枠連", SeriesTable::BracketOdds},
    {"時系列ｵｯｽﾞ表", "時系列オッズ表", "馬連", SeriesTable::QuinellaOdds},
    {"時系列人気表", "時系列人気表", "単勝", SeriesTable::WinRank},
    {"時系列人気表", "時系列人気表", "複勝", SeriesTable::PlaceRank},
    {"時系列人気表", "時系列人気表", "枠連", SeriesTable::BracketRank},
    {"時系列人気表", "時系列人気表", "馬連", SeriesTable::QuinellaRank},
    {"時系列得票表", "時系列得票表", "単勝", SeriesTable::WinShare},
    {"時系列得票表", "時系列得票表", "複勝", SeriesTable::PlaceShare},
    {"時系列得票表", "時系列得票表", "枠連", SeriesTable::BracketShare},
    {"時系列得票表", "時系列得票表", "馬連", SeriesTable::QuinellaShare},
    {"時系列売上表", "時系列売上表", "単勝/累積売上", SeriesTable::WinSales},
    {"時系列売上表", "時系列売上表", "単勝/時間帯売上", SeriesTable::WinIntervalSales},
    {"時系列売上表", "時系列売上表", "馬連/累積売上", SeriesTable::QuinellaSales},
    {"時系列売上表", "時系列売上表", "馬連/時間帯売上", SeriesTable::QuinellaIntervalSales},
};

// "単勝/累積売上" as the copy names it: "[単勝]-[累積売上]".
std::string BracketedPieces(std::string_view path) {
  // Each byte other than '/' is copied as it is, so "複勝" gives "[複勝]" and a path with no slash
  // gives a single bracket.
  std::string out = "[";
  for (char c : path) {
    if (c == '/') {
      out += "]-[";
    } else {
      out += c;
    }
  }
  return out + "]";
}

// The push order is the order of the copy command's table list: race card, three-series, abnormal
// odds, bet types, gaps, matrix, time series, then the page the copy skips.
std::vector<GridPage> BuildPages() {
  std::vector<GridPage> pages;
  pages.push_back({"出馬表", "[出馬表]", "StringGrid2", Kind::RaceCard, 0});
  for (int k = 0; k < kThreeSeriesKinds; ++k) {
    const ThreeSeriesInfo& info = InfoOf(static_cast<ThreeSeriesKind>(k));
    pages.push_back({std::string("３系列オッズ表/") + info.caption,
                     std::string("[３系列オッズ表]-[") + info.caption + "]", info.controlName,
                     Kind::ThreeSeries, k});
  }
  // Abnormal-odds paths have three captions (outer page, sub-page and table), and the table name
  // is the info's own title.
  for (int k = 0; k < kAbnormalOddsKinds; ++k) {
    const AbnormalOddsInfo& info = InfoOf(static_cast<AbnormalOddsKind>(k));
    pages.push_back({std::string("異常オッズ発見/") + info.subPage + "/" + info.caption, info.title,
                     info.controlName, Kind::AbnormalOdds, k});
  }
  pages.push_back({"券種別オッズ比較", kBetTypeComparisonClipTitle, kBetTypeComparisonControl,
                   Kind::BetTypeComparison, 0});
  for (int k = 0; k < kGapKinds; ++k) {
    const GapInfo& info = InfoOf(static_cast<GapKind>(k));
    pages.push_back({std::string("断層表/") + info.caption, info.clipTitle, info.controlName,
                     Kind::Gap, k});
  }
  // The table name stays empty because PageClipboardText asks the matrix for a name built from its
  // current options instead.
  pages.push_back({"馬連マトリクス", "", QuinellaMatrixTables::ControlNameAt(0), Kind::Matrix, 0});
  for (const SeriesPage& page : kSeriesPages) {
    // For {"時系列ｵｯｽﾞ表", "時系列オッズ表", "単勝"} the path is "時系列ｵｯｽﾞ表/単勝" and the table name is
    // "[時系列オッズ表]-[単勝]"; the index is the SeriesTable value.
    pages.push_back({std::string(page.page) + "/" + page.bet,
                     "[" + std::string(page.name) + "]-" + BracketedPieces(page.bet),
                     InfoOf(page.table).controlName, Kind::TimeSeries,
                     static_cast<int>(page.table)});
  }
  // Shown but not copied: the copy command asks for another page.
  pages.push_back({"馬連・枠連", "", QuinellaMatrixTables::ControlNameAt(1), Kind::BracketQuinella,
                   0, false});
  return pages;
}

}  // namespace

const std::vector<GridPage>& RaceGridPages() {
  static const std::vector<GridPage> kPages = BuildPages();
  return kPages;
}

// A linear search that accepts either form of name: the first page whose path or control name
// matches wins, and an unknown name gives null.
const GridPage* FindGridPage(std::string_view pathOrControl) {
  for (const GridPage& page : RaceGridPages()) {
    if (page.path == pathOrControl || page.controlName == pathOrControl) return &page;
  }
  return nullptr;
}

// RaceCard, and any kind the switch does not list, falls through to the race card table.
const Table& TableOf(const RaceGrids& grids, const GridPage& page) {
  switch (page.kind) {
    case Kind::TimeSeries:
      return grids.timeSeries[static_cast<SeriesTable>(page.index)];
    case Kind::ThreeSeries:
      return grids.ThreeSeries(static_cast<ThreeSeriesKind>(page.index));
    case Kind::AbnormalOdds:
      return grids.abnormal[static_cast<AbnormalOddsKind>(page.index)];
    case Kind::BetTypeComparison:
      return grids.betTypes.table;
    case Kind::Gap:
      return grids.gaps.At(static_cast<GapKind>(page.index));
    case Kind::Matrix:
      return grids.matrix.matrix;
    case Kind::BracketQuinella:
      return grids.matrix.bracketQuinella;
    case Kind::RaceCard:
      break;
  }
  return grids.raceCard;
}

// Only the race card, three-series, abnormal-odds and bet-type pages have sort rules; every other
// kind never sorts.
bool SortsOnHeader(const GridPage& page, int column) {
  switch (page.kind) {
    case Kind::RaceCard: return RaceCardSort().IsSortable(column);
    case Kind::ThreeSeries: return ThreeSeriesSort().IsSortable(column);
    case Kind::AbnormalOdds:
      return AbnormalOddsSort(static_cast<AbnormalOddsKind>(page.index)).IsSortable(column);
    case Kind::BetTypeComparison: return BetTypeComparisonSort().IsSortable(column);
    default: return false;
  }
}

// Handles the same four kinds as SortsOnHeader, each through its own table's click handler, with
// the flags that keep the sort directions.
bool ClickPageHeader(RaceGrids& grids, race::SortFlags& flags, const GridPage& page, int column) {
  switch (page.kind) {
    case Kind::RaceCard: return grids.ClickRaceCardHeader(flags, column);
    case Kind::ThreeSeries:
      return grids.ClickThreeSeriesHeader(flags, static_cast<ThreeSeriesKind>(page.index), column);
    case Kind::AbnormalOdds:
      return grids.abnormal.ClickHeader(flags, static_cast<AbnormalOddsKind>(page.index), column);
    case Kind::BetTypeComparison: return grids.betTypes.ClickHeader(flags, column);
    default: return false;
  }
}

std::string PageClipboardText(const RaceGrids& grids, const race::RaceLabels& labels,
                              const GridPage& page) {
  // extra holds the kind's own lines that follow the header titles; emptyLine is passed on to
  // ClipboardTitle and is true for every kind but the race card.
  std::vector<std::string> extra;
  bool emptyLine = true;
  switch (page.kind) {
    case Kind::RaceCard:
      // The card's first row follows the standard deviation line directly.
      extra = {"選択時刻:" + labels.currentTime, "標準偏差：" + grids.stdDev};
      emptyLine = false;
      break;
    case Kind::ThreeSeries:
      // The trailing empty string adds a blank line after the three series times.
      extra = {"1回目時刻:" + labels.seriesTimes[0], "2回目時刻:" + labels.seriesTimes[1],
               "3回目時刻:" + labels.seriesTimes[2], ""};
      break;
    case Kind::AbnormalOdds:
      extra = {""};
      break;
    case Kind::BetTypeComparison:
    case Kind::Gap:
    case Kind::Matrix:
      extra = {"選択時刻:" + labels.currentTime};
      break;
    // Time-series and bracket/quinella pages add no lines of their own.
    case Kind::TimeSeries:
    case Kind::BracketQuinella:
      break;
  }
  // Only the matrix takes its name from its current options; every other page uses the name fixed
  // in the list.
  const std::string name = page.kind == Kind::Matrix ? grids.matrix.MatrixName() : page.tableName;
  const std::string title = exporting::ClipboardTitle(name, grids.header.titles, extra, emptyLine);
  return exporting::CopyWholeGrid(TableOf(grids, page).grid, title);
}

}  // namespace analysis
