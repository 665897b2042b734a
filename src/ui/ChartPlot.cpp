#include "ChartPlot.h"

#include <QCategoryAxis>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLocale>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>
#include <algorithm>

namespace {

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), utf8.size()); }

QColor ColourOf(const analysis::Rgb& rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

// Space along the time axis that one upright "hh:mm" label needs.
int LabelPitch(const QFont& font) { return QFontMetrics(font).height() + 6; }

}  // namespace

ChartPlot::ChartPlot(const QString& name, const QString& valueTitle, analysis::ChartScale scale,
                     std::vector<analysis::ChartSeries> emptyLines, QWidget* parent)
    : QChartView(parent), scale_(scale), valueTitle_(valueTitle), lines_(std::move(emptyLines)) {
  setObjectName(name);
  setRenderHint(QPainter::Antialiasing);
  auto* chart = new QChart;
  chart->setObjectName(name);
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(4, 4, 4, 4));
  // "#,##0": the axis values with thousands separators. (Localised "%d" and
  // "%g" labels come out empty here; "%.0f" gives the same text.)
  chart->setLocalizeNumbers(true);
  chart->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
  chart->legend()->setAlignment(Qt::AlignRight);
  QFont legendFont = chart->legend()->font();
  legendFont.setPointSizeF(std::max(7.0, legendFont.pointSizeF() - 1));
  chart->legend()->setFont(legendFont);
  setChart(chart);

  timeAxis_ = new QCategoryAxis;
  timeAxis_->setTitleText(QString::fromUtf8("時間"));
  timeAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  timeAxis_->setLabelsAngle(270);
  timeAxis_->setTruncateLabels(false);
  timeAxis_->setStartValue(-1);
  chart->addAxis(timeAxis_, Qt::AlignBottom);

  for (size_t i = 0; i < lines_.size(); ++i) {
    auto* series = new QLineSeries;
    chart->addSeries(series);
    series->attachAxis(timeAxis_);
    series_.append(series);
  }
  ReplaceValueAxis();
  for (int i = 0; i < series_.size(); ++i) ApplyLine(i);
  ApplyTimeAxis();
}

void ChartPlot::SetLines(std::vector<analysis::ChartSeries> lines) {
  lines.resize(lines_.size());
  lines_ = std::move(lines);
  for (int i = 0; i < series_.size(); ++i) ApplyLine(i);
  // The legend lays its entries out again only when told.
  if (QGraphicsLayout* layout = chart()->legend()->layout()) layout->invalidate();
  ApplyTimeAxis();
}

void ChartPlot::ClearPoints() {
  for (analysis::ChartSeries& line : lines_) line.points.clear();
  for (QLineSeries* series : series_) series->clear();
  ApplyTimeAxis();
}

void ChartPlot::SetVerticalAxis(double maximum, bool logarithmic) {
  maximum_ = maximum;
  if (logarithmic != logarithmic_) {
    logarithmic_ = logarithmic;
    ReplaceValueAxis();
    for (int i = 0; i < series_.size(); ++i) ApplyLine(i);  // which points can be placed
    return;
  }
  const analysis::AxisRange range = analysis::VerticalAxisRange(scale_, maximum_, logarithmic_);
  auto* linear = qobject_cast<QValueAxis*>(valueAxis_);
  if (!linear) {
    valueAxis_->setRange(range.minimum, range.maximum);
    return;
  }
  // Qt lays the ticks out after each of the two calls: a vote total range
  // under the interval of a small one would ask for millions of ticks. So
  // the call that lowers the tick count comes first.
  const double interval = analysis::TickInterval(range.maximum - range.minimum, 10);
  if (interval >= linear->tickInterval()) {
    linear->setTickInterval(interval);
    linear->setRange(range.minimum, range.maximum);
  } else {
    linear->setRange(range.minimum, range.maximum);
    linear->setTickInterval(interval);
  }
}

QList<QColor> ChartPlot::LineColours() const {
  QList<QColor> colours;
  for (const analysis::ChartSeries& line : lines_) colours.append(ColourOf(line.colour));
  return colours;
}

bool ChartPlot::InLegend(int index) const {
  QLineSeries* series = series_.value(index);
  if (!series) return false;
  const QList<QLegendMarker*> markers = chart()->legend()->markers(series);
  return !markers.isEmpty() && markers.first()->isVisible();
}

void ChartPlot::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  ApplyTimeAxis();  // how many labels fit depends on the width
}

void ChartPlot::ApplyLine(int index) {
  const analysis::ChartSeries& line = lines_[static_cast<size_t>(index)];
  QLineSeries* series = series_[index];
  series->setName(Text(line.title));
  series->setPen(QPen(ColourOf(line.colour), line.penWidth));
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(line.points.size()));
  for (const analysis::ChartPoint& point : line.points) {
    if (logarithmic_ && point.y <= 0) continue;
    points.append(QPointF(point.x, point.y));
  }
  series->replace(points);
  for (QLegendMarker* marker : chart()->legend()->markers(series))
    marker->setVisible(line.inLegend);
}

void ChartPlot::ApplyTimeAxis() {
  for (const QString& label : timeAxis_->categoriesLabels()) timeAxis_->remove(label);
  const double plotWidth =
      chart()->plotArea().width() > 0 ? chart()->plotArea().width() : width() - 160;
  const int maxLabels =
      std::max(2, static_cast<int>(plotWidth) / LabelPitch(timeAxis_->labelsFont()));
  for (const analysis::AxisLabel& label : analysis::TimeAxisLabels(lines_, maxLabels)) {
    // Category labels must be unique; the same minute of two sale days is told
    // apart by invisible zero-width spaces.
    QString text = Text(label.text);
    while (timeAxis_->categoriesLabels().contains(text)) text += QChar(0x200B);
    timeAxis_->append(text, label.x);
  }
  timeAxis_->setRange(0, std::max(1, analysis::LastX(lines_)));
}

void ChartPlot::ReplaceValueAxis() {
  if (valueAxis_) {
    for (QLineSeries* series : series_) series->detachAxis(valueAxis_);
    chart()->removeAxis(valueAxis_);
    delete valueAxis_;
  }
  const analysis::AxisRange range = analysis::VerticalAxisRange(scale_, maximum_, logarithmic_);
  if (logarithmic_) {
    auto* axis = new QLogValueAxis;
    axis->setBase(10);
    axis->setMinorTickCount(8);
    // Shares on a log axis reach down to 0.1, which "#,##0" would show as 0.
    const bool fractions =
        scale_ == analysis::ChartScale::Share || scale_ == analysis::ChartScale::Gap;
    axis->setLabelFormat(fractions ? "%.1f" : "%.0f");
    valueAxis_ = axis;
  } else {
    auto* axis = new QValueAxis;
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(analysis::TickInterval(range.maximum - range.minimum, 10));
    axis->setLabelFormat("%.0f");
    valueAxis_ = axis;
  }
  valueAxis_->setTitleText(valueTitle_);
  valueAxis_->setTruncateLabels(false);
  chart()->addAxis(valueAxis_, Qt::AlignLeft);
  for (QLineSeries* series : series_) series->attachAxis(valueAxis_);
  valueAxis_->setRange(range.minimum, range.maximum);
}
