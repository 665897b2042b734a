#pragma once
// The strip under the pages: the announcement time shown ("選択時刻"), the
// three series times and the vote totals of the selected time point.
#include <QFrame>
#include <array>

namespace race {
struct RaceLabels;
}

class QLabel;

class TimePointStrip : public QFrame {
  Q_OBJECT
 public:
  explicit TimePointStrip(QWidget* parent = nullptr);

  void ShowLabels(const race::RaceLabels& labels);

 private:
  QLabel* current_;
  std::array<QLabel*, 3> series_{};
  std::array<QLabel*, 4> totals_{};
};
