#pragma once
// The left column of the main window: the date selector, the race list with
// its up-down and step buttons, the time list with its count, the three
// series buttons, the time step buttons, "直前ﾚｰｽ" and the progress label
// DLlabel. It only shows what it is given and reports what the user picked.
#include <QWidget>
#include <array>
#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace race {
class RaceBrowser;
}

class RaceNavigator : public QWidget {
  Q_OBJECT
 public:
  explicit RaceNavigator(QWidget* parent = nullptr);

  // Shows the browser's date list, race list, time list and button captions
  // without reporting any of it as a user's choice.
  void ShowState(const race::RaceBrowser& browser);

  QLabel* progressLabel() const { return dlLabel_; }

 signals:
  void dayPicked(const QString& label);
  void racePicked(int index);
  void upDownClicked(int position);
  void timePicked(int index);
  void seriesButtonPressed(int button);
  void previousRace();
  void nextRace();
  void previousTime();
  void nextTime();
  void nextRaceToStart();

 private:
  QComboBox* dateCombo_;
  QListWidget* datList_;
  QSpinBox* upDown_;
  QComboBox* timeCombo_;
  QLabel* timeCount_;
  std::array<QToolButton*, 3> seriesButtons_{};
  QButtonGroup* seriesGroup_;
  QLabel* dlLabel_;
};
