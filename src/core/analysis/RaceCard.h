#pragma once
// The race card: one row per horse with its entry, the odds and ranks of the
// selected time point, the mining predictions and the result. Cell texts are
// what sorting compares and the clipboard copies; the style rule paints each
// row from its own cells, so a row stays right in whatever order it stands.
#include <array>
#include <string>
#include <string_view>

#include "analysis/Grid.h"
#include "analysis/GridSort.h"

namespace race {
struct RaceSlot;
}

namespace analysis {

enum RaceCardColumn {
  kCardBracket = 0,
  kCardHorse,
  kCardName,
  kCardSexAge,
  kCardWeight,
  kCardJockey,
  kCardTrainer,
  kCardWinOdds,
  kCardWinRank,
  kCardPlaceLowOdds,
  kCardPlaceLowRank,
  kCardPlaceHighOdds,
  kCardPlaceHighRank,
  kCardMiningTime,
  kCardMiningTimeRank,
  kCardMiningScore,
  kCardMiningScoreRank,
  kCardFinish,
  kCardPopularity,
  kCardFinalOdds,
  kRaceCardColumns
};

// An empty race card (header row only) with its header texts, painted
// captions, layout and a style rule for races without mining kinds.
Table NewRaceCardTable();

// The style rule; `timeKind` and `versusKind` are the race's mining data
// kinds, which colour the headers of the two mining columns.
StyleRule RaceCardStyle(int timeKind, int versusKind);

// Rows of horses 1..runners in horse order, every column, for the selected
// time point held in the slot. Resizes the grid to runners + 1 rows.
void WriteRaceCardRows(Grid& grid, const race::RaceSlot& slot, int runners);

// The columns that the race load writes again: the entry (0-6) and the
// mining predictions (13-16) of rows 1..runners.
void WriteRaceCardEntryColumns(Grid& grid, const race::RaceSlot& slot, int runners);

// Header clicks: columns 1, 8, 10, 12, 14, 16, 17, 18 and 19.
const HeaderSort& RaceCardSort();

// The texts of the entry columns 2-6 of one SE line, shared with the
// three-series tables.
struct EntryTexts {
  std::string name;     // 36 bytes as stored
  std::string sexAge;   // sex name + right-aligned age
  std::string weight;   // weight carried, "%4.1f" kg
  std::string jockey;   // short name, 8 bytes
  std::string trainer;  // short name, 8 bytes
};
EntryTexts ReadEntryTexts(std::string_view se);

// Shared cell texts.
std::string HorseNumberText(int horse);         // "%2d"
std::string RankText(int rank);                 // "%2d", "　" below 1
std::string PositiveOddsText(double odds);      // "%6.1f", " " when not positive
std::string MiningTimeText(int predictedTime);  // 13456 -> "1.34.56", "" for 0
std::string MiningScoreText(int score);         // score / 10 "%5.1f", "　" below 1

}  // namespace analysis
