#pragma once
// The results page "成績結果": one block per bet type with the rows
// 結果 / 人気 / 配当 and one column per entry, as the core payout view gives
// them.
#include <QWidget>

namespace exporting {
struct PayoutValues;
}

class QGridLayout;

class PayoutPage : public QWidget {
  Q_OBJECT
 public:
  explicit PayoutPage(QWidget* parent = nullptr);

  void ShowPayouts(const exporting::PayoutValues& values);
  // The text of the cell at block, row (0 result, 1 popularity, 2 payout) and entry.
  QString CellText(int block, int row, int entry) const;

 private:
  QGridLayout* grid_;
};
