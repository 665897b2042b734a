/*
 * Builds a framed grid of read-only labels for one time point and fills them from a
 * race::RaceLabels value. The constructor places a title, the selected time, three series times
 * and four vote totals, each value beside a right-aligned caption. ShowLabels copies the matching
 * strings in and can be called again for each new time point.
 */
#include "TimePointStrip.h"

#include <QGridLayout>
#include <QLabel>

#include "race/RaceModel.h"

namespace {

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), utf8.size()); }

QLabel* Caption(QWidget* parent, const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

QLabel* Value(QWidget* parent, const QString& name, int minimumChars) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFrameShape(QFrame::StyledPanel);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The minimum width is minimumChars digit widths plus 8; with a 7-pixel '0' and 5 characters
  // that is 43 pixels.
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance('0') * minimumChars + 8);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

}  // namespace

TimePointStrip::TimePointStrip(QWidget* parent) : QFrame(parent) {
  setObjectName("TimePointStrip");
  setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setVerticalSpacing(1);
  grid->addWidget(new QLabel(QString::fromUtf8("オッズ取得時刻"), this), 0, 0, 1, 2);
  grid->addWidget(Caption(this, "選択時刻"), 1, 0);
  current_ = Value(this, "CurJikokuLabel", 5);
  grid->addWidget(current_, 1, 1);
  for (int i = 0; i < 3; ++i) series_[i] = Value(this, QString("JikokuLabel%1").arg(i + 1), 5);
  // Two rows: the selected time, then the three series times.
  grid->addWidget(Caption(this, "１回目"), 0, 2);
  grid->addWidget(series_[0], 0, 3);
  grid->addWidget(Caption(this, "２回目"), 1, 2);
  grid->addWidget(series_[1], 1, 3);
  grid->addWidget(Caption(this, "３回目"), 0, 4);
  grid->addWidget(series_[2], 0, 5);

  const char* totalCaptions[] = {"単勝票数合計:", "複勝票数合計:", "枠連票数合計:",
                                 "馬連票数合計:"};
  const char* totalNames[] = {"ThyokeiLabel", "FhyokeiLabel", "WhyokeiLabel", "UhyokeiLabel"};
  for (int i = 0; i < 4; ++i) {
    // The totals fill two rows of two caption/value pairs: i=0 goes to row 0, columns 6–7; i=1 to
    // row 0, columns 8–9; i=2 and i=3 to the same columns in row 1.
    grid->addWidget(Caption(this, totalCaptions[i]), i / 2, 6 + 2 * (i % 2));
    totals_[i] = Value(this, totalNames[i], 12);
    grid->addWidget(totals_[i], i / 2, 7 + 2 * (i % 2));
  }
  grid->setColumnStretch(10, 1);
}

void TimePointStrip::ShowLabels(const race::RaceLabels& labels) {
  current_->setText(Text(labels.currentTime));
  for (int i = 0; i < 3; ++i) series_[i]->setText(Text(labels.seriesTimes[i]));
  // Only the totals have surrounding spaces removed; the times are shown as given.
  for (int i = 0; i < 4; ++i) totals_[i]->setText(Text(labels.voteTotals[i]).trimmed());
}
