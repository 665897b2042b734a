#pragma once
// The core objects of the race area. Included first by the sources of
// RaceArea, before any Qt header (DayCatalogue and the scheduler have members
// named "slots").
#include <functional>
#include <memory>

#include "acquire/DataFolder.h"
#include "acquire/DayFetch.h"
#include "acquire/LoadedDaySchedule.h"
#include "acquire/RaceOddsFetch.h"
#include "acquire/Scheduler.h"
#include "analysis/RaceGridPages.h"
#include "analysis/RaceGrids.h"
#include "analysis/TableOptions.h"
#include "app/ErrorLog.h"
#include "app/IniFile.h"
#include "export/MiningImport.h"
#include "export/PayoutImport.h"
#include "export/WinFiveDisplay.h"
#include "export/WinFiveViews.h"
#include "race/RaceBrowser.h"
#include "race/RaceModel.h"
// Qt headers from here on.
#include "AppContext.h"
#include "RaceArea.h"
#include "WindowFeedback.h"

// The grid views, plus the steps whose effect is in the window itself: the
// day load hides the page area and the race load shows it again; the charts
// hear of the start and the end of each race load.
class RaceAreaPageViews : public analysis::RaceGridViewSet {
 public:
  RaceAreaPageViews(analysis::RaceGrids& grids, bool& pagesShown)
      : RaceGridViewSet(grids), pagesShown_(pagesShown) {}
  void ShowAnalysisPages(bool shown) override {
    RaceGridViewSet::ShowAnalysisPages(shown);
    pagesShown_ = shown;
  }
  void RaceLoadStarted(const race::RaceContext& race) override {
    RaceGridViewSet::RaceLoadStarted(race);
    if (onRaceLoadStarted) onRaceLoadStarted();
  }
  void Charts(const race::RaceContext& race) override {
    RaceGridViewSet::Charts(race);
    if (onCharts) onCharts(race);
  }
  void RaceLoadFinished(const race::RaceContext& race) override {
    RaceGridViewSet::RaceLoadFinished(race);
    pagesShown_ = true;
  }

  std::function<void()> onRaceLoadStarted;
  std::function<void(const race::RaceContext&)> onCharts;

 private:
  bool& pagesShown_;
};

struct RaceArea::Core {
  Core(AppContext& context, const app::IniFile& settings, app::CancelFlag& cancel,
       bool& pagesShown)
      : folder(context.paths.DataFolder()),
        feedback(context.feedback),
        views(grids, pagesShown),
        browser({folder, settings, feedback, context.clock, views}),
        errorLog(context.paths, context.clock),
        oddsFetch(context.jvLink, folder, feedback, errorLog, cancel),
        dayFetch(context.jvLink, folder, feedback, errorLog, cancel),
        scheduler(context.clock, feedback),
        winFiveViews(browser.catalogue(), winFive) {
    analysis::ApplyStoredTableOptions(grids, settings);
    views.Add(winFiveViews);
  }

  acquire::DataFolder folder;
  WindowFeedback feedback;  // DLlabel here, boxes through the application's feedback
  analysis::RaceGrids grids;
  RaceAreaPageViews views;
  race::RaceBrowser browser;
  app::ErrorLog errorLog;
  acquire::RaceOddsFetch oddsFetch;
  acquire::DayFetch dayFetch;
  acquire::AutoScheduler scheduler;
  exporting::WinFiveDisplay winFive;
  exporting::WinFiveViews winFiveViews;
};

// Qt's "slots" keyword would swallow the catalogue's member of that name.
#undef slots
