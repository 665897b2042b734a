/*
 * Builds the WIN5 tab from a WinFiveDisplay held by reference, so the display must outlive the
 * page. The constructor lays out the amount and mark boxes, makes a GridModel and GridView for
 * each of the display's two tables, and sizes the views with FittingSize. Refresh copies the
 * display's five strings into the boxes and resets both models. It runs once at the end of the
 * constructor and again whenever the caller has new values.
 */
#include "WinFivePage.h"

// Core headers first.
#include "export/WinFiveDisplay.h"
#include "export/WinFiveRecord.h"
//
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include "GridModel.h"
#include "GridView.h"
#include "WinFiveLabels.h"

namespace {

// Width and height that show `rows` body rows of the table whole; a view
// that may hold more rows keeps room for its scroll bar.
QSize FittingSize(const GridView* view, const analysis::Table& table, int rows, bool scrolls) {
  // Width is both frame edges, plus every column's width, plus the scroll bar when scrolls is set.
  // Height is both frame edges, plus the header row (a default row when the header height is 0),
  // plus 2, plus rows default rows. For example, a 1-pixel frame, no header height, 18-pixel rows
  // and 4 rows give 2 + 18 + 2 + 72 = 94.
  const analysis::GridLayout& layout = table.layout;
  int width = 2 * view->frameWidth();
  for (int col = 0; col < table.grid.cols(); ++col) width += layout.ColumnWidth(col);
  if (scrolls) width += view->verticalScrollBar()->sizeHint().width();
  const int header = layout.headerRowHeight > 0 ? layout.headerRowHeight : layout.defaultRowHeight;
  return {width, 2 * view->frameWidth() + header + 2 + rows * layout.defaultRowHeight};
}

GridView* MakeView(QWidget* parent, GridModel* model, const char* name) {
  auto* view = new GridView(parent);
  view->setObjectName(name);
  view->SetGridModel(model);
  return view;
}

QLabel* Title(QWidget* parent, const char* utf8) {
  QLabel* title = WinFiveCaption(parent, utf8);
  QFont font = title->font();
  font.setBold(true);
  title->setFont(font);
  return title;
}

}  // namespace

WinFivePage::WinFivePage(const exporting::WinFiveDisplay& display, QWidget* parent)
    : QWidget(parent), display_(display) {
  setObjectName("WinFivePage");

  auto* amounts = new QGridLayout;
  amounts->setHorizontalSpacing(6);
  carryOverStart_ = WinFiveValueBox(this, "CarryOverStart", 15);
  carryOverLeft_ = WinFiveValueBox(this, "CarryOverLeft", 15);
  amounts->addWidget(WinFiveCaption(this, exporting::kCarryOverStartCaption), 0, 0);
  amounts->addWidget(carryOverStart_, 0, 1);
  amounts->addWidget(WinFiveCaption(this, exporting::kCarryOverLeftCaption), 1, 0);
  amounts->addWidget(carryOverLeft_, 1, 1);

  // The three marks, each caption followed by its box.
  refund_ = WinFiveValueBox(this, "RefundMark", 2);
  notEstablished_ = WinFiveValueBox(this, "NotEstablishedMark", 2);
  noWinner_ = WinFiveValueBox(this, "NoWinnerMark", 2);
  const std::pair<const char*, QLabel*> marks[] = {
      {exporting::kRefundCaption, refund_},
      {exporting::kNotEstablishedCaption, notEstablished_},
      {exporting::kNoWinnerCaption, noWinner_}};
  // The marks fill rows 0–2 in columns 3–4; column 2 is an empty gap of at least 24 pixels after
  // the amounts, and column 5 takes the spare width.
  for (int i = 0; i < 3; ++i) {
    marks[i].second->setAlignment(Qt::AlignCenter);
    amounts->addWidget(WinFiveCaption(this, marks[i].first), i, 3, Qt::AlignRight);
    amounts->addWidget(marks[i].second, i, 4);
  }
  amounts->setColumnMinimumWidth(2, 24);
  amounts->setColumnStretch(5, 1);

  raceModel_ = new GridModel(display_.races, this);
  payoutModel_ = new GridModel(display_.payouts, this);
  raceView_ = MakeView(this, raceModel_, "StringGrid3");
  // The leg grid is fixed to exactly kLegs body rows with both scroll bars off.
  raceView_->setFixedSize(FittingSize(raceView_, display_.races, exporting::winfive::kLegs, false));
  raceView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  raceView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  payoutView_ = MakeView(this, payoutModel_, "StringGrid1");
  // The payout grid gets a fixed width but only a minimum height of four rows. The stretch of 1 it
  // is added with gives it the spare height, and its scroll bar takes any further rows.
  const QSize payoutSize = FittingSize(payoutView_, display_.payouts, 4, true);
  payoutView_->setFixedWidth(payoutSize.width());
  payoutView_->setMinimumHeight(payoutSize.height());

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(8, 8, 8, 8);
  outer->setSpacing(6);
  outer->addLayout(amounts);
  outer->addSpacing(6);
  outer->addWidget(Title(this, exporting::kWinFiveRaceGridTitle));
  outer->addWidget(raceView_);
  outer->addSpacing(6);
  outer->addWidget(Title(this, exporting::kWinFivePayoutGridTitle));
  outer->addWidget(payoutView_, 1);
  Refresh();
}

void WinFivePage::Refresh() {
  SetWinFiveValue(carryOverStart_, display_.carryOverStart);
  SetWinFiveValue(carryOverLeft_, display_.carryOverLeft);
  SetWinFiveValue(refund_, display_.refund);
  SetWinFiveValue(notEstablished_, display_.notEstablished);
  SetWinFiveValue(noWinner_, display_.noWinner);
  raceModel_->Reset();
  payoutModel_->Reset();
}
