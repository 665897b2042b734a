/*
 * Adds the analysis option strips and custom pages to the race pages and wires them to the core
 * tables. Each option strip's signal writes the new choice into the matching RaceGrids table and
 * then emits tablesChanged so the owner repaints. Refresh copies the two caption values from the
 * grids and refreshes the browsing page, the WIN5 page and the WIN5 status strip. The charts
 * receive only race-load events, forwarded through RaceLoadStarted and RaceLoaded. The core
 * headers come before the Qt header, as the existing comment requires.
 */
#include "analysis/RaceGrids.h"
#include "app/UserFeedback.h"
#include "export/WinFiveDisplay.h"
#include "race/RaceModel.h"
// Qt headers after the core ones.
#include "RaceAnalysisPages.h"

#include <QHBoxLayout>
#include <QLabel>

#include "BetTypeOptionsStrip.h"
#include "ChartPages.h"
#include "GapBorderStrip.h"
#include "MatrixOptionsStrip.h"
#include "OddsBrowsingPage.h"
#include "RacePages.h"
#include "WinFivePage.h"
#include "WinFiveStatusStrip.h"

namespace {

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), utf8.size()); }

// A caption and the label that shows its value, in a strip of their own.
QWidget* CaptionStrip(const char* caption, QLabel*& value, const char* valueName,
                      const char* heading = nullptr) {
  auto* strip = new QWidget;
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(4, 0, 4, 0);
  if (heading) {
    auto* title = new QLabel(QString::fromUtf8(heading));
    title->setStyleSheet("font-weight: bold;");
    row->addWidget(title);
    row->addSpacing(16);
  }
  row->addWidget(new QLabel(QString::fromUtf8(caption)));
  // The label is returned through the reference parameter so that the caller keeps it and Refresh
  // can later set its text.
  value = new QLabel;
  value->setObjectName(valueName);
  value->setStyleSheet("color: blue; background: rgb(255, 251, 240); padding: 0 4px;");
  // The width fits a value shaped like "00/00 00:00" plus 12 pixels, so the label does not jump as
  // values change.
  value->setMinimumWidth(value->fontMetrics().horizontalAdvance("00/00 00:00") + 12);
  row->addWidget(value);
  row->addStretch();
  return strip;
}

}  // namespace

RaceAnalysisPages::RaceAnalysisPages(RacePages* pages, analysis::RaceGrids& grids,
                                     const exporting::WinFiveDisplay& winFive,
                                     const app::IniFile& settings, app::UserFeedback& feedback,
                                     QObject* parent)
    : QObject(parent),
      pages_(pages),
      grids_(grids),
      winFive_(winFive),
      settings_(settings),
      feedback_(feedback) {
  // AddStrips must come first: it creates the two caption labels that Refresh dereferences.
  AddStrips();
  browsing_ = new OddsBrowsingPage(grids_.browsing);
  pages_->AddCustomPage("オッズ閲覧", browsing_);
  charts_ = new ChartPages(settings_, this);
  pages_->AddCustomPage("グラフ", charts_->graphPage());
  pages_->AddCustomPage("得票推移グラフ", charts_->voteTrendPage());
  winFivePage_ = new WinFivePage(winFive_);
  pages_->AddCustomPage("WIN5", winFivePage_);
  // The status strip is not added to the pages; winFiveStatus() hands it out for the race area to
  // place in its own layout.
  winFiveStatus_ = new WinFiveStatusStrip(winFive_);
}

void RaceAnalysisPages::AddStrips() {
  pages_->AddStrip("異常オッズ発見/時差比較",
                   CaptionStrip("選択時刻", selectedTime_, "AbnormalOddsTimeLabel"));

  auto* betTypes = new BetTypeOptionsStrip(settings_);
  // Every option handler below follows the same order: write the choice into the grid table, then
  // emit tablesChanged so the repaint sees the new table.
  connect(betTypes, &BetTypeOptionsStrip::displayChanged, this, [this](int index) {
    grids_.betTypes.SetDisplay(index);
    emit tablesChanged();
  });
  connect(betTypes, &BetTypeOptionsStrip::foldChanged, this, [this](int index) {
    grids_.betTypes.SetFold(index);
    emit tablesChanged();
  });
  connect(betTypes, &BetTypeOptionsStrip::settingsNotSaved, this,
          &RaceAnalysisPages::SettingsNotSaved);
  pages_->AddStrip("券種別オッズ比較", betTypes);

  auto* borders = new GapBorderStrip(settings_);
  connect(borders, &GapBorderStrip::borderChanged, this, [this](int which, const QString& text) {
    // The strip's integer is cast directly to GapKind, so its numbering must match the enum; the
    // border text passes on as UTF-8.
    grids_.gaps.SetBorder(static_cast<analysis::GapKind>(which), text.toStdString());
    emit tablesChanged();
  });
  connect(borders, &GapBorderStrip::settingsNotSaved, this, &RaceAnalysisPages::SettingsNotSaved);
  pages_->AddStrip("断層表", borders);

  // This strip takes the feedback object itself, and no settingsNotSaved connection is made for it
  // here.
  auto* matrix = new MatrixOptionsStrip(settings_, feedback_);
  connect(matrix, &MatrixOptionsStrip::basisChanged, this, [this](int index) {
    grids_.matrix.SetMatrixBasis(index);
    emit tablesChanged();
  });
  connect(matrix, &MatrixOptionsStrip::contentChanged, this, [this](int index) {
    grids_.matrix.SetMatrixContent(index);
    emit tablesChanged();
  });
  pages_->AddStrip("馬連マトリクス", matrix);

  pages_->AddStrip("馬連・枠連", CaptionStrip("該当数", bracketQuinellaCount_,
                                              "BracketQuinellaCountLabel", "枠連馬連有利度比較"));
}

// A failed settings write from a strip is reported with a beep followed by a message box carrying
// the strip's text.
void RaceAnalysisPages::SettingsNotSaved(const QString& message) {
  feedback_.Beep();
  feedback_.Inform(message.toStdString());
}

void RaceAnalysisPages::Refresh() {
  selectedTime_->setText(Text(grids_.abnormal.selectedTime));
  bracketQuinellaCount_->setText(Text(grids_.matrix.bracketQuinellaCount));
  browsing_->Refresh();
  winFivePage_->Refresh();
  winFiveStatus_->Refresh();
}

void RaceAnalysisPages::RaceLoadStarted() { charts_->RaceLoadStarted(); }

void RaceAnalysisPages::RaceLoaded(const race::RaceModel& model, int runners) {
  // The charts get the place-share time-series grid along with the model and the runner count.
  charts_->RaceLoaded(model, runners, grids_.timeSeries[analysis::SeriesTable::PlaceShare].grid);
}
