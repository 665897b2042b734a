/*
 * Keeps the race card, header strip, standard-deviation label, time-series and three-series grids
 * of RaceGrids in step with the race loader and the time-point view. Each RaceGridViews handler
 * reads the race model or slot from the context it is given and writes into the shared RaceGrids.
 * RaceLoadStarted and TimePointStarted clear the race card's shown flag, and the matching
 * finishing step sets it again. RaceGridViewSet chains these handlers with the views of the
 * analysis tables, so one call per step reaches them all.
 */
#include "analysis/RaceGrids.h"

#include <algorithm>
#include <memory>

#include "analysis/RaceCard.h"
#include "export/RaceResults.h"
#include "keiba/Combinations.h"
#include "race/DayCatalogue.h"
#include "race/RaceModel.h"
#include "race/RaceSlot.h"

namespace analysis {
namespace {

// Clamped so that a negative count gives 0 rows and an oversized one never sizes a grid past the
// per-horse arrays.
int Runners(const race::RaceContext& race) {
  return std::clamp(race.runners(), 0, KeibaFunc::kMaxRunners);
}

// Collects finish positions and the winning bracket and quinella pairs from the slot's payout, and
// hands them to the time-series tables as one shared read-only object.
std::shared_ptr<const SeriesPaintInfo> PaintInfoOf(const race::RaceSlot& slot) {
  auto info = std::make_shared<SeriesPaintInfo>();
  // std::copy needs info->finishPos to hold at least as many entries as slot.finishPos.
  std::copy(slot.finishPos.begin(), slot.finishPos.end(), info->finishPos.begin());
  info->winningBrackets = exporting::WinningBracketPairs(slot.payout);
  info->winningQuinellas = exporting::WinningQuinellaPairs(slot.payout);
  return info;
}

// Leaves only header row 0.
void ClearTable(Table& table) {
  table.grid.ClearRowsFrom(1);
  table.grid.SetRowCount(1);
}

}  // namespace

// Each three-series table starts with its header row, widths and style, so the pages are ready
// before any race loads.
RaceGrids::RaceGrids() : raceCard(NewRaceCardTable()) {
  for (Table& table : threeSeries) table = NewThreeSeriesTable();
}

bool RaceGrids::ClickRaceCardHeader(race::SortFlags& flags, int column) {
  return RaceCardSort().Click(raceCard.grid, flags.raceCard, column);
}

RaceGridViewSet::RaceGridViewSet(RaceGrids& grids)
    : tables_(grids),
      abnormal_(grids.abnormal),
      betTypes_(grids.betTypes),
      gaps_(grids.gaps),
      matrix_(grids.matrix),
      browsing_(grids.browsing) {
  // The views are added in this order, race card and series grids first, as the header describes
  // for each step.
  for (race::RaceViews* view : std::initializer_list<race::RaceViews*>{
           &tables_, &abnormal_, &betTypes_, &gaps_, &matrix_, &browsing_}) {
    Add(*view);
  }
}

bool RaceGrids::ClickThreeSeriesHeader(race::SortFlags& flags, ThreeSeriesKind kind, int column) {
  return ThreeSeriesSort().Click(ThreeSeries(kind).grid, flags.threeSeries[static_cast<int>(kind)],
                                 column);
}

void RaceGridViews::RaceLoadStarted(const race::RaceContext&) {
  grids_.raceCard.shown = false;
  // Only a time-point refresh writes the label; a race without odds gets
  // none and must not show the figure of the race before.
  grids_.stdDev.clear();
  // The three-series tables drop the previous race's rows and stay hidden until RaceHorseRows
  // refills them.
  grids_.timeSeries.Clear();
  for (Table& table : grids_.threeSeries) {
    ClearTable(table);
    table.shown = false;
  }
}

// Keeps the header row; the row count stays until the next sizing step.
void RaceGridViews::RaceCardCleared(const race::RaceContext&) {
  grids_.raceCard.grid.ClearRowsFrom(1);
}

void RaceGridViews::RaceHeader(const race::RaceContext& race) {
  grids_.header = BuildRaceHeaderStrip(race.slot().ra, Runners(race));
}

void RaceGridViews::TimeSeriesHeaders(const race::RaceContext& race) {
  grids_.timeSeries.WriteHeaders(Runners(race), PaintInfoOf(race.slot()));
}

void RaceGridViews::RaceHorseRows(const race::RaceContext& race) {
  const race::RaceSlot& slot = race.slot();
  const int runners = Runners(race);
  // A race without odds gets no time-point refresh: size the card here so
  // it never keeps the rows of the race shown before.
  grids_.raceCard.grid.SetRowCount(runners + 1);
  WriteRaceCardEntryColumns(grids_.raceCard.grid, slot, runners);
  grids_.raceCard.style = RaceCardStyle(slot.mining.timeKind, slot.mining.versusKind);
  // All three-series kinds are rewritten from the model's measures and shown at once.
  for (int k = 0; k < kThreeSeriesKinds; ++k) {
    Table& table = grids_.threeSeries[k];
    WriteThreeSeriesRows(table.grid, static_cast<ThreeSeriesKind>(k), race.model.threeSeries, slot,
                         runners);
    table.shown = true;
  }
}

void RaceGridViews::TimeSeriesTables(const race::RaceContext& race) {
  // The win, place and bracket tables take o1Lines but only the count of o2Lines.
  grids_.timeSeries.FillWinPlaceBracket(race.model.o1Lines, race.model.o2Lines.size(),
                                        Runners(race), race.model.newPayoutRate);
}

void RaceGridViews::QuinellaTimeSeriesTables(const race::RaceContext& race) {
  grids_.timeSeries.FillQuinella(race.model.o2Lines, Runners(race), race.model.newPayoutRate);
}

// The race card is hidden from RaceLoadStarted until here, and from TimePointStarted until
// TimePointTablesShown.
void RaceGridViews::RaceLoadFinished(const race::RaceContext&) { grids_.raceCard.shown = true; }

void RaceGridViews::TimePointStarted(const race::RaceContext&) { grids_.raceCard.shown = false; }

void RaceGridViews::StdDevChanged(const race::RaceContext& race) {
  grids_.stdDev = race.model.labels.stdDev;
}

// Clears the old rows and sizes the card to the runners plus the header before TimePointHorseRows
// writes into it.
void RaceGridViews::TimePointTablesCleared(const race::RaceContext& race) {
  grids_.raceCard.grid.ClearRowsFrom(1);
  grids_.raceCard.grid.SetRowCount(Runners(race) + 1);
}

void RaceGridViews::TimePointHorseRows(const race::RaceContext& race) {
  const race::RaceSlot& slot = race.slot();
  WriteRaceCardRows(grids_.raceCard.grid, slot, Runners(race));
  // The style is recomputed at every time point from the slot's mining kinds.
  grids_.raceCard.style = RaceCardStyle(slot.mining.timeKind, slot.mining.versusKind);
}

void RaceGridViews::TimePointTablesShown(const race::RaceContext&) { grids_.raceCard.shown = true; }

}  // namespace analysis
