// Core headers come before Qt's: some name a member "slots".
#include "analysis/ChartSeries.h"
#include "app/SettingsKeys.h"

#include "ChartSetPage.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ChartAxisControls.h"
#include "ChartPlot.h"
#include "ChartSelectors.h"

namespace {

using analysis::HorseChart;
namespace settings = app::settings;

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), utf8.size()); }

// A chart's lines before any race: every horse or bracket line from the core, none in the legend.
// This count stays fixed, because SetLines resizes later lists to it.
std::vector<analysis::ChartSeries> UnlistedLines(bool brackets) {
  std::vector<analysis::ChartSeries> lines;
  const int count = brackets ? analysis::kBracketSeriesCount : analysis::kHorseSeriesCount;
  for (int i = 1; i <= count; ++i) {
    lines.push_back(brackets ? analysis::BracketLine(i) : analysis::HorseLine(i));
    lines.back().inLegend = false;
  }
  return lines;
}

std::vector<analysis::ChartSeries> RangeLines(const analysis::RangeSeries& range) {
  return {range.begin(), range.end()};
}

// Text k sits in the same place as line k, so item k-1's tick refers to line k.
QStringList BracketItems() {
  QStringList items;
  for (int k = 1; k <= analysis::kBracketSeriesCount; ++k) {
    items << Text(analysis::BracketItemText(k));
  }
  return items;
}

// Chart and selector side by side: the chart takes the room.
QWidget* ChartWithSelector(QWidget* chart, QWidget* selector, int selectorWidth) {
  auto* page = new QWidget;
  auto* row = new QHBoxLayout(page);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(4);
  row->addWidget(chart, 1);
  // The selector keeps a fixed width; the stretch factor of 1 gives the chart all the rest.
  selector->setFixedWidth(selectorWidth);
  row->addWidget(selector);
  return page;
}

constexpr int kSelectorWidth = 116;

}  // namespace

ChartSetPage::ChartSetPage(ChartSet set, std::shared_ptr<const ChartRaceData> race,
                           const app::IniFile& ini, QWidget* parent)
    : QWidget(parent), set_(set), race_(std::move(race)) {
  const bool odds = set == ChartSet::Odds;
  setObjectName(odds ? "OddsChartPage" : "ShareChartPage");
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(2);
  tabs_ = new QTabWidget;
  tabs_->setDocumentMode(true);
  box->addWidget(tabs_, 1);

  // The lines are computed from the data the page shares with its owner.
  const ChartRaceData& data = *race_;
  // The lambdas capture references into *race_. race_ keeps that object alive as long as the page,
  // and the owner refills the same object at each load, so every redraw reads the current race.
  const auto& o1 = data.o1Lines;
  if (odds) {
    AddCheckedChart("単勝", "Chart1", "CheckListBox1", false, [&o1](const std::vector<bool>& t) {
      return analysis::HorseChartSeries(HorseChart::WinOdds, o1, t);
    });
    AddCheckedChart("複勝(低)", "Chart3", "CheckListBox2", false, [&o1](const auto& t) {
      return analysis::HorseChartSeries(HorseChart::PlaceLowOdds, o1, t);
    });
    AddCheckedChart("複勝(高)", "Chart4", "CheckListBox3", false, [&o1](const auto& t) {
      return analysis::HorseChartSeries(HorseChart::PlaceHighOdds, o1, t);
    });
    // The range chart becomes the fourth tab, between "複勝(高)" and "枠連"; tab order follows the
    // order of these calls.
    AddRangeChart("Chart5", "RadioGroup6");
    AddCheckedChart("枠連", "Chart2", "CheckListBox7", true, [&data](const auto& t) {
      return analysis::BracketChartSeries(analysis::BracketChart::Odds, data.o1Lines, t,
                                          data.newPayoutRate);
    });
  } else {
    AddCheckedChart("単勝", "Chart6", "CheckListBox4", false, [&o1](const auto& t) {
      return analysis::HorseChartSeries(HorseChart::WinShare, o1, t);
    });
    const analysis::Grid& shares = data.placeShare;
    AddCheckedChart("複勝(低)", "Chart7", "CheckListBox5", false, [&shares](const auto& t) {
      return analysis::PlaceShareChartSeries(shares, false, t);
    });
    AddCheckedChart("複勝(高)", "Chart8", "CheckListBox6", false, [&shares](const auto& t) {
      return analysis::PlaceShareChartSeries(shares, true, t);
    });
    AddRangeChart("Chart9", "RadioGroup9");
    AddCheckedChart("枠連", "Chart10", "CheckListBox8", true, [&data](const auto& t) {
      return analysis::BracketChartSeries(analysis::BracketChart::Share, data.o1Lines, t,
                                          data.newPayoutRate);
    });
  }

  auto* strip = new QHBoxLayout;
  strip->setContentsMargins(4, 0, 4, 2);
  // The odds maximum runs from 1 to 1000 and the share maximum from 1 to 100. Each keeps its own
  // ini key, so the two pages remember separate settings.
  maximum_ = odds ? new ChartMaximumBar("TrackBar1", 1, 1000, ini, settings::kGraphYmax1)
                  : new ChartMaximumBar("TrackBar2", 1, 100, ini, settings::kGraphYmax2);
  axisKind_ = odds ? new ChartAxisKind("RadioGroup11", ini, settings::kGraphLogAxisY1)
                   : new ChartAxisKind("RadioGroup12", ini, settings::kGraphLogAxisY2);
  strip->addWidget(maximum_, 1);
  strip->addWidget(axisKind_);
  box->addLayout(strip);
  connect(maximum_, &ChartMaximumBar::valueChanged, this, &ChartSetPage::ApplyAxis);
  connect(axisKind_, &ChartAxisKind::kindChanged, this, &ChartSetPage::ApplyAxis);
  // Runs once here so every plot already matches the stored maximum and axis kind before the first
  // race.
  ApplyAxis();
}

ChartPlot* ChartSetPage::NewPlot(const QString& name,
                                 std::vector<analysis::ChartSeries> emptyLines) {
  const bool odds = set_ == ChartSet::Odds;
  auto* plot = new ChartPlot(name, QString::fromUtf8(odds ? "オッズ" : "得票率"),
                             odds ? analysis::ChartScale::Odds : analysis::ChartScale::Share,
                             std::move(emptyLines));
  // plots_ holds all five plots, the range chart included, so ClearPoints and ApplyAxis reach each
  // one.
  plots_.push_back(plot);
  return plot;
}

void ChartSetPage::AddCheckedChart(const char* caption, const QString& chartName,
                                   const QString& listName, bool brackets, CheckedLines lines) {
  ChartPlot* plot = NewPlot(chartName, UnlistedLines(brackets));
  auto* list = new ChartCheckList(listName);
  tabs_->addTab(ChartWithSelector(plot, list, kSelectorWidth), QString::fromUtf8(caption));
  // The lambda stores an index rather than a pointer. Later push_backs can reallocate checked_,
  // and the element is looked up only when the signal fires.
  checked_.push_back({plot, list, std::move(lines), brackets});
  const size_t index = checked_.size() - 1;
  connect(list, &ChartCheckList::changed, this, [this, index] { Redraw(checked_[index]); });
}

void ChartSetPage::AddRangeChart(const QString& chartName, const QString& groupName) {
  rangePlot_ = NewPlot(chartName, RangeLines(analysis::EmptyRangeSeries()));
  // Two columns, with no items until RaceLoaded sets the race's horses.
  rangeHorse_ = new ChartRadioGroup(groupName, QString::fromUtf8("馬番"), {}, 2);
  auto* side = new QWidget;
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(rangeHorse_);
  column->addStretch(1);
  tabs_->addTab(ChartWithSelector(rangePlot_, side, kSelectorWidth),
                QString::fromUtf8("複勝高低比較"));
  connect(rangeHorse_, &ChartRadioGroup::clicked, this, &ChartSetPage::RedrawRange);
}

void ChartSetPage::ClearPoints() {
  for (ChartPlot* plot : plots_) plot->ClearPoints();
}

void ChartSetPage::RaceLoaded() {
  for (const CheckedChart& chart : checked_) {
    // Swatches follow the plot's line order. SetItems colours only as many items as there are
    // texts, so 12 runners use the colours of the first 12 horse lines.
    chart.list->SetItems(chart.brackets ? BracketItems() : HorseItems(race_->runners),
                         chart.plot->LineColours());
    // The redraw follows SetItems because the refill ticked every item without reporting it.
    Redraw(chart);
  }
  rangeHorse_->SetItems(HorseItems(race_->runners));
  // SetItemIndex is not reported, so RedrawRange is called directly. With 0 runners there is no
  // button 0, and nothing gets selected.
  rangeHorse_->SetItemIndex(0);
  RedrawRange();
}

void ChartSetPage::Redraw(const CheckedChart& chart) {
  chart.plot->SetLines(chart.lines(chart.list->Ticked()));
}

void ChartSetPage::RedrawRange() {
  // ItemIndex counts from 0 and horse numbers from 1. When nothing is selected, -1 becomes 0 and
  // the range chart keeps its cleared lines.
  const int horse = rangeHorse_->ItemIndex() + 1;
  if (horse < 1) return;
  const analysis::RangeSeries range =
      set_ == ChartSet::Odds
          ? analysis::PlaceRangeOddsSeries(race_->o1Lines, horse)
          : analysis::PlaceRangeShareSeries(race_->o1Lines, race_->placeShare, horse);
  rangePlot_->SetLines(RangeLines(range));
}

void ChartSetPage::ApplyAxis() {
  for (ChartPlot* plot : plots_) {
    // Every plot on the page gets the same maximum and axis kind from the one shared strip.
    plot->SetVerticalAxis(maximum_->value(), axisKind_->logarithmic());
  }
}
