#pragma once
// One line chart ("Chart1" …): a fixed set of lines drawn from the core's
// chart series, a time axis of snapshot indexes labelled "hh:mm" (turned
// upright), and a vertical axis that is linear or logarithmic up to the
// maximum the user set. A logarithmic axis leaves out points at or below
// zero, which it cannot place.
#include "analysis/ChartSeries.h"
#include "analysis/ChartSeriesAxes.h"

#include <QChartView>
#include <QColor>
#include <QList>
#include <vector>

class QAbstractAxis;
class QCategoryAxis;
class QLineSeries;

class ChartPlot : public QChartView {
  Q_OBJECT
 public:
  ChartPlot(const QString& name, const QString& valueTitle, analysis::ChartScale scale,
            std::vector<analysis::ChartSeries> emptyLines, QWidget* parent = nullptr);

  // New points for every line (same count as the chart's lines); titles,
  // colours and legend entries follow them too.
  void SetLines(std::vector<analysis::ChartSeries> lines);
  // Every line loses its points; the legend stays as it is.
  void ClearPoints();
  // Changes the vertical axis only: the points stay those last set.
  void SetVerticalAxis(double maximum, bool logarithmic);

  const std::vector<analysis::ChartSeries>& lines() const { return lines_; }
  // The colour of every line, the first line first.
  QList<QColor> LineColours() const;
  QLineSeries* lineSeries(int index) const { return series_.value(index); }
  QAbstractAxis* verticalAxis() const { return valueAxis_; }
  QCategoryAxis* timeAxis() const { return timeAxis_; }
  bool logarithmic() const { return logarithmic_; }
  // True when the legend shows an entry for line `index` (never before the
  // chart has been on screen).
  bool InLegend(int index) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplyLine(int index);
  void ApplyTimeAxis();
  void ReplaceValueAxis();

  analysis::ChartScale scale_;
  QString valueTitle_;
  std::vector<analysis::ChartSeries> lines_;
  QList<QLineSeries*> series_;
  QCategoryAxis* timeAxis_ = nullptr;
  QAbstractAxis* valueAxis_ = nullptr;
  double maximum_ = 1;
  bool logarithmic_ = false;
};
