#pragma once
// The inner pages "オッズ" and "得票率" of "グラフ": five charts each ("単勝",
// "複勝(低)", "複勝(高)", "複勝高低比較", "枠連") with their selectors, and the
// vertical axis controls the five share.
#include "analysis/ChartSeries.h"
#include "app/IniFile.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "ChartRaceData.h"

class ChartAxisKind;
class ChartCheckList;
class ChartMaximumBar;
class ChartPlot;
class ChartRadioGroup;
class QTabWidget;

enum class ChartSet { Odds, Shares };

class ChartSetPage : public QWidget {
  Q_OBJECT
 public:
  ChartSetPage(ChartSet set, std::shared_ptr<const ChartRaceData> race, const app::IniFile& ini,
               QWidget* parent = nullptr);

  // Start of a race load: every line loses its points.
  void ClearPoints();
  // End of a race load: selectors for the race's runners, all ticked, the
  // first horse picked, every chart redrawn.
  void RaceLoaded();

  QTabWidget* tabs() const { return tabs_; }

 private:
  using Lines = std::vector<analysis::ChartSeries>;
  using CheckedLines = std::function<Lines(const std::vector<bool>& ticked)>;
  struct CheckedChart {
    ChartPlot* plot;
    ChartCheckList* list;
    CheckedLines lines;
    bool brackets;
  };

  void AddCheckedChart(const char* caption, const QString& chartName, const QString& listName,
                       bool brackets, CheckedLines lines);
  void AddRangeChart(const QString& chartName, const QString& groupName);
  ChartPlot* NewPlot(const QString& name, std::vector<analysis::ChartSeries> emptyLines);
  void Redraw(const CheckedChart& chart);
  void RedrawRange();
  void ApplyAxis();

  ChartSet set_;
  std::shared_ptr<const ChartRaceData> race_;
  QTabWidget* tabs_ = nullptr;
  std::vector<CheckedChart> checked_;
  ChartPlot* rangePlot_ = nullptr;
  ChartRadioGroup* rangeHorse_ = nullptr;
  std::vector<ChartPlot*> plots_;
  ChartMaximumBar* maximum_ = nullptr;
  ChartAxisKind* axisKind_ = nullptr;
};
