// Core headers come before Qt's: some name a member "slots".
#include "analysis/ChartSeries.h"
#include "app/SettingsKeys.h"

#include "ChartVoteTrendPage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ChartAxisControls.h"
#include "ChartPlot.h"
#include "ChartSelectors.h"

ChartVoteTrendPage::ChartVoteTrendPage(std::shared_ptr<const ChartRaceData> race,
                                       const app::IniFile& ini, QWidget* parent)
    : QWidget(parent), race_(std::move(race)) {
  setObjectName("VoteTrendChartPage");
  // The core's empty vote trend lines fix how many lines the chart has; later SetLines calls
  // resize to that count.
  const analysis::VoteTrendLines empty = analysis::EmptyVoteTrendLines();
  plot_ = new ChartPlot("Chart11", QString::fromUtf8("得票数"), analysis::ChartScale::Votes,
                        {empty.begin(), empty.end()});
  betType_ = new ChartRadioGroup(
      "RadioGroup13", QString::fromUtf8("馬券種選択"),
      {QString::fromUtf8("全券種"), QString::fromUtf8("単勝"), QString::fromUtf8("複勝"),
       QString::fromUtf8("枠連"), QString::fromUtf8("馬連")});
  // "全券種" is selected from the start, so a redraw before any click has a bet type.
  betType_->SetItemIndex(0);
  axisKind_ = new ChartAxisKind("RadioGroup14", ini, app::settings::kGraphLogAxisY3, false);

  auto* side = new QWidget;
  side->setFixedWidth(116);
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(betType_);
  column->addWidget(axisKind_);
  column->addStretch(1);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(4);
  row->addWidget(plot_, 1);
  row->addWidget(side);

  connect(betType_, &ChartRadioGroup::clicked, this, &ChartVoteTrendPage::Redraw);
  // Switching the axis kind keeps the maximum from the last redraw; only the vertical axis is
  // rebuilt.
  connect(axisKind_, &ChartAxisKind::kindChanged, this,
          [this](bool logarithmic) { plot_->SetVerticalAxis(maximum_, logarithmic); });
  plot_->SetVerticalAxis(maximum_, axisKind_->logarithmic());
}

void ChartVoteTrendPage::ClearPoints() { plot_->ClearPoints(); }

void ChartVoteTrendPage::RaceLoaded() {
  // The selection returns to "全券種" at every load. This is not reported, so Redraw is called here.
  betType_->SetItemIndex(0);
  Redraw();
}

void ChartVoteTrendPage::Redraw() {
  // -1, which means no selection, is raised to 0, the first item.
  const auto betType = static_cast<analysis::VoteBetType>(std::max(0, betType_->ItemIndex()));
  const std::optional<analysis::VoteTrend> trend =
      analysis::VoteTrendSeries(race_->o1Lines, race_->o2Lines, betType);
  if (!trend) return;  // no win/place/bracket snapshots: the chart stays as it is
  plot_->SetLines({trend->series.begin(), trend->series.end()});
  // The maximum comes from the trend's own data, not from a user control, so every redraw rescales
  // the vertical axis to fit the chosen bet type.
  maximum_ = trend->maximum;
  plot_->SetVerticalAxis(maximum_, axisKind_->logarithmic());
}
