/*
 * Modal dialog that fetches odds in bulk for a day, a month or a year through a BulkOddsRun, which
 * holds the day list and the selected index. The progress label, error label and bar are bound to
 * the shared feedback object, which also calls back so the combo follows the run's current day
 * while events are processed. A run executes synchronously inside StartRun. During a run only the
 * cancel button is enabled and the dialog refuses to close.
 */
#include "OzGetForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "OptionDialogSupport.h"

using app::Bar;
using app::Label;
using dialogs::Utf8;

namespace {

// The combo shows up to this many days before it scrolls.
constexpr int kVisibleDays = 36;
constexpr const char* kCloseRefused =
    "オッズ取込中は閉じられません。「データ取込中止」で中止してから閉じてください。";

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(Utf8(caption), parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TOzGetForm::TOzGetForm(AppContext& context, QWidget* parent)
    : QDialog(parent),
      feedback_(context.feedback),
      run_(context.jvLink, acquire::DataFolder(context.paths.DataFolder()), feedback_, cancel_) {
  setObjectName("OzGetForm");
  setWindowTitle(Utf8("オッズ一括取得"));
  setModal(true);
  BuildControls();

  feedback_.BindLabel(Label::ProgressLabel, progressLabel_);
  feedback_.BindLabel(Label::ErrorLabel, errorLabel_);
  feedback_.BindBar(Bar::ProgressBar1, progressBar1_);
  // A month or year run moves from day to day; the list shows the day in hand.
  feedback_.SetBeforePendingEvents([this] { ShowSelectedDay(); });
  // The dialog starts idle: the choices are enabled and cancel is disabled.
  ShowRunning(false);

  connect(dateCombo_, &QComboBox::currentIndexChanged, this, &TOzGetForm::DateComboChange);
  connect(buttonStart_, &QPushButton::clicked, this,
          [this] { StartRun(&acquire::BulkOddsRun::RunDay); });
  connect(dlMonthBtn_, &QPushButton::clicked, this,
          [this] { StartRun(&acquire::BulkOddsRun::RunMonth); });
  connect(dlYearBtn_, &QPushButton::clicked, this,
          [this] { StartRun(&acquire::BulkOddsRun::RunYear); });
  connect(buttonCancel_, &QPushButton::clicked, this, &TOzGetForm::ButtonCancelClick);
}

void TOzGetForm::BuildControls() {
  dateCombo_ = new QComboBox(this);
  dateCombo_->setObjectName("DateCombo");
  dateCombo_->setMaxVisibleItems(kVisibleDays);
  dateCombo_->setMinimumContentsLength(16);
  QFont dateFont = dateCombo_->font();
  dateFont.setPointSizeF(dateFont.pointSizeF() * 1.2);
  dateCombo_->setFont(dateFont);

  buttonStart_ = Button("ButtonStart", "オッズ取込(単日)", this);
  dlMonthBtn_ = Button("DLmonthBtn", "オッズ取込(月単位)", this);
  dlYearBtn_ = Button("DLyearBtn", "オッズ取込(年単位)", this);
  buttonCancel_ = Button("ButtonCancel", "データ取込中止", this);

  progressLabel_ = new QLabel(this);
  progressLabel_->setObjectName("ProgressLabel");
  progressBar1_ = new QProgressBar(this);
  progressBar1_->setObjectName("ProgressBar1");
  progressBar1_->setTextVisible(false);
  progressBar1_->setRange(0, 100);
  progressBar1_->setValue(0);
  // JV-Link's texts can be long: wrap within two lines rather than widen the window.
  errorLabel_ = new QLabel(this);
  errorLabel_->setObjectName("ErrorLabel");
  errorLabel_->setWordWrap(true);
  errorLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  errorLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  errorLabel_->setFixedHeight(errorLabel_->fontMetrics().lineSpacing() * 2 + 2);
  QPalette red = errorLabel_->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  errorLabel_->setPalette(red);

  auto* runs = new QGridLayout;
  runs->addWidget(buttonStart_, 0, 0);
  runs->addWidget(dlMonthBtn_, 0, 1);
  runs->addWidget(dlYearBtn_, 0, 2);
  runs->addWidget(buttonCancel_, 1, 2);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(dateCombo_, 0, Qt::AlignLeft);
  layout->addLayout(runs);
  layout->addSpacing(6);
  layout->addWidget(progressLabel_);
  layout->addWidget(progressBar1_);
  layout->addWidget(errorLabel_);
  setMinimumWidth(480);
}

void TOzGetForm::SetDateList(const race::DateList& list) {
  if (run_.running()) return;  // the run walks the list it started with
  run_.SetDays(list.items);
  {
    // Signals are blocked during the refill so DateComboChange does not pass intermediate indexes
    // to the run. An index of -1 leaves nothing selected.
    const QSignalBlocker quiet(dateCombo_);
    dateCombo_->clear();
    for (const std::string& day : list.items) dateCombo_->addItem(QString::fromStdString(day));
    dateCombo_->setCurrentIndex(-1);
  }
  // This change is made outside the blocker, so it fires DateComboChange, which hands the index to
  // the run.
  if (list.bulkSelection >= 0) dateCombo_->setCurrentIndex(list.bulkSelection);
}

int TOzGetForm::Open(const std::string& mainWindowDay) {
  if (!mainWindowDay.empty()) {
    // A day that is not in the list leaves the selection unchanged. exec blocks until the dialog
    // closes and returns its result.
    const int index = dateCombo_->findText(QString::fromStdString(mainWindowDay));
    if (index >= 0) dateCombo_->setCurrentIndex(index);
  }
  return exec();
}

void TOzGetForm::DateComboChange(int index) {
  // Refused while a run goes (the list is disabled then) or for no selection.
  if (!run_.SelectIndex(index)) ShowSelectedDay();
}

// start points to RunDay, RunMonth or RunYear, and its bool result is ignored.
void TOzGetForm::StartRun(bool (acquire::BulkOddsRun::*start)()) {
  if (run_.running()) return;
  ShowRunning(true);
  (run_.*start)();
  ShowRunning(false);
  ShowSelectedDay();
}

void TOzGetForm::ButtonCancelClick() { run_.Cancel(); }

// Both Escape and the window's close button reach reject, so neither can close the dialog during a
// run.
void TOzGetForm::reject() {
  if (run_.running()) {
    feedback_.Beep();
    feedback_.Inform(kCloseRefused);
    return;
  }
  QDialog::reject();
}

void TOzGetForm::ShowRunning(bool running) {
  for (QWidget* idleOnly :
       std::initializer_list<QWidget*>{dateCombo_, buttonStart_, dlMonthBtn_, dlYearBtn_}) {
    idleOnly->setEnabled(!running);
  }
  buttonCancel_->setEnabled(running);
}

void TOzGetForm::ShowSelectedDay() {
  // Returns early when the combo already matches the run's index, so no update is needed.
  if (dateCombo_->currentIndex() == run_.selectedIndex()) return;
  const QSignalBlocker quiet(dateCombo_);
  // Signals are blocked so this programmatic change does not loop back into DateComboChange.
  dateCombo_->setCurrentIndex(run_.selectedIndex());
}
