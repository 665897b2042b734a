#pragma once
// One generic Qt model over a core table: the grid's data rows as model rows,
// its header row as the horizontal header (two-line captions where the table
// has them), and its style rule as the Qt roles of every cell. The table stays
// owned by core; after core changes it, Reset() tells the view.
#include <QAbstractTableModel>
#include <QFont>

#include "analysis/Grid.h"

class GridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit GridModel(const analysis::Table& table, QObject* parent = nullptr);

  const analysis::Table& table() const { return table_; }
  // The grid row shown as model row `row` (the header rows come first).
  int GridRow(int row) const { return row + HeaderRows(); }

  // Call whenever core has rewritten the table (texts, shape or order).
  void Reset();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

  // The font of the table's face and size, as the view and the cells use it.
  static QFont TableFont(const analysis::GridLayout& layout);

 private:
  int HeaderRows() const;
  QString HeaderText(int col) const;

  const analysis::Table& table_;
};
