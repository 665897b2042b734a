/*
 * Builds and fills the three-series tables, one per ThreeSeriesKind. They set each horse's odds,
 * vote share and rank at three time points side by side with its rank range, spread, finish,
 * popularity and final odds. NewThreeSeriesTable makes the header row, widths and style.
 * WriteThreeSeriesRows then fills one row per horse from precomputed ThreeSeriesMeasures, taking
 * the kind's values through ValueOf. ThreeSeriesSort names the columns a header click sorts.
 */
#include "analysis/ThreeSeriesTables.h"

#include <algorithm>
#include <string>

#include "analysis/RaceCard.h"
#include "keiba/Combinations.h"
#include "keiba/DecimalText.h"
#include "race/OddsField.h"
#include "race/RaceSlot.h"
#include "race/ThreeSeriesMeasures.h"

namespace analysis {
namespace {

constexpr char kFullWidthBlank[] = "　";

// Ordered as ThreeSeriesKind, since InfoOf indexes by the enum's int value.
constexpr std::array<ThreeSeriesInfo, kThreeSeriesKinds> kInfos = {{
    {ThreeSeriesKind::Win, "StringGrid26", "単勝"},
    {ThreeSeriesKind::PlaceLow, "StringGrid8", "複勝(低)"},
    {ThreeSeriesKind::PlaceHigh, "StringGrid9", "複勝(高)"},
    {ThreeSeriesKind::Pseudo, "StringGrid10", "馬連(疑似)"},
}};

struct ColumnHead {
  const char* text;
  int width;
};
// One head per column index; the kSeries column constants index into it, and the three "順" columns
// are the series ranks.
constexpr std::array<ColumnHead, kThreeSeriesColumns> kHeads = {{
    {"枠", 20},      {"馬", 20},      {"馬名", 130},   {"性齢", 35},    {"斤量", 35},
    {"騎手", 60},    {"オッズ1", 50}, {"得票率1", 50}, {"順", 20},      {"オッズ2", 50},
    {"得票率2", 50}, {"順", 20},      {"オッズ3", 50}, {"得票率3", 50}, {"順", 20},
    {"Min順", 35},   {"Max順", 35},   {"変動", 30},    {"着", 20},      {"人", 20},
    {"確ｵｯｽﾞ", 45},
}};

struct SeriesValue {
  double odds = 0, share = 0;
  int rank = 0;
};

SeriesValue ValueOf(const race::SeriesHorseValues& v, ThreeSeriesKind kind) {
  switch (kind) {
    case ThreeSeriesKind::Win:
      return {v.winOdds, v.winShare, v.winRank};
    case ThreeSeriesKind::PlaceLow:
      return {v.placeLowOdds, v.placeLowShare, v.placeLowRank};
    case ThreeSeriesKind::PlaceHigh:
      return {v.placeHighOdds, v.placeHighShare, v.placeHighRank};
    case ThreeSeriesKind::Pseudo:
      return {v.pseudoOdds, v.pseudoShare, v.pseudoRank};
  }
  // A default value has rank 0, so the row's odds and share cells are left unwritten.
  return {};
}

// "%2d", or the full-width blank when the value means "none".
std::string NumberOrBlank(int value, bool none) {
  return none ? std::string(kFullWidthBlank) : HorseNumberText(value);
}

}  // namespace

const ThreeSeriesInfo& InfoOf(ThreeSeriesKind kind) { return kInfos[static_cast<int>(kind)]; }

// One header row that stays fixed, with the first column, 枠, fixed too.
Table NewThreeSeriesTable() {
  Table table;
  table.grid = Grid(1, kThreeSeriesColumns);
  table.grid.fixedRows = 1;
  table.grid.fixedCols = 1;
  for (int c = 0; c < kThreeSeriesColumns; ++c) {
    table.grid.SetCell(0, c, kHeads[c].text);
    table.layout.columnWidths.push_back(kHeads[c].width);
  }
  table.style = ThreeSeriesStyle();
  return table;
}

const HeaderSort& ThreeSeriesSort() {
  // Horse number, the three series ranks, Min, Max, spread, finish and popularity sort; the name,
  // the entry columns and the odds do not.
  static const HeaderSort kSort{{kSeriesHorse, kSeriesFirstOdds + 2, kSeriesFirstOdds + 5,
                                 kSeriesFirstOdds + 8, kSeriesWorst, kSeriesBest, kSeriesSpread,
                                 kSeriesFinish, kSeriesPopularity}};
  return kSort;
}

void WriteThreeSeriesRows(Grid& grid, ThreeSeriesKind kind,
                          const race::ThreeSeriesMeasures& measures, const race::RaceSlot& slot,
                          int runners) {
  // Clamped so slot.se[i] and the per-horse arrays are never read past the limit.
  runners = std::clamp(runners, 0, KeibaFunc::kMaxRunners);
  // Clears, then sizes, so a smaller field keeps none of the previous race's rows.
  grid.ClearRowsFrom(1);
  grid.SetRowCount(runners + 1);
  const int kindIndex = static_cast<int>(kind);
  for (int h = 1; h <= runners; ++h) {
    const int i = h - 1;
    EntryTexts entry = ReadEntryTexts(slot.se[i]);
    // The bracket depends on the runner count as well as the horse number.
    grid.SetCell(h, kSeriesBracket, std::to_string(KeibaFunc::BracketOfHorse(runners, h)));
    grid.SetCell(h, kSeriesHorse, HorseNumberText(h));
    grid.SetCell(h, kSeriesName, std::move(entry.name));
    grid.SetCell(h, kSeriesSexAge, std::move(entry.sexAge));
    grid.SetCell(h, kSeriesWeight, std::move(entry.weight));
    grid.SetCell(h, kSeriesJockey, std::move(entry.jockey));
    for (int s = 0; s < race::kSeriesCount; ++s) {
      const SeriesValue v = ValueOf(measures.series[s][i], kind);
      // Series s starts at column kSeriesFirstOdds + 3s, that is 0, 3 and 6 columns in for series
      // 1, 2 and 3.
      const int c = kSeriesFirstOdds + 3 * s;
      // Without a rank the series had no value for the horse.
      if (v.rank > 0) {
        grid.SetCell(h, c, KeibaFunc::FixedText(v.odds, 5, 1));
        grid.SetCell(h, c + 1, KeibaFunc::FixedText(v.share, 5, 1));
      }
      // The rank cell is written even when the rank is 0; RankText decides its text.
      grid.SetCell(h, c + 2, RankText(v.rank));
    }
    const race::RankSpread& spread = measures.spreads[i][kindIndex];
    // A worst of 0, or a best or spread at or above kRankSentinel, means no rank was found and
    // shows as a full-width blank.
    grid.SetCell(h, kSeriesWorst, NumberOrBlank(spread.worst, spread.worst == 0));
    grid.SetCell(h, kSeriesBest, NumberOrBlank(spread.best, spread.best >= race::kRankSentinel));
    grid.SetCell(h, kSeriesSpread,
                 NumberOrBlank(spread.spread, spread.spread >= race::kRankSentinel));
    // Finish, popularity and final odds come straight from the slot and are the same in every
    // kind's table.
    grid.SetCell(h, kSeriesFinish, RankText(slot.finishPos[i]));
    grid.SetCell(h, kSeriesPopularity, RankText(slot.finalPopularity[i]));
    grid.SetCell(h, kSeriesFinalOdds, PositiveOddsText(slot.finalWinOdds[i]));
  }
}

}  // namespace analysis
