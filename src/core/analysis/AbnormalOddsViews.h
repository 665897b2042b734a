#pragma once
// Fills the abnormal odds tables in the steps of the race loader and the
// time-point view.
#include "analysis/AbnormalOddsTables.h"
#include "race/RaceViews.h"

namespace analysis {

class AbnormalOddsViews : public race::RaceViews {
 public:
  explicit AbnormalOddsViews(AbnormalOddsTables& tables) : tables_(tables) {}

  void RaceLoadStarted(const race::RaceContext& race) override;   // empty and hide
  void RaceHorseRows(const race::RaceContext& race) override;     // columns 0-5, 18-20; show
  void TimeSeriesTables(const race::RaceContext& race) override;  // the ratio tables
  void TimeDifferenceTables(const race::RaceContext& race) override;

 private:
  void FillTimeDifferences(const race::RaceContext& race);

  AbnormalOddsTables& tables_;
};

}  // namespace analysis
