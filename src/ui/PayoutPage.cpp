/*
 * Shows payout data as a scrollable grid of labels. ShowPayouts throws away every cell and
 * rebuilds the grid from the payout view's blocks. Each block takes four grid rows: three data
 * rows (result, popularity, payout) and one empty spacer. Column 0 holds the bold block title
 * spanning the three rows, column 1 the row title, and columns from 2 on one entry each. CellText
 * depends on this fixed layout to find a cell by position.
 */
#include "PayoutPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "export/PayoutView.h"

namespace {

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), utf8.size()); }

QLabel* Cell(QWidget* parent, const QString& text, bool boxed) {
  auto* label = new QLabel(text, parent);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // A list of font families with a generic monospace fallback, so the CJK text lays out when the
  // first families are absent.
  label->setFont(QFont(QStringList{"IPAGothic", "Noto Sans Mono CJK JP", "monospace"}, 11));
  if (boxed) {
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Boxed value cells are at least as wide as eight digits plus 8 pixels of frame room.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("00000000") + 8);
    label->setAutoFillBackground(true);
    label->setStyleSheet("background: white;");
  }
  return label;
}

}  // namespace

PayoutPage::PayoutPage(QWidget* parent) : QWidget(parent) {
  setObjectName("PayoutPage");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  auto* inner = new QWidget(scroll);
  grid_ = new QGridLayout(inner);
  grid_->setHorizontalSpacing(4);
  grid_->setVerticalSpacing(2);
  scroll->setWidget(inner);
  outer->addWidget(scroll);
  // Building from empty values once gives the grid its stretch row and column before any data
  // arrives.
  ShowPayouts(exporting::PayoutValues{});
}

void PayoutPage::ShowPayouts(const exporting::PayoutValues& values) {
  // takeAt(0) is repeated until the layout is empty; deleting item->widget() is harmless for items
  // without a widget, because delete of a null pointer does nothing.
  while (QLayoutItem* item = grid_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  QWidget* owner = grid_->parentWidget();
  const char* rowTitles[] = {exporting::kResultRowTitle, exporting::kPopularityRowTitle,
                             exporting::kPayoutRowTitle};
  int row = 0;
  for (const exporting::PayoutBlockView& block : exporting::PayoutViewBlocks(values)) {
    QLabel* title = Cell(owner, Text(block.title), false);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid_->addWidget(title, row, 0, 3, 1, Qt::AlignTop);
    for (int r = 0; r < 3; ++r) {
      grid_->addWidget(Cell(owner, QString::fromUtf8(rowTitles[r]), false), row + r, 1);
      for (size_t e = 0; e < block.entries.size(); ++e) {
        const exporting::PayoutCells& cells = block.entries[e];
        const std::string& text = r == 0 ? cells.result : r == 1 ? cells.popularity : cells.payout;
        grid_->addWidget(Cell(owner, Text(text), true), row + r, 2 + static_cast<int>(e));
      }
    }
    // Advancing by four rather than three leaves an empty row between blocks; CellText's block * 4
    // relies on this step.
    row += 4;
  }
  // Stretch in the column past the last entry and the row past the last block keeps the cells
  // packed at the top left.
  grid_->setColumnStretch(grid_->columnCount(), 1);
  grid_->setRowStretch(row, 1);
}

QString PayoutPage::CellText(int block, int row, int entry) const {
  // For block 1, row 2 (payout) and entry 0 this reads grid row 6, column 2; a position with no
  // label gives an empty QString.
  QLayoutItem* item = grid_->itemAtPosition(block * 4 + row, 2 + entry);
  auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
  return label ? label->text() : QString();
}
