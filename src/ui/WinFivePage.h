#pragma once
// The WIN5 tab: the two carry-over amounts, the refund / not-established /
// no-winner marks, the leg grid "WIN5進捗状況" and the combination grid
// "WIN5払戻状況", all shown from the core's WIN5 display values.
#include <QWidget>

namespace exporting {
struct WinFiveDisplay;
}

class GridModel;
class GridView;
class QLabel;

class WinFivePage : public QWidget {
  Q_OBJECT
 public:
  explicit WinFivePage(const exporting::WinFiveDisplay& display, QWidget* parent = nullptr);

  // Shows the display's current values; call after each run of the WIN5 view.
  void Refresh();

  GridView* raceView() const { return raceView_; }
  GridView* payoutView() const { return payoutView_; }

 private:
  const exporting::WinFiveDisplay& display_;
  QLabel* carryOverStart_;
  QLabel* carryOverLeft_;
  QLabel* refund_;
  QLabel* notEstablished_;
  QLabel* noWinner_;
  GridModel* raceModel_;
  GridModel* payoutModel_;
  GridView* raceView_;
  GridView* payoutView_;
};
