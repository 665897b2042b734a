#pragma once
// The analysis pages beyond the plain grids: the option strips above the
// bet-type comparison, the gap tables and the quinella matrix, the captions
// above the time-difference tables and the bracket/quinella table, the odds
// browsing page, the charts and the WIN5 tab with its status strip. Option
// changes go to the core tables at once and are announced, so the race area
// repaints.
#include <QObject>

#include "app/IniFile.h"

class QLabel;
class OddsBrowsingPage;
class RacePages;
class WinFivePage;
class WinFiveStatusStrip;
class ChartPages;

namespace analysis {
struct RaceGrids;
}
namespace app {
class UserFeedback;
}
namespace exporting {
struct WinFiveDisplay;
}
namespace race {
class RaceModel;
}

class RaceAnalysisPages : public QObject {
  Q_OBJECT
 public:
  RaceAnalysisPages(RacePages* pages, analysis::RaceGrids& grids,
                    const exporting::WinFiveDisplay& winFive, const app::IniFile& settings,
                    app::UserFeedback& feedback, QObject* parent = nullptr);

  // The WIN5 labels of the status panel, for the race area to place.
  WinFiveStatusStrip* winFiveStatus() const { return winFiveStatus_; }
  // Every caption, list and chart again from core.
  void Refresh();
  // The charts follow race loads only (their selectors keep the user's ticks
  // between time points).
  void RaceLoadStarted();
  void RaceLoaded(const race::RaceModel& model, int runners);

 signals:
  void tablesChanged();  // an option rewrote or restyled a table

 private:
  void AddStrips();
  void SettingsNotSaved(const QString& message);

  RacePages* pages_;
  analysis::RaceGrids& grids_;
  const exporting::WinFiveDisplay& winFive_;
  app::IniFile settings_;
  app::UserFeedback& feedback_;
  QLabel* selectedTime_ = nullptr;
  QLabel* bracketQuinellaCount_ = nullptr;
  OddsBrowsingPage* browsing_ = nullptr;
  ChartPages* charts_ = nullptr;
  WinFivePage* winFivePage_ = nullptr;
  WinFiveStatusStrip* winFiveStatus_ = nullptr;
};
