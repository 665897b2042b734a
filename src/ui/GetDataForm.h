#pragma once
#include <QDialog>

#include "AppContext.h"
#include "WindowFeedback.h"
#include "acquire/AccumulatedAcquisition.h"
#include "app/IniFile.h"

class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;

// "ＪＶデータ取込": the accumulated-data acquisition. The window owns the
// controls and the 10 ms download poll; the acquisition does the work.
//
// While an acquisition runs the start button, the data kind, the start date
// and the JV-Link settings button are disabled, and closing the window is
// refused with a message: the cancel button ends a run cleanly (the stream is
// closed and what was read is written), closing would not. finished() tells
// the main window to rebuild its date list.
class TGetDataForm : public QDialog {
  Q_OBJECT
 public:
  explicit TGetDataForm(AppContext& context, QWidget* parent = nullptr);
  ~TGetDataForm() override;

  bool running() const { return acquisition_.running(); }

 public slots:
  void reject() override;

 private:
  void BuildControls();
  void ButtonStartClick();
  void ButtonCancelClick();
  void SpeedButton1Click();
  void TimerJVStatusTimer();
  void DateTimePicker1Change();
  void ShowRunning(bool running);
  void RunEnded();
  void ShowStartDate();

  app::IniFile settings_;
  WindowFeedback feedback_;
  acquire::AccumulatedAcquisition acquisition_;
  bool runShown_ = false;

  QPushButton* buttonStart_ = nullptr;
  QPushButton* buttonCancel_ = nullptr;
  QPushButton* speedButton1_ = nullptr;
  QProgressBar* progressBar1_ = nullptr;
  QProgressBar* progressBar2_ = nullptr;
  QLabel* progressLabel_ = nullptr;
  QLabel* mkDataLabel_ = nullptr;
  QRadioButton* rbtNormal_ = nullptr;
  QRadioButton* rbtSetup_ = nullptr;
  QLabel* getDateLabel_ = nullptr;
  QDateEdit* dateTimePicker1_ = nullptr;
  QTimer* timerJVStatus_ = nullptr;
};
