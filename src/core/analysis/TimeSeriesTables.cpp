/*
 * Holds the fixed description of each of the sixteen time-series tables, and builds, clears and
 * heads their grids. kTables is looked up by the numeric value of a SeriesTable, so InfoOf and
 * AllSeriesTables share one array. The constructor gives each table its layout, a single header
 * row sized for zero runners, one fixed row and column, the vote-total header and a style with
 * empty paint information. At each race load, Clear drops the data rows. WriteHeaders then sizes
 * the columns for the race's runners, writes their header texts and swaps in a style that paints
 * the race's result.
 */
#include "analysis/TimeSeriesTables.h"

#include <algorithm>
#include <cstdio>

#include "keiba/Combinations.h"

namespace analysis {
namespace {

using M = SeriesMeasure;
using C = SeriesColumns;
using T = SeriesTable;

// InfoOf indexes this array by enum value, so the entries must stay in SeriesTable order.
// quinellaFed is set for the five tables whose rows follow the quinella snapshot list. The place
// tables have an empty suffix because WriteHeaders labels their columns "(低)" and "(高)" itself.
constexpr std::array<SeriesTableInfo, kSeriesTableCount> kTables = {{
    {T::WinOdds, "StringGrid4", M::Odds, C::Horse, "(単)", false},
    {T::PlaceOdds, "StringGrid5", M::Odds, C::HorseLowHigh, "", false},
    {T::BracketOdds, "StringGrid6", M::Odds, C::Bracket, "(枠)", false},
    {T::QuinellaOdds, "StringGrid7", M::Odds, C::Quinella, "(馬)", true},
    {T::WinRank, "StringGrid12", M::Rank, C::Horse, "(単)", false},
    {T::PlaceRank, "StringGrid13", M::Rank, C::Horse, "(複)", false},
    {T::BracketRank, "StringGrid14", M::Rank, C::Bracket, "(枠)", false},
    {T::QuinellaRank, "StringGrid15", M::Rank, C::Quinella, "(馬)", true},
    {T::WinShare, "StringGrid16", M::Share, C::Horse, "(単)", false},
    {T::PlaceShare, "StringGrid17", M::Share, C::HorseLowHigh, "", false},
    {T::BracketShare, "StringGrid18", M::Share, C::Bracket, "(枠)", false},
    {T::QuinellaShare, "StringGrid19", M::Share, C::Quinella, "(馬)", true},
    {T::WinSales, "StringGrid31", M::Sales, C::Horse, "(単)", false},
    {T::WinIntervalSales, "StringGrid35", M::IntervalSales, C::Horse, "(単)", false},
    {T::QuinellaSales, "StringGrid34", M::Sales, C::Horse, "(馬連)", true},
    {T::QuinellaIntervalSales, "StringGrid37", M::IntervalSales, C::Horse, "(馬連)", true},
}};

// Column 1's header in every table, written by the constructor and again by each WriteHeaders
// call.
constexpr char kTotalHeader[] = "票数(百円)";

bool IsSales(const SeriesTableInfo& info) {
  return info.measure == M::Sales || info.measure == M::IntervalSales;
}

// Proportional type for the per-horse win tables and the sales tables.
bool UsesProportionalFont(SeriesTable id) {
  // That is the win odds, rank and share tables plus all four sales tables; every other table uses
  // the fixed face.
  return id == T::WinOdds || id == T::WinRank || id == T::WinShare || IsSales(InfoOf(id));
}

// columnWidths sets columns 0 and 1 only; the rest take defaultColumnWidth. Only the sales tables
// give the time column a non-zero width (40).
GridLayout LayoutOf(const SeriesTableInfo& info) {
  GridLayout layout;
  layout.defaultRowHeight = 15;
  layout.fontPixels = 13;
  layout.font = UsesProportionalFont(info.id) ? FontFace::Proportional : FontFace::Fixed;
  if (IsSales(info)) {
    layout.defaultColumnWidth = 60;
    layout.columnWidths = {40, 70};
  } else if (info.columns == C::Bracket) {
    layout.defaultColumnWidth = 60;
    layout.columnWidths = {0, 71};
  } else if (info.columns == C::Quinella) {
    layout.defaultColumnWidth = 60;
    layout.columnWidths = {0, 90};
  } else {
    layout.defaultColumnWidth = 45;
    layout.columnWidths = {0, 67};
  }
  return layout;
}

// "%2d" pads single digits with a space, so horse 7 with "(単)" gives " 7(単)" and horse 12 gives
// "12(単)".
std::string HorseHeader(int horse, const char* suffix) {
  char number[16];
  std::snprintf(number, sizeof number, "%2d", horse);
  return number + std::string(suffix);
}

}  // namespace

const SeriesTableInfo& InfoOf(SeriesTable id) { return kTables[static_cast<int>(id)]; }

const std::array<SeriesTableInfo, kSeriesTableCount>& AllSeriesTables() { return kTables; }

// The two extra columns are the time and the vote total. For example, 16 runners give 18 columns
// for Horse and 34 for HorseLowHigh. The final return 2 is reached only for a value outside the
// enum.
int SeriesColumnCount(SeriesColumns columns, int runners) {
  runners = std::clamp(runners, 0, KeibaFunc::kMaxRunners);
  switch (columns) {
    case C::Horse:
      return runners + 2;
    case C::HorseLowHigh:
      return 2 * runners + 2;
    case C::Bracket:
      return KeibaFunc::kBracketPairCount + 2;
    case C::Quinella:
      return KeibaFunc::kQuinellaPairCount + 2;
  }
  return 2;
}

TimeSeriesTables::TimeSeriesTables() {
  for (const SeriesTableInfo& info : kTables) {
    Table& table = (*this)[info.id];
    table.layout = LayoutOf(info);
    table.grid = Grid(1, SeriesColumnCount(info.columns, 0));
    table.grid.fixedRows = 1;
    table.grid.fixedCols = 1;
    table.grid.SetCell(0, 1, kTotalHeader);
    table.style = TimeSeriesStyle(info.id, std::make_shared<SeriesPaintInfo>());
  }
}

// Only the row count changes, so the header row, column count and style are kept.
void TimeSeriesTables::Clear() {
  for (Table& table : tables_) table.grid.SetRowCount(1);
}

// The paint pointer is handed straight to TimeSeriesStyle, which replaces a null one with empty
// information. Every header then stays silver.
void TimeSeriesTables::WriteHeaders(int runners, std::shared_ptr<const SeriesPaintInfo> paint) {
  runners = std::clamp(runners, 0, KeibaFunc::kMaxRunners);
  for (const SeriesTableInfo& info : kTables) {
    Table& table = (*this)[info.id];
    Grid& grid = table.grid;
    grid.SetColCount(SeriesColumnCount(info.columns, runners));
    grid.SetCell(0, 1, kTotalHeader);
    switch (info.columns) {
      case C::Horse:
        for (int h = 1; h <= runners; ++h)
          grid.SetCell(0, h + 1, HorseHeader(h, info.headerSuffix));
        break;
      case C::HorseLowHigh:
        for (int h = 1; h <= runners; ++h) {
          grid.SetCell(0, 2 * h, HorseHeader(h, "(低)"));
          grid.SetCell(0, 2 * h + 1, HorseHeader(h, "(高)"));
        }
        break;
      case C::Bracket:
        for (int k = 1; k <= KeibaFunc::kBracketPairCount; ++k) {
          grid.SetCell(0, k + 1, KeibaFunc::BracketPairLabel(k) + info.headerSuffix);
        }
        break;
      case C::Quinella:
        for (int q = 1; q <= KeibaFunc::kQuinellaPairCount; ++q) {
          grid.SetCell(0, q + 1, KeibaFunc::QuinellaPairLabel(q) + info.headerSuffix);
        }
        break;
    }
    table.style = TimeSeriesStyle(info.id, paint);
  }
}

}  // namespace analysis
