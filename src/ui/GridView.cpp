/*
 * Shows a GridModel in a table view and lays a second, frameless view over its left edge that
 * shows only the fixed columns. Both views share the model, the selection model and the vertical
 * scroll position, and both headers are watched for hover cursors and presses. ApplyLayout reruns
 * on every model reset, and resizing repositions the overlay.
 */
#include "GridView.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include "GridCellDelegate.h"
#include "GridModel.h"

namespace {

// Applied to both views so that the overlay looks the same: the line-drawing delegate, whole-row
// single selection, no editing, fixed section sizes and a hidden vertical header.
void SetUpLook(QTableView* view) {
  view->setItemDelegate(new GridCellDelegate(view));
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  view->setWordWrap(false);
  view->setTextElideMode(Qt::ElideNone);
  view->verticalHeader()->hide();
  view->verticalHeader()->setMinimumSectionSize(8);
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->horizontalHeader()->setMinimumSectionSize(8);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->horizontalHeader()->setHighlightSections(false);
  view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
  view->setStyleSheet("QTableView { gridline-color: #808080; }");
}

}  // namespace

GridView::GridView(QWidget* parent) : QTableView(parent) {
  SetUpLook(this);
  frozen_ = new QTableView(this);
  SetUpLook(frozen_);
  frozen_->setFocusPolicy(Qt::NoFocus);
  frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setFrameShape(QFrame::NoFrame);
  frozen_->hide();
  // Stacking the scrolling viewport beneath the overlay lets the frozen columns paint over the
  // cells that scroll under them.
  viewport()->stackUnder(frozen_);
  // Each vertical scroll bar drives the other. setValue emits only on a changed value, so the pair
  // does not loop.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(),
          &QScrollBar::setValue);
  connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
          &QScrollBar::setValue);
  WatchHeader(this);
  WatchHeader(frozen_);
}

void GridView::WatchHeader(QTableView* view) {
  QHeaderView* header = view->horizontalHeader();
  header->setSectionsClickable(true);
  header->viewport()->setMouseTracking(true);
  header->viewport()->installEventFilter(this);
  // Presses on unsortable columns are dropped here.
  connect(header, &QHeaderView::sectionPressed, this, [this](int column) {
    if (IsSortable(column)) emit headerPressed(column);
  });
}

void GridView::SetGridModel(GridModel* model) {
  model_ = model;
  setModel(model);
  frozen_->setModel(model);
  // Sharing the selection model highlights a selected row in both views.
  frozen_->setSelectionModel(selectionModel());
  connect(model, &QAbstractItemModel::modelReset, this, &GridView::ApplyLayout);
  ApplyLayout();
}

void GridView::ApplyLayout() {
  if (!model_) return;
  const analysis::GridLayout& layout = model_->table().layout;
  const QFont font = GridModel::TableFont(layout);
  // A header height of zero or less falls back to the data row height, and the header gets two
  // extra pixels.
  const int headerHeight = layout.headerRowHeight > 0 ? layout.headerRowHeight
                                                      : layout.defaultRowHeight;
  const int fixedCols = model_->table().grid.fixedCols;
  for (QTableView* view : {static_cast<QTableView*>(this), frozen_}) {
    view->setFont(font);
    view->horizontalHeader()->setFont(font);
    view->verticalHeader()->setDefaultSectionSize(layout.defaultRowHeight);
    view->horizontalHeader()->setFixedHeight(headerHeight + 2);
    for (int col = 0; col < model_->columnCount(); ++col) {
      view->setColumnWidth(col, layout.ColumnWidth(col));
      // The overlay hides every non-fixed column.
      view->setColumnHidden(col, layout.IsHidden(col) || (view == frozen_ && col >= fixedCols));
    }
  }
  // There is no overlay when there are no fixed columns or no columns scroll beside them.
  frozen_->setVisible(fixedCols > 0 && model_->columnCount() > fixedCols);
  PlaceFrozenView();
}

void GridView::PlaceFrozenView() {
  if (!model_) return;
  int width = 0;
  // The width is the sum of the visible fixed columns: widths 40 and 60 with the second hidden
  // give 40.
  for (int col = 0; col < model_->table().grid.fixedCols && col < model_->columnCount(); ++col) {
    if (!isColumnHidden(col)) width += columnWidth(col);
  }
  frozen_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), width,
                       viewport()->height() + horizontalHeader()->height());
}

void GridView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  PlaceFrozenView();
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove || event->type() == QEvent::Leave) {
    auto* viewport = qobject_cast<QWidget*>(watched);
    auto* header = viewport ? qobject_cast<QHeaderView*>(viewport->parentWidget()) : nullptr;
    if (header) {
      // A Leave event gives column -1, which IsSortable rejects, so the cursor reverts once the
      // mouse leaves.
      const int column = event->type() == QEvent::MouseMove
                             ? header->logicalIndexAt(static_cast<QMouseEvent*>(event)->pos())
                             : -1;
      if (IsSortable(column)) {
        viewport->setCursor(Qt::PointingHandCursor);
      } else {
        viewport->unsetCursor();
      }
    }
  }
  return QTableView::eventFilter(watched, event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
  QTableView::mouseReleaseEvent(event);
  // Clearing runs after the base release handling.
  if (clearOnRelease_) clearSelection();
}
