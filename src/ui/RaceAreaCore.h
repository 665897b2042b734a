#pragma once
// The core objects of the race area. Included first by the sources of
// RaceArea, before any Qt header (DayCatalogue and the scheduler have members
// named "slots").
#include <memory>

#include "acquire/DataFolder.h"
#include "acquire/DayFetch.h"
#include "acquire/LoadedDaySchedule.h"
#include "acquire/RaceOddsFetch.h"
#include "acquire/Scheduler.h"
#include "analysis/RaceGridPages.h"
#include "analysis/RaceGrids.h"
#include "app/ErrorLog.h"
#include "app/IniFile.h"
#include "export/MiningImport.h"
#include "export/PayoutImport.h"
#include "race/RaceBrowser.h"
#include "race/RaceModel.h"
// Qt headers from here on.
#include "AppContext.h"
#include "RaceArea.h"
#include "WindowFeedback.h"

// The grid views, plus the one step whose effect is the page area itself:
// the day load hides it and the race load shows it again.
class RaceAreaPageViews : public analysis::RaceGridViews {
 public:
  RaceAreaPageViews(analysis::RaceGrids& grids, bool& pagesShown)
      : RaceGridViews(grids), pagesShown_(pagesShown) {}
  void ShowAnalysisPages(bool shown) override { pagesShown_ = shown; }
  void RaceLoadFinished(const race::RaceContext& race) override {
    RaceGridViews::RaceLoadFinished(race);
    pagesShown_ = true;
  }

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
        scheduler(context.clock, feedback) {}

  acquire::DataFolder folder;
  WindowFeedback feedback;  // DLlabel here, boxes through the application's feedback
  analysis::RaceGrids grids;
  RaceAreaPageViews views;
  race::RaceBrowser browser;
  app::ErrorLog errorLog;
  acquire::RaceOddsFetch oddsFetch;
  acquire::DayFetch dayFetch;
  acquire::AutoScheduler scheduler;
};

// Qt's "slots" keyword would swallow the catalogue's member of that name.
#undef slots
