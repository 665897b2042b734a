#pragma once
// The page "得票推移グラフ": the total votes of each bet type over the
// snapshots, scaled to the largest total plotted.
#include "app/IniFile.h"

#include <QWidget>
#include <memory>

#include "ChartRaceData.h"

class ChartAxisKind;
class ChartPlot;
class ChartRadioGroup;

class ChartVoteTrendPage : public QWidget {
  Q_OBJECT
 public:
  ChartVoteTrendPage(std::shared_ptr<const ChartRaceData> race, const app::IniFile& ini,
                     QWidget* parent = nullptr);

  void ClearPoints();
  // "全券種" picked and redrawn.
  void RaceLoaded();

 private:
  void Redraw();

  std::shared_ptr<const ChartRaceData> race_;
  ChartPlot* plot_ = nullptr;
  ChartRadioGroup* betType_ = nullptr;
  ChartAxisKind* axisKind_ = nullptr;
  double maximum_ = 1;
};
