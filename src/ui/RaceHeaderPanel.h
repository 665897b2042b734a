#pragma once
// The strip above the pages that names the loaded race: racecourse, race
// number on black, the four title lines, white on the panel colour of the
// track (maroon for dirt, green otherwise).
#include <QFrame>
#include <array>

#include "analysis/RaceHeaderStrip.h"

class QLabel;

class RaceHeaderPanel : public QFrame {
  Q_OBJECT
 public:
  explicit RaceHeaderPanel(QWidget* parent = nullptr);

  void ShowStrip(const analysis::RaceHeaderStrip& strip);

 private:
  QLabel* course_;
  QLabel* raceNumber_;
  std::array<QLabel*, 4> titles_{};
};
