/*
 * Lays out the race screen: the race navigator on the left, and on the right the header panel, the
 * WIN5 status strip, the race pages and the time-point strip. It owns the core state through
 * core_. Navigator signals change the race browser and are then followed by Refresh, which
 * repaints every part from the browser and the grids. Fetch callbacks reload the day or the race
 * after new data arrives. DayLoaded restarts the schedule and the results timer. Two notice labels
 * float over the children and are placed by PlaceNotices on each refresh and resize.
 */
#include "RaceAreaCore.h"
// Qt headers after the core ones (see RaceAreaCore.h).
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "PayoutPage.h"
#include "RaceAnalysisPages.h"
#include "RaceHeaderPanel.h"
#include "RaceNavigator.h"
#include "RacePages.h"
#include "TimePointStrip.h"
#include "WinFiveStatusStrip.h"

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

const char kCopiedNotice[] = "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰしました";

}  // namespace

RaceArea::RaceArea(AppContext& context, const app::IniFile& settings, app::CancelFlag& cancel,
                   QWidget* parent)
    : QWidget(parent),
      context_(context),
      settings_(settings),
      core_(std::make_unique<Core>(context, settings, cancel, pagesShown_)) {
  setObjectName("RaceArea");
  navigator_ = new RaceNavigator(this);
  navigator_->setFixedWidth(190);
  // The download progress label lives in the navigator but is fed through the core's feedback
  // object.
  core_->feedback.BindLabel(app::Label::DLlabel, navigator_->progressLabel());
  header_ = new RaceHeaderPanel(this);
  pages_ = new RacePages(core_->grids, this);
  // Hidden pages keep their room: the header strip and the bottom strip stay
  // as they are instead of growing into it.
  QSizePolicy keepRoom = pages_->sizePolicy();
  keepRoom.setRetainSizeWhenHidden(true);
  pages_->setSizePolicy(keepRoom);
  strip_ = new TimePointStrip(this);
  analysis_ = new RaceAnalysisPages(pages_, core_->grids, core_->winFive, settings_,
                                    context_.feedback, this);
  connect(analysis_, &RaceAnalysisPages::tablesChanged, this, &RaceArea::Refresh);
  // The core's views call back into the analysis pages, so the charts follow race loads without
  // the core knowing about the widgets.
  core_->views.onRaceLoadStarted = [this] { analysis_->RaceLoadStarted(); };
  core_->views.onCharts = [this](const race::RaceContext& race) {
    analysis_->RaceLoaded(race.model, race.runners());
  };

  auto* right = new QVBoxLayout;
  right->setContentsMargins(0, 0, 0, 0);
  right->setSpacing(2);
  right->addWidget(header_);
  right->addWidget(analysis_->winFiveStatus());
  right->addWidget(pages_, 1);
  right->addWidget(strip_);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  row->addWidget(navigator_);
  row->addLayout(right, 1);

  noOddsNotice_ = new QLabel(QString::fromUtf8(race::kNoOddsNoticeText), this);
  noOddsNotice_->setObjectName("NoOddsNotice");
  noOddsNotice_->setStyleSheet(
      "color: red; background: white; border: 1px solid red; padding: 0 6px; font-weight: bold;");
  noOddsNotice_->hide();
  // The copy notice starts hidden; timer1_ is single-shot and hides it one second after it is
  // started.
  clipNotice_ = new QLabel(Text(kCopiedNotice), this);
  clipNotice_->setObjectName("ClipNoticeLabel");
  clipNotice_->setStyleSheet("color: red; background: black; font-weight: bold; padding: 3px;");
  clipNotice_->hide();

  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");
  timer1_->setSingleShot(true);
  timer1_->setInterval(1000);
  connect(timer1_, &QTimer::timeout, clipNotice_, &QWidget::hide);
  // Unlike timer1_, timerNavi_ repeats every second, driving TimerNaviTimer.
  timerNavi_ = new QTimer(this);
  timerNavi_->setObjectName("TimerNavi");
  timerNavi_->setInterval(1000);
  connect(timerNavi_, &QTimer::timeout, this, &RaceArea::TimerNaviTimer);
  // timer4_ gets its interval only in DayLoaded, from the scheduler's results interval.
  timer4_ = new QTimer(this);
  timer4_->setObjectName("Timer4");
  connect(timer4_, &QTimer::timeout, this, &RaceArea::Timer4Timer);

  // After an odds fetch the day is reloaded and DayLoaded runs again, so the schedule and the
  // results timer follow the new data.
  core_->oddsFetch.SetReloadDay([this] {
    core_->browser.ReloadDay();
    DayLoaded();
  });
  core_->dayFetch.SetRefresh(acquire::DayCommand::Results, [this] {
    const int shown = core_->browser.selectedRace();
    // When ImportPayouts returns true the race is selected again so the new payouts load.
    // Otherwise only the selected time point is re-selected, and only when one is set (index 0 or
    // more).
    if (exporting::ImportPayouts(core_->browser.catalogue(), shown)) {
      core_->browser.SelectRace(shown);  // the race's first payouts: load it again
    } else if (core_->browser.model().selectedTime >= 0) {
      core_->browser.SelectTime(core_->browser.model().selectedTime);
    }
    Refresh();
  });
  core_->dayFetch.SetRefresh(acquire::DayCommand::Mining, [this] {
    exporting::ImportMining(core_->browser.catalogue());
    // After mining data is imported, a selected race is loaded again so it picks the data up.
    if (core_->browser.selectedRace() >= 0) core_->browser.SelectRace(core_->browser.selectedRace());
    Refresh();
  });
  core_->dayFetch.SetRefresh(acquire::DayCommand::Win5, [this] {
    core_->winFiveViews.ReloadFromFile(core_->browser.selectedRace());
    Refresh();
  });

  // Wraps a browser action so that Refresh always follows it; the variadic inner lambda serves
  // both the int-argument signals and the argument-less ones.
  auto refreshAfter = [this](auto action) {
    return [this, action](auto... args) {
      action(args...);
      Refresh();
    };
  };
  // A picked day goes through DayLoaded rather than refreshAfter, so the scheduler and timer4_ are
  // reset for that day.
  connect(navigator_, &RaceNavigator::dayPicked, this, [this](const QString& label) {
    core_->browser.SelectDay(label.toStdString());
    DayLoaded();
  });
  connect(navigator_, &RaceNavigator::racePicked, this,
          refreshAfter([this](int index) { core_->browser.SelectRace(index); }));
  connect(navigator_, &RaceNavigator::upDownClicked, this,
          refreshAfter([this](int position) { core_->browser.UpDownClick(position); }));
  connect(navigator_, &RaceNavigator::timePicked, this,
          refreshAfter([this](int index) { core_->browser.SelectTime(index); }));
  connect(navigator_, &RaceNavigator::seriesButtonPressed, this,
          refreshAfter([this](int button) { core_->browser.PressSeriesButton(button); }));
  connect(navigator_, &RaceNavigator::previousRace, this,
          refreshAfter([this] { core_->browser.PreviousRace(); }));
  connect(navigator_, &RaceNavigator::nextRace, this,
          refreshAfter([this] { core_->browser.NextRace(); }));
  connect(navigator_, &RaceNavigator::previousTime, this,
          refreshAfter([this] { core_->browser.PreviousTime(); }));
  connect(navigator_, &RaceNavigator::nextTime, this,
          refreshAfter([this] { core_->browser.NextTime(); }));
  connect(navigator_, &RaceNavigator::nextRaceToStart, this,
          refreshAfter([this] { core_->browser.NextRaceToStart(); }));
  connect(pages_, &RacePages::headerPressed, this, &RaceArea::HeaderPressed);
  Refresh();
}

RaceArea::~RaceArea() {
  // The pages and strips read core's tables through their models: they go
  // before the core does, not after it with the rest of the children.
  qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
  // analysis_ is a QObject rather than a QWidget, so the loop above skips it and it is deleted
  // here explicitly, still before core_ is destroyed after the destructor body.
  delete analysis_;
}

race::RaceBrowser& RaceArea::browser() { return core_->browser; }
std::string RaceArea::SelectedDayLabel() { return core_->browser.selectedDay(); }
const acquire::AutoScheduler& RaceArea::scheduler() const { return core_->scheduler; }

void RaceArea::BindCommands(QMainWindow* window) {
  struct Command {
    const char* name;
    void (RaceArea::*handler)();
  };
  const Command commands[] = {
      {"SokuhoOddsBtn", &RaceArea::SokuhoOddsBtnClick}, {"KekkaGetBtn", &RaceArea::KekkaGetBtnClick},
      {"GetDMBtn", &RaceArea::GetDMBtnClick},           {"GetWin5Btn", &RaceArea::GetWin5BtnClick},
      {"ClipBtn1", &RaceArea::ClipBtn1Click},           {"AutoOzCheckMenu", &RaceArea::AutoOzCheckMenuClick},
      {"WIN5", &RaceArea::Win5SummaryClick},
  };
  // Actions the window does not have are skipped; the rest are enabled and connected to their
  // handlers.
  for (const Command& command : commands) {
    QAction* action = window->findChild<QAction*>(command.name);
    if (!action) continue;
    action->setEnabled(true);
    connect(action, &QAction::triggered, this, command.handler);
  }
  if (QAction* clip = window->findChild<QAction*>("ClipBtn1")) {
    clip->setStatusTip(Text("各種表の内容をｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰします"));
  }
  // Stays null when the window has no such action.
  autoOzMenu_ = window->findChild<QAction*>("AutoOzCheckMenu");
}

void RaceArea::BuildDateList() {
  core_->browser.BuildDateList();
  Refresh();
}

void RaceArea::HideAnalysisPages() {
  pagesShown_ = false;
  pages_->hide();
}

void RaceArea::DayLoaded() {
  core_->scheduler.OnDayLoaded(LoadedDay(), acquire::ResultsIntervalMinutes(settings_));
  if (core_->scheduler.resultsTimerRunning()) {
    // The interval is in minutes, so 5 minutes starts the timer at 300000 ms.
    timer4_->start(core_->scheduler.resultsIntervalMinutes() * 60000);
  } else {
    timer4_->stop();
  }
  Refresh();
}

void RaceArea::Refresh() {
  navigator_->ShowState(core_->browser);
  // A race counts as shown only when the model holds one and a race index is selected; the header,
  // the bottom strip and the no-odds notice all use this test.
  const bool raceShown = core_->browser.model().HasRace() && core_->browser.selectedRace() >= 0;
  header_->ShowStrip(raceShown ? core_->grids.header : analysis::RaceHeaderStrip{});
  pages_->Refresh(core_->grids.stdDev);
  analysis_->Refresh();
  const int race = core_->browser.selectedRace();
  // With no race selected the payout page is rebuilt from empty values.
  pages_->payoutPage()->ShowPayouts(race >= 0 ? core_->browser.catalogue().slots[race].payout
                                              : exporting::PayoutValues{});
  // Visibility is applied again on every refresh, so a HideAnalysisPages call persists across
  // refreshes.
  pages_->setVisible(pagesShown_);
  // The bottom strip describes the selected time point of the listed race.
  strip_->ShowLabels(raceShown ? core_->browser.model().labels : race::RaceLabels{});
  noOddsNotice_->setVisible(raceShown && core_->browser.model().labels.noOddsNotice);
  PlaceNotices();
}

void RaceArea::HeaderPressed(const analysis::GridPage* page, int column) {
  if (analysis::ClickPageHeader(core_->grids, core_->browser.model().sortFlags, *page, column)) {
    pages_->Refresh(core_->grids.stdDev);
  }
}

void RaceArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceNotices();
}

void RaceArea::PlaceNotices() {
  // The no-odds notice sits at the right end of the strip above the race
  // card grid, where it covers neither a horse's row nor the sub-page tabs;
  // the copy notice at the top right of the window.
  noOddsNotice_->adjustSize();
  const QRect band = pages_->NoticeBand().translated(pages_->pos());
  // The notice is right-aligned 4 pixels inside the band, but std::max keeps it from starting left
  // of the band. For example, a band from 0 to 500 and a notice 100 wide gives x = 396, while a
  // band only 80 wide puts it at the left edge.
  noOddsNotice_->move(std::max(band.left(), band.right() - noOddsNotice_->width() - 4),
                      band.center().y() - noOddsNotice_->height() / 2);
  noOddsNotice_->raise();
  clipNotice_->adjustSize();
  // 4 pixels from the right edge and 2 from the top of this widget.
  clipNotice_->move(width() - clipNotice_->width() - 4, 2);
  clipNotice_->raise();
}

acquire::ScheduleDay RaceArea::LoadedDay() const {
  // The schedule is built from the loaded day's catalogue and the stored lead time in minutes.
  return acquire::LoadedDaySchedule(core_->browser.catalogue(),
                                    acquire::AutoFetchLeadMinutes(settings_));
}

acquire::DayFetchRequest RaceArea::DayRequest() const {
  const race::DayCatalogue& day = core_->browser.catalogue();
  // With no day selected or an empty race list, a default-constructed request is returned.
  if (core_->browser.selectedDay().empty() || day.raceList.empty()) return {};
  // lastShownRace is clamped into the slot range: with 10 slots, 12 becomes 9 and -1 becomes 0.
  const int shown = std::clamp(day.lastShownRace, 0, static_cast<int>(day.slots.size()) - 1);
  // The request carries the first slot's record, the shown slot's record and whether a race is
  // currently selected.
  return acquire::DayFetchRequestOf(day.slots[0].ra, day.slots[shown].ra,
                                    core_->browser.selectedRace() >= 0);
}
