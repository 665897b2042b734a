#pragma once
// Paints a grid cell as Qt does, then the lines a table's style asks for
// along the cell's right and bottom edges (block separators that a plain
// grid line is too thin to show).
#include <QStyledItemDelegate>

class GridCellDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Model roles that carry the lines: right line as QPen, bottom line as bool.
  static constexpr int kRightLineRole = Qt::UserRole + 1;
  static constexpr int kBottomLineRole = Qt::UserRole + 2;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};
