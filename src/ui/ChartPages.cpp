// Core headers come before Qt's: some name a member "slots".
#include "keiba/Combinations.h"
#include "race/RaceModel.h"

#include "ChartPages.h"

#include <QTabWidget>
#include <algorithm>

#include "ChartGapPage.h"
#include "ChartSetPage.h"
#include "ChartVoteTrendPage.h"

// Every page gets the same race_ object, so the values RaceLoaded writes into it are what each
// page's later redraws read.
ChartPages::ChartPages(const app::IniFile& ini, QObject* parent)
    : QObject(parent), race_(std::make_shared<ChartRaceData>()) {
  graph_ = new QTabWidget;
  graph_->setObjectName("GraphPage");
  odds_ = new ChartSetPage(ChartSet::Odds, race_, ini);
  shares_ = new ChartSetPage(ChartSet::Shares, race_, ini);
  gap_ = new ChartGapPage(race_, ini);
  graph_->addTab(odds_, QString::fromUtf8("オッズ"));
  graph_->addTab(shares_, QString::fromUtf8("得票率"));
  graph_->addTab(gap_, QString::fromUtf8("単複差"));
  voteTrend_ = new ChartVoteTrendPage(race_, ini);
}

ChartPages::~ChartPages() {
  // These two widgets are deleted here only while no window has taken them as a child. QPointer
  // reads null once a widget is deleted elsewhere, so that case is skipped.
  if (graph_ && !graph_->parent()) delete graph_;
  if (voteTrend_ && !voteTrend_->parent()) delete voteTrend_;
}

QWidget* ChartPages::graphPage() const { return graph_; }

QWidget* ChartPages::voteTrendPage() const { return voteTrend_; }

void ChartPages::RaceLoadStarted() {
  if (graph_) {
    odds_->ClearPoints();
    shares_->ClearPoints();
    gap_->ClearPoints();
  }
  if (voteTrend_) voteTrend_->ClearPoints();
}

void ChartPages::RaceLoaded(const race::RaceModel& model, int runners,
                            const analysis::Grid& placeShareGrid) {
  // The shared data is filled before any page's RaceLoaded, because those redraws read it at once.
  race_->o1Lines = model.o1Lines;
  race_->o2Lines = model.o2Lines;
  race_->placeShare = placeShareGrid;
  race_->newPayoutRate = model.newPayoutRate;
  // Example: -1 becomes 0, so the horse lists stay empty; a count above kMaxRunners is cut to it.
  race_->runners = std::clamp(runners, 0, KeibaFunc::kMaxRunners);
  // The three inner pages live inside graph_, so they are only reached while graph_ still exists.
  if (graph_) {
    odds_->RaceLoaded();
    shares_->RaceLoaded();
    gap_->RaceLoaded();
  }
  if (voteTrend_) voteTrend_->RaceLoaded();
}
