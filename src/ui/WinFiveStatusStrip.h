#pragma once
// The WIN5 labels of the status panel above the tabs: the day's WIN5 sales,
// and the selected race's WIN5 leg with the tickets still alive after it.
#include <QWidget>

namespace exporting {
struct WinFiveDisplay;
}

class QLabel;

class WinFiveStatusStrip : public QWidget {
  Q_OBJECT
 public:
  explicit WinFiveStatusStrip(const exporting::WinFiveDisplay& display, QWidget* parent = nullptr);

  // Shows the display's current values; call after each run of the WIN5 view.
  void Refresh();

 private:
  const exporting::WinFiveDisplay& display_;
  QLabel* ticketsSold_;
  QLabel* leg_;
  QLabel* legTickets_;
};
