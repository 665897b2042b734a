#pragma once
// The two chart pages of the main window: "グラフ" (inner pages "オッズ",
// "得票率" and "単複差") and "得票推移グラフ". The owner adds the two widgets
// where it wants them and tells the pages when a race load starts and ends.
#include "analysis/Grid.h"
#include "app/IniFile.h"

#include <QObject>
#include <QPointer>
#include <memory>

#include "ChartRaceData.h"

namespace race {
class RaceModel;
}

class ChartGapPage;
class ChartSetPage;
class ChartVoteTrendPage;
class QTabWidget;
class QWidget;

class ChartPages : public QObject {
  Q_OBJECT
 public:
  // The axis controls are set from the "Graph" settings of `ini`, and write
  // them back at every change.
  explicit ChartPages(const app::IniFile& ini, QObject* parent = nullptr);
  // Deletes the pages nobody has taken into a window.
  ~ChartPages() override;

  QWidget* graphPage() const;      // "グラフ"
  QWidget* voteTrendPage() const;  // "得票推移グラフ"

  // Start of a race load: every line loses its points.
  void RaceLoadStarted();
  // End of a race load: the snapshot lists and the place vote-share table of
  // the race are kept for later redraws, the selectors rebuilt for `runners`
  // horses, everything ticked, and every chart redrawn.
  void RaceLoaded(const race::RaceModel& model, int runners, const analysis::Grid& placeShareGrid);

 private:
  std::shared_ptr<ChartRaceData> race_;
  QPointer<QTabWidget> graph_;
  QPointer<ChartVoteTrendPage> voteTrend_;
  ChartSetPage* odds_ = nullptr;
  ChartSetPage* shares_ = nullptr;
  ChartGapPage* gap_ = nullptr;
};
