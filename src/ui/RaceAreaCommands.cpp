// The toolbar commands and timers of the race area: real-time fetches of the
// loaded day, the clipboard copy, the WIN5 summary and the automatic
// acquisition.
#include "RaceAreaCore.h"
#include "export/WinFiveSummary.h"
#include "io/FileIo.h"
// Qt headers after the core ones (see RaceAreaCore.h).
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QTimer>
#include <QUrl>

#include "RacePages.h"

namespace {
const char kNoTableInFront[] = "コピーしたい表をアクティブに(前面に表示)してください。";
}  // namespace

void RaceArea::SokuhoOddsBtnClick() {
  const int race = core_->browser.selectedRace();
  if (core_->browser.selectedDay().empty() || race < 0) return;
  const acquire::AutoScheduler::FetchScope fetching(core_->scheduler);
  const race::RaceSlot& slot = core_->browser.catalogue().slots[race];
  // Copies: the reload at the end of the fetch rewrites the slot.
  const std::string ra = slot.ra;
  core_->oddsFetch.Run(ra, slot.drawPending);
}

void RaceArea::KekkaGetBtnClick() {
  const acquire::AutoScheduler::FetchScope fetching(core_->scheduler);
  core_->dayFetch.FetchResults(DayRequest(), core_->scheduler.quietResults());
}

void RaceArea::GetDMBtnClick() {
  const acquire::AutoScheduler::FetchScope fetching(core_->scheduler);
  core_->dayFetch.FetchMining(DayRequest());
}

void RaceArea::GetWin5BtnClick() {
  const acquire::AutoScheduler::FetchScope fetching(core_->scheduler);
  core_->dayFetch.FetchWin5(DayRequest());
}

void RaceArea::ClipBtn1Click() {
  // Hidden pages still hold the race shown before them: nothing is in front.
  const analysis::GridPage* page = pagesShown_ ? pages_->FrontPage() : nullptr;
  if (!page || !page->copyable) {
    context_.feedback.Beep();
    context_.feedback.Inform(kNoTableInFront);
    return;
  }
  clipNotice_->show();
  PlaceNotices();
  timer1_->start();
  const std::string text = analysis::PageClipboardText(core_->grids, core_->browser.model().labels, *page);
  QApplication::clipboard()->setText(QString::fromUtf8(text.data(), text.size()));
}

void RaceArea::AutoOzCheckMenuClick() {
  core_->scheduler.ToggleSwitch(LoadedDay());
  if (autoOzMenu_) autoOzMenu_->setChecked(core_->scheduler.switchOn());
  if (core_->scheduler.navigationTimerRunning()) {
    timerNavi_->start();
  } else {
    timerNavi_->stop();
  }
}

void RaceArea::TimerNaviTimer() {
  core_->scheduler.NavigationTick(LoadedDay(), [this](int slot) {
    core_->browser.SelectRace(slot);
    Refresh();
    SokuhoOddsBtnClick();
  });
}

void RaceArea::Timer4Timer() {
  core_->scheduler.ResultsTick(LoadedDay(), [this](bool quiet) {
    const acquire::AutoScheduler::FetchScope fetching(core_->scheduler);
    core_->dayFetch.FetchResults(DayRequest(), quiet);
  });
}

void RaceArea::Win5SummaryClick() {
  const exporting::WinFiveSummary summary =
      exporting::WriteWinFiveSummary(context_.paths.directory(), core_->browser.catalogue(),
                                     core_->winFive);
  if (!summary.status.ok()) {
    context_.feedback.Beep();
    context_.feedback.Inform(summary.status.message());
  } else {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(io::PathText(summary.file))));
  }
  // The text goes to the clipboard even when the file could not be written.
  QApplication::clipboard()->setText(QString::fromUtf8(summary.clipboardText.data(),
                                                       summary.clipboardText.size()));
}
