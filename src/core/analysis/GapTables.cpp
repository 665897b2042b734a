/*
 * Builds four gap tables, one per odds kind, from the race's current odds. Each ranks the horses
 * with a positive value and writes neighbouring ranks side by side on one row with the ratio
 * between them. GapTables owns the grids and one shared border string per kind, and the same
 * pointer is handed to each table's style. GapTablesViews clears and hides the tables when a race
 * load starts, then fills and shows them when its GapTables call arrives.
 */
#include "analysis/GapTables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "analysis/CellText.h"
#include "analysis/RaceCard.h"
#include "app/SettingsKeys.h"
#include "keiba/Combinations.h"
#include "keiba/Cp932.h"
#include "keiba/DecimalText.h"
#include "keiba/RecordField.h"
#include "race/RaceSlot.h"
#include "race/Ranking.h"

namespace analysis {
namespace {

// Indexed by the GapKind value, which InfoOf relies on. The last field is the width of the value
// column.
constexpr std::array<GapInfo, kGapKinds> kInfos = {{
    {GapKind::Win, "StringGrid20", "単勝", "[断層表:単勝]", "単ｵｯｽﾞ", 50},
    {GapKind::PlaceLow, "StringGrid21", "複勝(低)", "[断層表：複勝(低)]", "複(低)", 50},
    {GapKind::PlaceHigh, "StringGrid22", "複勝(高)", "[断層表：複勝(高)]", "複(高)", 50},
    {GapKind::Pseudo, "StringGrid23", "馬連", "[断層表:馬連]", "馬連ｵｯｽﾞ", 60},
}};

// One settings key per kind, in the same order as kInfos; only their default values are read here.
constexpr std::array<const app::settings::TextKey*, kGapKinds> kBorderKeys = {
    &app::settings::kDansoBorderRatio, &app::settings::kDansoBorderRatioF1,
    &app::settings::kDansoBorderRatioF2, &app::settings::kDansoBorderRatioUR};

constexpr int kNameBytes = 18;  // nine full-width characters

struct Ranked {
  int horse;
  double value;
};

// Returns a reference into now, valid only as long as that time point. The final return covers
// values outside the enum.
const race::PerHorse<double>& ValuesOf(const race::CurrentTimePoint& now, GapKind kind) {
  switch (kind) {
    case GapKind::Win:
      return now.winOdds;
    case GapKind::PlaceLow:
      return now.placeLowOdds;
    case GapKind::PlaceHigh:
      return now.placeHighOdds;
    case GapKind::Pseudo:
      return now.pseudoOdds;
  }
  return now.winOdds;
}

// The horses with a positive value, ascending by the value rounded to one
// decimal, equal values by horse number.
std::vector<Ranked> PopularityList(const race::PerHorse<double>& values, int runners) {
  // The order rests on the OddsKey and HorseKey strings compared as strings. Ranked keeps the
  // unrounded value, which the ratio and value cells use.
  std::vector<std::pair<std::string, Ranked>> keyed;
  for (int h = 1; h <= runners; ++h) {
    const double v = values[h - 1];
    // Zero, negative and missing values are left out, so a table can have fewer rows than there
    // are runners.
    if (v > 0) keyed.push_back({race::OddsKey(v) + race::HorseKey(h), Ranked{h, v}});
  }
  std::sort(keyed.begin(), keyed.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Ranked> list;
  for (const auto& entry : keyed) list.push_back(entry.second);
  return list;
}

std::string ShortName(std::string_view se) {
  // Takes the 36-byte name field at offset 41 of the horse's se record, cuts it to 18 CP932 bytes,
  // then converts it to UTF-8 for display.
  return cp932::ToUtf8(cp932::CutBytes(KeibaFunc::FieldAt(se, 41, 36), kNameBytes));
}

void WriteHorse(Grid& grid, int row, int firstCol, int rank, const Ranked& entry,
                const race::RaceSlot& slot, int runners) {
  // Horse numbers are 1-based, while the slot arrays are indexed from 0.
  const int i = entry.horse - 1;
  // firstCol moves the six cells into the left or right half of the row.
  grid.SetCell(row, firstCol + kGapRank, IntText(rank, 2));
  grid.SetCell(row, firstCol + kGapBracket,
               std::to_string(KeibaFunc::BracketOfHorse(runners, entry.horse)));
  grid.SetCell(row, firstCol + kGapHorse, HorseNumberText(entry.horse));
  grid.SetCell(row, firstCol + kGapName, ShortName(slot.se[i]));
  grid.SetCell(row, firstCol + kGapValue, KeibaFunc::FixedText(entry.value, 6, 1));
  grid.SetCell(row, firstCol + kGapFinish, RankText(slot.finishPos[i]));
}

void FillTable(Grid& grid, const std::vector<Ranked>& list, const race::RaceSlot& slot,
               int runners) {
  const int length = static_cast<int>(list.size());
  // An empty list still keeps the header row.
  grid.SetRowCount(std::max(length, 1));
  // The distance between the two halves: each right-half column sits kRight past its left-half
  // counterpart.
  constexpr int kRight = kGapNextRank - kGapRank;
  // Row p pairs ranks p and p + 1, so n horses give n − 1 data rows under the header. Five horses
  // fill rows 1..4, and a single horse gives no data row.
  for (int p = 1; p < length; ++p) {
    const Ranked& a = list[p - 1];
    const Ranked& b = list[p];
    WriteHorse(grid, p, 0, p, a, slot, runners);
    WriteHorse(grid, p, kRight, p + 1, b, slot, runners);
    grid.SetCell(p, kGapOpen, ">");
    grid.SetCell(p, kGapClose, "<");
    if (a.value > 0 && b.value > 0) {
      // The later value over the earlier one, with one decimal: 3.0 followed by 4.5 gives 1.5.
      grid.SetCell(p, kGapRatio, KeibaFunc::FixedText(b.value / a.value, 6, 1));
    }
  }
}

// Builds the header row and the column widths. The style receives the same shared border string
// that SetBorder later writes.
Table NewGapTable(const GapInfo& info, std::shared_ptr<const std::string> border) {
  struct Head {
    const char* text;
    int width;
  };
  // The left half, the open mark, the gap ratio and the close mark, then the right half; the kGap
  // column indexes follow this order.
  const std::array<Head, kGapColumns> heads = {{
      {"人", 20},
      {"枠", 20},
      {"馬", 20},
      {"馬名", 130},
      {info.valueHead, info.valueWidth},
      {"着", 20},
      {"", 10},
      {"断層", 50},
      {"", 10},
      {"人", 20},
      {"枠", 20},
      {"馬", 20},
      {"馬名", 130},
      {info.valueHead, info.valueWidth},
      {"着", 20},
  }};
  Table table;
  table.grid = Grid(1, kGapColumns);
  // The header row and the first column stay fixed.
  table.grid.fixedRows = 1;
  table.grid.fixedCols = 1;
  for (int c = 0; c < kGapColumns; ++c) {
    table.grid.SetCell(0, c, heads[c].text);
    table.layout.columnWidths.push_back(heads[c].width);
  }
  table.style = GapTableStyle(std::move(border));
  return table;
}

}  // namespace

// Uses the kind as an index into kInfos, whose order matches the enum.
const GapInfo& InfoOf(GapKind kind) { return kInfos[static_cast<int>(kind)]; }

// Trims blanks, then accepts only a whole fixed-notation number. " 1.5 " gives 1.5; "1e3" stops at
// 'e' and gives nothing, as does an empty or all-blank text.
std::optional<double> GapBorderValue(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  // find_last_not_of cannot fail here because a non-blank character was already found.
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  double value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

GapTables::GapTables() {
  for (int k = 0; k < kGapKinds; ++k) {
    // Each border starts as its settings key's default text, and the same pointer goes into the
    // table built next.
    borders_[k] = std::make_shared<std::string>(kBorderKeys[k]->defaultValue);
    tables[k] = NewGapTable(kInfos[k], borders_[k]);
  }
}

// Writes through the shared pointer, so every holder of that pointer sees the new text without the
// table being rebuilt.
void GapTables::SetBorder(GapKind kind, std::string text) {
  *borders_[static_cast<int>(kind)] = std::move(text);
}

const std::string& GapTables::Border(GapKind kind) const {
  return *borders_[static_cast<int>(kind)];
}

// Keeps only the header row of each table; column widths and style stay as they are.
void GapTables::Clear() {
  for (Table& table : tables) {
    table.grid.ClearRowsFrom(1);
    table.grid.SetRowCount(1);
  }
}

void GapTables::Fill(const race::RaceSlot& slot, int runners) {
  // Clamping to 0..kMaxRunners keeps the horse loops within the slot's records. A count of 0 gives
  // header-only tables.
  runners = std::clamp(runners, 0, KeibaFunc::kMaxRunners);
  // Clearing first drops rows left from a previous race, because FillTable only resizes and
  // overwrites.
  Clear();
  for (int k = 0; k < kGapKinds; ++k) {
    const GapKind kind = static_cast<GapKind>(k);
    FillTable(tables[k].grid, PopularityList(ValuesOf(slot.current, kind), runners), slot, runners);
  }
}

// The tables are emptied and hidden when a load starts, so no earlier race's ranking shows while
// loading.
void GapTablesViews::RaceLoadStarted(const race::RaceContext&) {
  tables_.Clear();
  for (Table& table : tables_.tables) table.shown = false;
}

// Fills all four tables from the race's slot and runner count, then shows them.
void GapTablesViews::GapTables(const race::RaceContext& race) {
  tables_.Fill(race.slot(), race.runners());
  for (Table& table : tables_.tables) table.shown = true;
}

}  // namespace analysis
