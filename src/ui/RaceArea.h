#pragma once
// The main window's race views: the left column, the header strip, the pages
// and the bottom strip over one race browser and its grids, plus the
// toolbar commands that work on the loaded day (odds, results, mining, WIN5,
// clipboard) and the timers of the automatic acquisition. Events go to core;
// after each one every control is brought up to date from the core state.
//
// The core objects live behind a pointer: some of their headers name members
// "slots", which Qt defines as a keyword, so they are included only by the
// sources of this class, before any Qt header.
#include <QWidget>
#include <memory>
#include <string>

#include "AppContext.h"

class QAction;
class QLabel;
class QMainWindow;
class QTimer;
class RaceHeaderPanel;
class RaceNavigator;
class RaceAnalysisPages;
class RacePages;
class TimePointStrip;

namespace analysis {
struct GridPage;
}
namespace acquire {
class AutoScheduler;
struct DayFetchRequest;
struct ScheduleDay;
}
namespace app {
class IniFile;
}
namespace race {
class RaceBrowser;
}

class RaceArea : public QWidget {
  Q_OBJECT
 public:
  RaceArea(AppContext& context, const app::IniFile& settings, app::CancelFlag& cancel,
           QWidget* parent = nullptr);
  ~RaceArea() override;

  // Connects the window's toolbar and menu commands that this area runs.
  void BindCommands(QMainWindow* window);
  // Rebuilds the date list (start-up, after the accumulated acquisition).
  void BuildDateList();
  // Hides the analysis pages until the next race load (the accumulated
  // acquisition's window closing: the lists are rebuilt without a race).
  void HideAnalysisPages();

  race::RaceBrowser& browser();
  // The day label selected in DateCombo ("yyyy年mm月dd日"), empty when none.
  std::string SelectedDayLabel();
  RacePages* pages() const { return pages_; }
  const acquire::AutoScheduler& scheduler() const;

  void SokuhoOddsBtnClick();
  void KekkaGetBtnClick();
  void GetDMBtnClick();
  void GetWin5BtnClick();
  void ClipBtn1Click();
  void AutoOzCheckMenuClick();
  void Win5SummaryClick();  // developer menu "WIN5"

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Core;

  void Refresh();
  void DayLoaded();  // after every day load: refresh, results timer
  void HeaderPressed(const analysis::GridPage* page, int column);
  acquire::ScheduleDay LoadedDay() const;
  acquire::DayFetchRequest DayRequest() const;
  void TimerNaviTimer();
  void Timer4Timer();
  void PlaceNotices();

  AppContext& context_;
  const app::IniFile& settings_;
  bool pagesShown_ = true;
  std::unique_ptr<Core> core_;

  RaceNavigator* navigator_ = nullptr;
  RaceHeaderPanel* header_ = nullptr;
  RacePages* pages_ = nullptr;
  RaceAnalysisPages* analysis_ = nullptr;
  TimePointStrip* strip_ = nullptr;
  QLabel* noOddsNotice_ = nullptr;
  QLabel* clipNotice_ = nullptr;
  QTimer* timer1_ = nullptr;
  QTimer* timerNavi_ = nullptr;
  QTimer* timer4_ = nullptr;
  QAction* autoOzMenu_ = nullptr;
};
