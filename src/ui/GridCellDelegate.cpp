/*
 * Paints a cell the standard way, then overlays a right-edge line from the QPen role and a
 * one-pixel black bottom line from the bool role.
 */
#include "GridCellDelegate.h"

#include <QPainter>
#include <QPen>

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  const QVariant right = index.data(kRightLineRole);
  const bool bottom = index.data(kBottomLineRole).toBool();
  if (!right.isValid() && !bottom) return;
  painter->save();
  const QRect r = option.rect;
  if (right.isValid()) {
    const QPen pen = right.value<QPen>();
    // For a 2-wide pen on a cell whose right edge is x 99, the fill covers x 98 and 99.
    const int width = pen.width();
    // Drawn inside the cell so the next column's paint does not cover it.
    painter->fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), pen.color());
  }
  if (bottom) painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Qt::black);
  painter->restore();
}
