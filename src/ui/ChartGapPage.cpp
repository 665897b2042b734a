// Core headers come before Qt's: some name a member "slots".
#include "analysis/ChartSeries.h"
#include "app/SettingsKeys.h"

#include "ChartGapPage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ChartAxisControls.h"
#include "ChartPlot.h"
#include "ChartSelectors.h"

namespace {

// One line per horse series, numbers 1 to kHorseSeriesCount, all kept out of the legend. The check
// list beside the plot is given the line colours so it shows which line is which horse.
std::vector<analysis::ChartSeries> UnlistedHorseLines() {
  std::vector<analysis::ChartSeries> lines;
  for (int h = 1; h <= analysis::kHorseSeriesCount; ++h) {
    lines.push_back(analysis::HorseLine(h));
    lines.back().inLegend = false;
  }
  return lines;
}

}  // namespace

ChartGapPage::ChartGapPage(std::shared_ptr<const ChartRaceData> race, const app::IniFile& ini,
                           QWidget* parent)
    : QWidget(parent), race_(std::move(race)) {
  setObjectName("GapChartPage");
  // The plot starts with every horse line; Redraw later supplies their points through SetLines.
  plot_ = new ChartPlot("Chart12", QString::fromUtf8("オッズ"), analysis::ChartScale::Gap,
                        UnlistedHorseLines());
  horses_ = new ChartCheckList("CheckListBox9");
  gapKind_ = new ChartRadioGroup("RadioGroup2", QString::fromUtf8("馬券種"),
                                 {QString::fromUtf8("得票率差"), QString::fromUtf8("人気差")});
  // Always starts on 得票率差; this choice is not read from the settings.
  gapKind_->SetItemIndex(0);
  maximum_ = new ChartMaximumBar("TrackBar3", 1, 100, ini, app::settings::kGraphYmax4);
  // Kept in the settings but not offered: the differences go below zero.
  axisKind_ = new ChartAxisKind("RadioGroup1", ini, app::settings::kGraphLogAxisY4);
  // Although hidden, it still reads its stored key, and ApplyAxis uses its logarithmic() value.
  axisKind_->hide();

  auto* side = new QWidget;
  side->setFixedWidth(116);
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(gapKind_);
  column->addWidget(horses_, 1);

  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(2, 2, 2, 2);
  box->setSpacing(2);
  auto* row = new QHBoxLayout;
  row->setSpacing(4);
  row->addWidget(plot_, 1);
  row->addWidget(side);
  box->addLayout(row, 1);
  auto* strip = new QHBoxLayout;
  strip->addWidget(maximum_, 1);
  strip->addWidget(axisKind_);
  box->addLayout(strip);

  connect(horses_, &ChartCheckList::changed, this, &ChartGapPage::Redraw);
  connect(gapKind_, &ChartRadioGroup::clicked, this, &ChartGapPage::Redraw);
  connect(maximum_, &ChartMaximumBar::valueChanged, this, &ChartGapPage::ApplyAxis);
  connect(axisKind_, &ChartAxisKind::kindChanged, this, &ChartGapPage::ApplyAxis);
  // Run once here so the axis reflects the stored maximum and kind before any race is loaded.
  ApplyAxis();
}

void ChartGapPage::ClearPoints() { plot_->ClearPoints(); }

void ChartGapPage::RaceLoaded() {
  // Must run after race_ holds the newly loaded race, since both the check list items and the
  // drawn lines are built from it.
  horses_->SetItems(HorseItems(race_->runners), plot_->LineColours());
  Redraw();
}

void ChartGapPage::Redraw() {
  const analysis::HorseChart chart =
      gapKind_->ItemIndex() == 1 ? analysis::HorseChart::RankGap : analysis::HorseChart::ShareGap;
  // Only the ticked horses' lines receive points.
  plot_->SetLines(analysis::HorseChartSeries(chart, race_->o1Lines, horses_->Ticked()));
}

void ChartGapPage::ApplyAxis() {
  plot_->SetVerticalAxis(maximum_->value(), axisKind_->logarithmic());
}
