#pragma once
#include <QDialog>
#include <string>

#include "AppContext.h"
#include "WindowFeedback.h"
#include "acquire/BulkOddsRun.h"
#include "app/UserFeedback.h"
#include "race/DateList.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

// "オッズ一括取得": the odds series of every race of a stored day, month or
// year. Made once after the main window and kept until the program ends; the
// main window fills its date list and shows it modally.
//
// While a run goes the date list and the start buttons are disabled and
// closing is refused with a message; the cancel button ends a run after the
// current race. The cancel flag is the one the main window's read loops honour.
class TOzGetForm : public QDialog {
  Q_OBJECT
 public:
  explicit TOzGetForm(AppContext& context, QWidget* parent = nullptr);

  // The stored race days, newest first, with the default selection (-1 none);
  // the selected day's races are loaded.
  void SetDateList(const race::DateList& list);
  // Selects the main window's day when the list has it, then shows the window
  // modally.
  int Open(const std::string& mainWindowDay);

  app::CancelFlag& cancelFlag() { return cancel_; }
  bool running() const { return run_.running(); }

 public slots:
  void reject() override;

 private:
  void BuildControls();
  void DateComboChange(int index);
  void StartRun(bool (acquire::BulkOddsRun::*start)());
  void ButtonCancelClick();
  void ShowRunning(bool running);
  void ShowSelectedDay();

  WindowFeedback feedback_;
  app::CancelFlag cancel_;
  acquire::BulkOddsRun run_;

  QComboBox* dateCombo_ = nullptr;
  QPushButton* buttonStart_ = nullptr;
  QPushButton* dlMonthBtn_ = nullptr;
  QPushButton* dlYearBtn_ = nullptr;
  QPushButton* buttonCancel_ = nullptr;
  QLabel* progressLabel_ = nullptr;
  QProgressBar* progressBar1_ = nullptr;
  QLabel* errorLabel_ = nullptr;
};
