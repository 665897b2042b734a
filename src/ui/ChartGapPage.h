#pragma once
// The inner page "単複差" of "グラフ": each horse's win share minus a third of
// its place share, or its win rank minus its place rank ("馬券種"), with the
// vertical maximum of its own.
#include "app/IniFile.h"

#include <QWidget>
#include <memory>

#include "ChartRaceData.h"

class ChartAxisKind;
class ChartCheckList;
class ChartMaximumBar;
class ChartPlot;
class ChartRadioGroup;

class ChartGapPage : public QWidget {
  Q_OBJECT
 public:
  ChartGapPage(std::shared_ptr<const ChartRaceData> race, const app::IniFile& ini,
               QWidget* parent = nullptr);

  void ClearPoints();
  // Horses of the race, all ticked, redrawn.
  void RaceLoaded();

 private:
  void Redraw();
  void ApplyAxis();

  std::shared_ptr<const ChartRaceData> race_;
  ChartPlot* plot_ = nullptr;
  ChartCheckList* horses_ = nullptr;
  ChartRadioGroup* gapKind_ = nullptr;
  ChartMaximumBar* maximum_ = nullptr;
  ChartAxisKind* axisKind_ = nullptr;
};
