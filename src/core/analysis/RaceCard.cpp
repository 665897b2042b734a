/*
 * Builds the race card table and writes its rows from a race slot. NewRaceCardTable takes its
 * header texts, captions and widths from kHeads. WriteRaceCardRows clamps the runners and resizes
 * the grid. It then writes the entry and mining columns through WriteRaceCardEntryColumns,
 * followed by the odds, ranks and result columns of the slot's current time point. The text
 * helpers give fixed-width cells, because the cell texts are what sorting compares.
 */
#include "analysis/RaceCard.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "export/MiningCard.h"
#include "keiba/CodeTables.h"
#include "keiba/Combinations.h"
#include "keiba/DecimalText.h"
#include "keiba/NumberFormat.h"
#include "keiba/RecordField.h"
#include "race/RaceSlot.h"

namespace analysis {
namespace {

using KeibaFunc::FieldAt;
using KeibaFunc::TextFieldAt;

constexpr char kFullWidthBlank[] = "　";

// text is the grid's header cell, line1 and line2 the painted two-line caption, and width the
// column width in pixels.
struct ColumnHead {
  const char* text;
  const char* line1;
  const char* line2;
  int width;
};

// One entry per RaceCardColumn, in enum order, so kHeads[c] describes column c.
constexpr std::array<ColumnHead, kRaceCardColumns> kHeads = {{
    {"枠", "枠", "番", 20},       {"馬", "馬", "番", 20},
    {"馬名", "馬名", "", 150},    {"性齢", "性齢", "", 30},
    {"斤量", "斤量", "", 30},     {"騎手", "騎手", "", 50},
    {"調教師", "調教師", "", 50}, {"単勝", "単勝ｵｯｽﾞ", " ", 50},
    {"順", "順", "位", 20},       {"複勝(低)", "複勝ｵｯｽﾞ", "　最低", 50},
    {"順", "順", "位", 20},       {"複勝(高)", "複勝ｵｯｽﾞ", "　最高", 50},
    {"順", "順", "位", 20},       {"ﾀｲﾑ型", "ﾀｲﾑ型", "ﾏｲﾆﾝｸﾞ", 50},
    {"順", "順", "位", 20},       {"対戦型", "対戦型", "ﾏｲﾆﾝｸﾞ", 40},
    {"順", "順", "位", 20},       {"着順", "着順", "　", 30},
    {"人気", "人気", "　", 30},   {"確定ｵｯｽﾞ", "確定ｵｯｽﾞ", "　", 50},
}};

// Horse h of a slot, for h within the slot's 18 entries.
bool InSlot(int horse) { return horse >= 1 && horse <= 18; }

}  // namespace

Table NewRaceCardTable() {
  Table table;
  table.grid = Grid(1, kRaceCardColumns);
  table.grid.fixedRows = 1;
  table.grid.fixedCols = 2;
  table.layout.defaultRowHeight = 18;
  table.layout.headerRowHeight = 27;
  table.layout.font = FontFace::Fixed;
  table.layout.fontPixels = 12;
  for (int c = 0; c < kRaceCardColumns; ++c) {
    table.grid.SetCell(0, c, kHeads[c].text);
    table.layout.columnWidths.push_back(kHeads[c].width);
    table.captions.push_back({kHeads[c].line1, kHeads[c].line2});
  }
  // Mining kinds 0 and 0 apply until a race supplies its own rule.
  table.style = RaceCardStyle(0, 0);
  return table;
}

const HeaderSort& RaceCardSort() {
  // Only these columns sort on a header click; the others ignore it.
  static const HeaderSort kSort{{kCardHorse, kCardWinRank, kCardPlaceLowRank, kCardPlaceHighRank,
                                 kCardMiningTimeRank, kCardMiningScoreRank, kCardFinish,
                                 kCardPopularity, kCardFinalOdds}};
  return kSort;
}

std::string HorseNumberText(int horse) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d", horse);
  return text;
}

// A rank below 1 gives a full-width blank rather than empty text; the style paints that blank as a
// plain space.
std::string RankText(int rank) { return rank < 1 ? kFullWidthBlank : HorseNumberText(rank); }

// Odds that are not positive give a single half-width blank.
std::string PositiveOddsText(double odds) {
  return odds > 0 ? KeibaFunc::FixedText(odds, 6, 1) : " ";
}

// Every field is read at a fixed byte offset and width of the SE line. The weight field goes
// through TenthsNumber to become its kilogram text.
EntryTexts ReadEntryTexts(std::string_view se) {
  EntryTexts texts;
  texts.name = TextFieldAt(se, 41, 36);
  texts.sexAge =
      KeibaFunc::SexName(FieldAt(se, 79, 1)) + KeibaFunc::RightAlignNumber(FieldAt(se, 83, 2));
  texts.weight = KeibaFunc::TenthsNumber(FieldAt(se, 289, 3));
  texts.jockey = TextFieldAt(se, 307, 8);
  texts.trainer = TextFieldAt(se, 91, 8);
  return texts;
}

void WriteRaceCardEntryColumns(Grid& grid, const race::RaceSlot& slot, int runners) {
  // The loop stops at the runners, the grid's last row or horse 18, whichever comes first. So a
  // grid not yet resized, or a count above 18, never writes past the grid or the slot's entries.
  for (int h = 1; h <= runners && h < grid.rows() && InSlot(h); ++h) {
    EntryTexts entry = ReadEntryTexts(slot.se[h - 1]);
    grid.SetCell(h, kCardBracket, std::to_string(KeibaFunc::BracketOfHorse(runners, h)));
    grid.SetCell(h, kCardHorse, HorseNumberText(h));
    grid.SetCell(h, kCardName, std::move(entry.name));
    grid.SetCell(h, kCardSexAge, std::move(entry.sexAge));
    grid.SetCell(h, kCardWeight, std::move(entry.weight));
    grid.SetCell(h, kCardJockey, std::move(entry.jockey));
    grid.SetCell(h, kCardTrainer, std::move(entry.trainer));
    // The four mining cells of horse h come from the slot's mining data.
    exporting::MiningCells mining = exporting::MiningCellTexts(slot.mining, h);
    grid.SetCell(h, kCardMiningTime, std::move(mining.time));
    grid.SetCell(h, kCardMiningTimeRank, std::move(mining.timeRank));
    grid.SetCell(h, kCardMiningScore, std::move(mining.score));
    grid.SetCell(h, kCardMiningScoreRank, std::move(mining.scoreRank));
  }
}

void WriteRaceCardRows(Grid& grid, const race::RaceSlot& slot, int runners) {
  // Clamping keeps every i within the slot's 18 entries; 0 runners leaves only the header row.
  runners = std::clamp(runners, 0, 18);
  // Rows are cleared before resizing, so no text of a larger race shown before remains.
  grid.ClearRowsFrom(1);
  grid.SetRowCount(runners + 1);
  WriteRaceCardEntryColumns(grid, slot, runners);
  const race::CurrentTimePoint& now = slot.current;
  for (int h = 1; h <= runners; ++h) {
    const int i = h - 1;
    grid.SetCell(h, kCardWinOdds, PositiveOddsText(now.winOdds[i]));
    grid.SetCell(h, kCardWinRank, RankText(now.winRank[i]));
    grid.SetCell(h, kCardPlaceLowOdds, PositiveOddsText(now.placeLowOdds[i]));
    grid.SetCell(h, kCardPlaceLowRank, RankText(now.placeLowRank[i]));
    grid.SetCell(h, kCardPlaceHighOdds, PositiveOddsText(now.placeHighOdds[i]));
    grid.SetCell(h, kCardPlaceHighRank, RankText(now.placeHighRank[i]));
    grid.SetCell(h, kCardFinish, RankText(slot.finishPos[i]));
    grid.SetCell(h, kCardPopularity, RankText(slot.finalPopularity[i]));
    // Final odds of 0 show a full-width blank rather than a number. Odds below 0 are still
    // formatted.
    grid.SetCell(h, kCardFinalOdds,
                 slot.finalWinOdds[i] == 0 ? std::string(kFullWidthBlank)
                                           : KeibaFunc::FixedText(slot.finalWinOdds[i], 6, 1));
  }
}

}  // namespace analysis
