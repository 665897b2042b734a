#pragma once
// A table view for a GridModel: the table's column widths, row heights and
// font, its fixed columns frozen at the left edge while the rest scrolls, and
// header presses reported so that the page can have core sort the grid. The
// cursor turns into a hand over the headers of sortable columns.
#include <QTableView>
#include <functional>

class GridModel;

class GridView : public QTableView {
  Q_OBJECT
 public:
  explicit GridView(QWidget* parent = nullptr);

  void SetGridModel(GridModel* model);
  GridModel* gridModel() const { return model_; }
  // Which header cells sort; none by default.
  void SetSortable(std::function<bool(int column)> sortable) { sortable_ = std::move(sortable); }
  bool IsSortable(int column) const { return sortable_ && column >= 0 && sortable_(column); }

  // The race card lets go of its row selection when the mouse is released.
  void SetClearSelectionOnRelease(bool clear) { clearOnRelease_ = clear; }

  // Applies the table's geometry again (after a reset that changed its shape).
  void ApplyLayout();

 signals:
  void headerPressed(int column);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void PlaceFrozenView();
  void WatchHeader(QTableView* view);

  GridModel* model_ = nullptr;
  QTableView* frozen_ = nullptr;  // the fixed columns, drawn over the left edge
  std::function<bool(int)> sortable_;
  bool clearOnRelease_ = false;
};
