#pragma once
// Every table of the loaded race that is kept as a grid of texts: the race
// card with its header strip and standard-deviation label, the time-series
// tables and the three-series tables, and the view updates that fill them in
// the order the race loader and the time-point view run.
#include <array>
#include <string>

#include "analysis/Grid.h"
#include "analysis/RaceHeaderStrip.h"
#include "analysis/ThreeSeriesTables.h"
#include "analysis/TimeSeriesTables.h"
#include "race/RaceViews.h"

namespace race {
struct SortFlags;
}

namespace analysis {

struct RaceGrids {
  RaceGrids();

  Table raceCard;
  RaceHeaderStrip header;
  std::string stdDev;  // the standard-deviation label beside the race card
  TimeSeriesTables timeSeries;
  std::array<Table, kThreeSeriesKinds> threeSeries;

  Table& ThreeSeries(ThreeSeriesKind kind) { return threeSeries[static_cast<int>(kind)]; }
  const Table& ThreeSeries(ThreeSeriesKind kind) const {
    return threeSeries[static_cast<int>(kind)];
  }

  // Header clicks, with the race model's direction flags. False when the
  // column does not sort.
  bool ClickRaceCardHeader(race::SortFlags& flags, int column);
  bool ClickThreeSeriesHeader(race::SortFlags& flags, ThreeSeriesKind kind, int column);
};

// Fills the grids from the race model and the day catalogue, step by step.
class RaceGridViews : public race::RaceViews {
 public:
  explicit RaceGridViews(RaceGrids& grids) : grids_(grids) {}

  void RaceLoadStarted(const race::RaceContext& race) override;
  void RaceCardCleared(const race::RaceContext& race) override;
  void RaceHeader(const race::RaceContext& race) override;
  void TimeSeriesHeaders(const race::RaceContext& race) override;
  void RaceHorseRows(const race::RaceContext& race) override;
  void TimeSeriesTables(const race::RaceContext& race) override;
  void QuinellaTimeSeriesTables(const race::RaceContext& race) override;
  void RaceLoadFinished(const race::RaceContext& race) override;

  void TimePointStarted(const race::RaceContext& race) override;
  void StdDevChanged(const race::RaceContext& race) override;
  void TimePointTablesCleared(const race::RaceContext& race) override;
  void TimePointHorseRows(const race::RaceContext& race) override;
  void TimePointTablesShown(const race::RaceContext& race) override;

 private:
  RaceGrids& grids_;
};

}  // namespace analysis
