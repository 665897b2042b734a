/*
 * Fans every RaceViews step out to a list of views held by raw pointer, so the loaders call one
 * object while each table set implements only the steps it needs. The chain owns none of its
 * views: each must stay alive for as long as the chain can still be called. A view added twice
 * receives every step twice. A chain with no views does nothing for any step, like the base class.
 */
#pragma once
// Several views refreshed as one: each step is handed to every view of the
// chain in the order they were added, so each table set can keep its own
// view class and the loaders still see a single RaceViews.
#include <utility>
#include <vector>

#include "race/RaceViews.h"

namespace race {

class RaceViewsChain : public RaceViews {
 public:
  RaceViewsChain() = default;
  // The vector's order becomes the call order, and later Add calls append after it. Entries are
  // not checked for null before they are called.
  explicit RaceViewsChain(std::vector<RaceViews*> views) : views_(std::move(views)) {}
  // Keeps only the view's address, so the view must outlive every later step on this chain; the
  // order of Add calls is the order in which views are refreshed.
  void Add(RaceViews& view) { views_.push_back(&view); }

  // Each forwarder passes its argument to every view as the same const reference, not a copy, and
  // returns only after the last view has run.
  void DateListBuilt(const DateList& list) override {
    for (RaceViews* view : views_) view->DateListBuilt(list);
  }
  void TimePointButtonsReset() override {
    for (RaceViews* view : views_) view->TimePointButtonsReset();
  }
  void StopResultsTimer() override {
    for (RaceViews* view : views_) view->StopResultsTimer();
  }
  // Every view reads the one caller-owned list of race texts; the chain keeps no copy of it.
  void RaceListChanged(const std::vector<std::string>& texts) override {
    for (RaceViews* view : views_) view->RaceListChanged(texts);
  }
  void ShowAnalysisPages(bool shown) override {
    for (RaceViews* view : views_) view->ShowAnalysisPages(shown);
  }
  void DayResultsLoaded(const DayCatalogue& catalogue) override {
    for (RaceViews* view : views_) view->DayResultsLoaded(catalogue);
  }
  void DayMiningLoaded(const DayCatalogue& catalogue) override {
    for (RaceViews* view : views_) view->DayMiningLoaded(catalogue);
  }
  void DayWinFiveLoaded(const DayCatalogue& catalogue) override {
    for (RaceViews* view : views_) view->DayWinFiveLoaded(catalogue);
  }
  // The maximum and position reach every view unchanged, so views that share a control all see the
  // same range.
  void UpDownRange(int maximum, int position) override {
    for (RaceViews* view : views_) view->UpDownRange(maximum, position);
  }
  void StartResultsTimer(int intervalMs) override {
    for (RaceViews* view : views_) view->StartResultsTimer(intervalMs);
  }
  // Race-load steps: every view finishes a step before the loader moves on to the next step, so
  // the declared order holds across the whole chain.
  void RaceLoadStarted(const RaceContext& race) override {
    for (RaceViews* view : views_) view->RaceLoadStarted(race);
  }
  void RaceCardCleared(const RaceContext& race) override {
    for (RaceViews* view : views_) view->RaceCardCleared(race);
  }
  void TimeListChanged(const RaceContext& race) override {
    for (RaceViews* view : views_) view->TimeListChanged(race);
  }
  void NoOddsNotice(const RaceContext& race) override {
    for (RaceViews* view : views_) view->NoOddsNotice(race);
  }
  void TimePointCountChanged(const RaceContext& race) override {
    for (RaceViews* view : views_) view->TimePointCountChanged(race);
  }
  void RaceHeader(const RaceContext& race) override {
    for (RaceViews* view : views_) view->RaceHeader(race);
  }
  void ThreeSeriesMeasuresReady(const RaceContext& race) override {
    for (RaceViews* view : views_) view->ThreeSeriesMeasuresReady(race);
  }
  void TimeSeriesHeaders(const RaceContext& race) override {
    for (RaceViews* view : views_) view->TimeSeriesHeaders(race);
  }
  void RaceHorseRows(const RaceContext& race) override {
    for (RaceViews* view : views_) view->RaceHorseRows(race);
  }
  void Payouts(const RaceContext& race) override {
    for (RaceViews* view : views_) view->Payouts(race);
  }
  void SeriesTimeLabels(const RaceContext& race) override {
    for (RaceViews* view : views_) view->SeriesTimeLabels(race);
  }
  void TimePointColumns(const RaceContext& race) override {
    for (RaceViews* view : views_) view->TimePointColumns(race);
  }
  void TimeSeriesTables(const RaceContext& race) override {
    for (RaceViews* view : views_) view->TimeSeriesTables(race);
  }
  void QuinellaTimeSeriesTables(const RaceContext& race) override {
    for (RaceViews* view : views_) view->QuinellaTimeSeriesTables(race);
  }
  void QuinellaPopularityLists(const RaceContext& race) override {
    for (RaceViews* view : views_) view->QuinellaPopularityLists(race);
  }
  void Charts(const RaceContext& race) override {
    for (RaceViews* view : views_) view->Charts(race);
  }
  void WinFive(const RaceContext& race) override {
    for (RaceViews* view : views_) view->WinFive(race);
  }
  void RacePositionChanged(const RaceContext& race) override {
    for (RaceViews* view : views_) view->RacePositionChanged(race);
  }
  void RaceLoadFinished(const RaceContext& race) override {
    for (RaceViews* view : views_) view->RaceLoadFinished(race);
  }
  // Time-point steps follow the same rule: one step runs through the whole list before the next
  // step begins.
  void TimePointStarted(const RaceContext& race) override {
    for (RaceViews* view : views_) view->TimePointStarted(race);
  }
  void StdDevChanged(const RaceContext& race) override {
    for (RaceViews* view : views_) view->StdDevChanged(race);
  }
  void TimePointLabels(const RaceContext& race) override {
    for (RaceViews* view : views_) view->TimePointLabels(race);
  }
  void BrowsingValues(const RaceContext& race) override {
    for (RaceViews* view : views_) view->BrowsingValues(race);
  }
  void VoteTotals(const RaceContext& race) override {
    for (RaceViews* view : views_) view->VoteTotals(race);
  }
  void CurrentPopularityLists(const RaceContext& race) override {
    for (RaceViews* view : views_) view->CurrentPopularityLists(race);
  }
  void BetTypeComparisonHeaders(const RaceContext& race) override {
    for (RaceViews* view : views_) view->BetTypeComparisonHeaders(race);
  }
  void TimePointTablesCleared(const RaceContext& race) override {
    for (RaceViews* view : views_) view->TimePointTablesCleared(race);
  }
  void TimePointHorseRows(const RaceContext& race) override {
    for (RaceViews* view : views_) view->TimePointHorseRows(race);
  }
  void GapTables(const RaceContext& race) override {
    for (RaceViews* view : views_) view->GapTables(race);
  }
  void TimePointTablesShown(const RaceContext& race) override {
    for (RaceViews* view : views_) view->TimePointTablesShown(race);
  }
  void BracketQuinellaTable(const RaceContext& race) override {
    for (RaceViews* view : views_) view->BracketQuinellaTable(race);
  }
  void TimeDifferenceTables(const RaceContext& race) override {
    for (RaceViews* view : views_) view->TimeDifferenceTables(race);
  }

 private:
  // Non-owning pointers in call order; when the list is empty, every step is a no-op.
  std::vector<RaceViews*> views_;
};

}  // namespace race
