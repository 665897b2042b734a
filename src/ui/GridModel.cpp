/*
 * Adapts a core table, held by reference, to QAbstractTableModel. Grid rows below the header rows
 * become model rows, and each Qt role is computed on demand from the table's style for that cell.
 * The header uses the table's captions, else the grid's first row, else column numbers. The table
 * must outlive the model, and Reset must follow each change so that views refetch.
 */
#include "GridModel.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QFontDatabase>
#include <QPalette>
#include <QPen>
#include <algorithm>

#include "GridCellDelegate.h"

namespace {

// The explicit length means the conversion does not rely on a terminating NUL.
QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), utf8.size()); }

// Qt's colour for a core colour; invalid for "the view's default".
QColor ColourOf(const analysis::Colour& colour) {
  switch (colour.kind) {
    // Default falls through to an invalid QColor, which callers turn into no role value, leaving
    // the view's own colour.
    case analysis::Colour::Kind::Fixed: return QColor(colour.rgb.r, colour.rgb.g, colour.rgb.b);
    case analysis::Colour::Kind::TooltipBackground:
      return QApplication::palette().color(QPalette::ToolTipBase);
    case analysis::Colour::Kind::HeaderBackground:
      return QApplication::palette().color(QPalette::Button);
    case analysis::Colour::Kind::Default: break;
  }
  return QColor();
}

Qt::Alignment AlignmentOf(analysis::Align align) {
  switch (align) {
    case analysis::Align::Centre: return Qt::AlignCenter;
    case analysis::Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case analysis::Align::Left: break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

GridModel::GridModel(const analysis::Table& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

void GridModel::Reset() {
  // Nothing changes between the calls, because core has already rewritten the table. The pair only
  // makes attached views drop and refetch everything.
  beginResetModel();
  endResetModel();
}

int GridModel::HeaderRows() const {
  // Clamping keeps rowCount non-negative. With 10 grid rows and fixedRows 1 there are 9 model
  // rows, and fixedRows 12 leaves 0.
  return std::clamp(table_.grid.fixedRows, 0, table_.grid.rows());
}

int GridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table_.grid.rows() - HeaderRows();
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table_.grid.cols();
}

QFont GridModel::TableFont(const analysis::GridLayout& layout) {
  QFont font = QFontDatabase::systemFont(layout.font == analysis::FontFace::Fixed
                                             ? QFontDatabase::FixedFont
                                             : QFontDatabase::GeneralFont);
  // Japanese gothic faces first, so kana and kanji keep one width per glyph.
  const QStringList families = layout.font == analysis::FontFace::Fixed
                                   ? QStringList{"IPAGothic", "Noto Sans Mono CJK JP", "monospace"}
                                   : QStringList{"IPAPGothic", "Noto Sans CJK JP", "sans-serif"};
  font.setFamilies(families);
  // Pixel sizes below 8, zero included, are raised to 8.
  font.setPixelSize(std::max(layout.fontPixels, 8));
  return font;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  // Indices outside the table's current shape return no value.
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
    return {};
  }
  const int row = GridRow(index.row());
  const int col = index.column();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
      const analysis::CellStyle style = table_.StyleAt(row, col);
      // A painted text from the style replaces the cell's own text for both display and tooltip.
      // An empty text yields no tooltip at all.
      const std::string& text = style.painted ? *style.painted : table_.grid.Cell(row, col);
      return role == Qt::ToolTipRole && text.empty() ? QVariant() : QVariant(Text(text));
    }
    // The edit role always gives the raw cell text, even where a painted text is displayed.
    case Qt::EditRole: return Text(table_.grid.Cell(row, col));
    case Qt::BackgroundRole: {
      const QColor colour = ColourOf(table_.StyleAt(row, col).background);
      return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
    }
    case Qt::ForegroundRole: {
      const QColor colour = ColourOf(table_.StyleAt(row, col).text);
      return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
    }
    case Qt::FontRole: {
      const analysis::CellStyle style = table_.StyleAt(row, col);
      QFont font = TableFont(table_.layout);
      font.setBold(style.bold);
      // A positive style point size replaces the table font's pixel size for this cell only.
      if (style.pointSize > 0) font.setPointSize(style.pointSize);
      return font;
    }
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(AlignmentOf(table_.StyleAt(row, col).align));
    case GridCellDelegate::kRightLineRole: {
      const analysis::CellStyle style = table_.StyleAt(row, col);
      // A width of zero or less means no right line. A line without a colour of its own is drawn
      // black.
      if (style.rightLineWidth <= 0) return {};
      QColor colour = ColourOf(style.rightLineColour);
      if (!colour.isValid()) colour = Qt::black;
      return QPen(colour, style.rightLineWidth);
    }
    case GridCellDelegate::kBottomLineRole: return table_.StyleAt(row, col).bottomLine;
    default: return {};
  }
}

QString GridModel::HeaderText(int col) const {
  const size_t c = static_cast<size_t>(col);
  if (c < table_.captions.size()) {
    const analysis::HeaderCaption& caption = table_.captions[c];
    if (!caption.line1.empty() || !caption.line2.empty()) {
      QString text = Text(caption.line1);
      const QString second = Text(caption.line2).trimmed();
      if (!second.isEmpty()) text += '\n' + Text(caption.line2);
      return text;
    }
  }
  // Without captions the header is the grid's first row, or the 1-based column number when there
  // is no header row.
  return HeaderRows() > 0 ? Text(table_.grid.Cell(0, col)) : QString::number(col + 1);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    // Row numbers are 1-based model rows.
    return role == Qt::DisplayRole && section >= 0 && section < rowCount()
               ? QVariant(section + 1)
               : QVariant();
  }
  if (section < 0 || section >= columnCount()) return {};
  switch (role) {
    case Qt::DisplayRole: return HeaderText(section);
    case Qt::TextAlignmentRole: {
      // Painted two-line captions start at the left edge and the top; plain
      // header texts sit where the table's style puts its header row.
      const size_t c = static_cast<size_t>(section);
      const bool painted = c < table_.captions.size() &&
                           !(table_.captions[c].line1.empty() && table_.captions[c].line2.empty());
      if (painted || HeaderRows() == 0) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignTop);
      const Qt::Alignment horizontal =
          AlignmentOf(table_.StyleAt(0, section).align) & Qt::AlignHorizontal_Mask;
      return QVariant::fromValue(horizontal | Qt::AlignVCenter);
    }
    case Qt::FontRole: return TableFont(table_.layout);
    case Qt::BackgroundRole: {
      const QColor colour = HeaderRows() > 0 ? ColourOf(table_.StyleAt(0, section).background)
                                             : QColor();
      return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
    }
    default: return {};
  }
}
