/*
 * Drives an accumulated-data acquisition from a modal dialog. The buttons start, cancel and
 * configure it, a 10 ms timer polls its download, and the feedback object is given the progress
 * bars and status labels by id. runShown_ marks a run for which the window switched to its running
 * state. RunEnded clears that state once, whichever of the start call, the timer tick or the
 * cancel button sees the run stop first.
 */
#include "GetDataForm.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "OptionDialogSupport.h"

using app::Bar;
using app::Label;
using dialogs::TextLabel;
using dialogs::Utf8;

namespace {

constexpr int kPollIntervalMs = 10;
// Shown when the dialog is asked to close while a run is in progress.
constexpr const char* kCloseRefused =
    "データ取込中は閉じられません。「データ取込中止」で中止してから閉じてください。";

QProgressBar* ProgressBar(const char* name, QWidget* parent) {
  auto* bar = new QProgressBar(parent);
  bar->setObjectName(name);
  bar->setTextVisible(false);
  bar->setRange(0, 100);
  bar->setValue(0);
  return bar;
}

// A status label two lines high, so long texts wrap instead of widening or
// resizing the window while an acquisition runs.
QLabel* StatusLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The Ignored horizontal policy keeps the text's width from driving the layout. The height is
  // two line spacings plus two pixels.
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  label->setFixedHeight(label->fontMetrics().lineSpacing() * 2 + 2);
  return label;
}

}  // namespace

// acquisition_ is built from settings_ and feedback_, so those members must stay declared before
// it in the header, since declaration order decides initialization order.
TGetDataForm::TGetDataForm(AppContext& context, QWidget* parent)
    : QDialog(parent),
      settings_(context.paths.SettingsFile()),
      feedback_(context.feedback),
      acquisition_(context.jvLink, acquire::DataFolder(context.paths.DataFolder()), settings_,
                   feedback_, context.clock) {
  setObjectName("GetDataForm");
  setWindowTitle(Utf8("ＪＶデータ取込"));
  setModal(true);
  BuildControls();

  feedback_.BindLabel(Label::ProgressLabel, progressLabel_);
  feedback_.BindLabel(Label::MkDataLabel, mkDataLabel_);
  feedback_.BindBar(Bar::ProgressBar1, progressBar1_);
  feedback_.BindBar(Bar::ProgressBar2, progressBar2_);

  // Without a stored start point the acquisition proposes set-up data.
  (acquisition_.setupData() ? rbtSetup_ : rbtNormal_)->setChecked(true);
  ShowStartDate();
  ShowRunning(false);

  connect(buttonStart_, &QPushButton::clicked, this, &TGetDataForm::ButtonStartClick);
  connect(buttonCancel_, &QPushButton::clicked, this, &TGetDataForm::ButtonCancelClick);
  connect(speedButton1_, &QPushButton::clicked, this, &TGetDataForm::SpeedButton1Click);
  connect(timerJVStatus_, &QTimer::timeout, this, &TGetDataForm::TimerJVStatusTimer);
  connect(dateTimePicker1_, &QDateEdit::dateChanged, this, &TGetDataForm::DateTimePicker1Change);
  // This is connected after the initial check, so that check does not call SetSetupData. toggled
  // also fires with false on rbtSetup_ when rbtNormal_ is picked.
  connect(rbtSetup_, &QRadioButton::toggled, this,
          [this](bool setup) { acquisition_.SetSetupData(setup); });
}

TGetDataForm::~TGetDataForm() = default;

void TGetDataForm::BuildControls() {
  auto* kind = new QGroupBox(Utf8("取得データ"), this);
  auto* kindLayout = new QVBoxLayout(kind);
  rbtNormal_ = new QRadioButton(Utf8("通常データ"), kind);
  rbtNormal_->setObjectName("rbtNormal");
  rbtSetup_ = new QRadioButton(Utf8("セットアップデータ"), kind);
  rbtSetup_->setObjectName("rbtSetup");
  kindLayout->addWidget(rbtNormal_);
  kindLayout->addWidget(rbtSetup_);

  auto* start = new QGroupBox(Utf8("取得開始日付"), this);
  auto* startLayout = new QVBoxLayout(start);
  getDateLabel_ = new QLabel(start);
  getDateLabel_->setObjectName("GetDateLabel");
  QFont dateFont = getDateLabel_->font();
  // The start date is shown bold at 1.3 times the label's default point size.
  dateFont.setPointSizeF(dateFont.pointSizeF() * 1.3);
  dateFont.setBold(true);
  getDateLabel_->setFont(dateFont);
  dateTimePicker1_ = new QDateEdit(start);
  dateTimePicker1_->setObjectName("DateTimePicker1");
  dateTimePicker1_->setCalendarPopup(true);
  dateTimePicker1_->setDisplayFormat("yyyy/MM/dd");
  startLayout->addWidget(getDateLabel_);
  startLayout->addWidget(dateTimePicker1_);

  auto* options = new QHBoxLayout;
  options->addWidget(kind, 1);
  options->addWidget(start, 1);

  buttonStart_ = new QPushButton(Utf8("データ取込"), this);
  buttonStart_->setObjectName("ButtonStart");
  buttonCancel_ = new QPushButton(Utf8("データ取込中止"), this);
  buttonCancel_->setObjectName("ButtonCancel");
  speedButton1_ = new QPushButton(Utf8("JV-Link設定"), this);
  speedButton1_->setObjectName("SpeedButton1");
  for (QPushButton* button : {buttonStart_, buttonCancel_, speedButton1_}) {
    // Push buttons in a dialog are auto-default by default; turning that off keeps Enter from
    // triggering start, cancel or the settings button.
    button->setAutoDefault(false);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(buttonStart_);
  buttons->addWidget(buttonCancel_);
  buttons->addStretch();
  buttons->addWidget(speedButton1_);

  progressBar1_ = ProgressBar("ProgressBar1", this);
  progressBar2_ = ProgressBar("ProgressBar2", this);
  progressLabel_ = StatusLabel("ProgressLabel", this);
  QPalette blue = progressLabel_->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  progressLabel_->setPalette(blue);
  mkDataLabel_ = StatusLabel("MkDataLabel", this);

  auto* progress = new QGridLayout;
  progress->addWidget(TextLabel("ダウンロード", this), 0, 0, 1, 2);
  progress->addWidget(progressBar1_, 1, 0, 1, 2);
  progress->addWidget(TextLabel("読込み", this), 2, 0, 1, 2);
  progress->addWidget(progressBar2_, 3, 0, 1, 2);
  progress->addWidget(TextLabel("作成データ", this), 4, 0, Qt::AlignTop);
  progress->addWidget(progressLabel_, 4, 1);
  progress->addWidget(mkDataLabel_, 5, 1);
  progress->setColumnStretch(1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(options);
  layout->addLayout(buttons);
  layout->addSpacing(6);
  layout->addLayout(progress);
  setMinimumWidth(560);

  timerJVStatus_ = new QTimer(this);
  timerJVStatus_->setObjectName("TimerJVStatus");
  timerJVStatus_->setInterval(kPollIntervalMs);
}

void TGetDataForm::ButtonStartClick() {
  // A click during a run does nothing. Any tick left from an earlier run is stopped before Start.
  if (acquisition_.running()) return;
  timerJVStatus_->stop();
  ShowRunning(true);
  runShown_ = true;
  acquisition_.Start();
  // Polling is needed only while a download is in progress. When Start returns without one,
  // RunEnded restores the idle controls right away.
  if (acquisition_.downloading()) {
    timerJVStatus_->start();
    return;
  }
  RunEnded();
}

void TGetDataForm::TimerJVStatusTimer() {
  // The read loop runs inside PollDownload and lets this timer fire again;
  // those ticks find the download over and only stop the timer.
  if (acquisition_.downloading()) acquisition_.PollDownload();
  if (!acquisition_.downloading()) timerJVStatus_->stop();
  // Because RunEnded is guarded by runShown_, later ticks after the end leave the controls alone.
  if (!acquisition_.running()) RunEnded();
}

void TGetDataForm::ButtonCancelClick() {
  acquisition_.Cancel();
  // A cancelled download needs no further polling.
  if (!acquisition_.downloading()) timerJVStatus_->stop();
  // A cancelled read loop ends in the call that runs it, which then calls RunEnded.
  if (!acquisition_.running()) RunEnded();
}

void TGetDataForm::SpeedButton1Click() { acquisition_.OpenJvLinkSettings(); }

void TGetDataForm::DateTimePicker1Change() {
  const QDate date = dateTimePicker1_->date();
  app::DateTime start = acquisition_.startTime();  // the time of day stays
  start.year = date.year();
  start.month = date.month();
  start.day = date.day();
  acquisition_.SetStartTime(start);
  // The label is read back from the acquisition after SetStartTime, so it shows the start as
  // stored there.
  getDateLabel_->setText(QString::fromStdString(acquisition_.StartDateLabel()));
}

void TGetDataForm::reject() {
  // QDialog sends Escape and the window's close button through reject(), so returning here keeps
  // the dialog open during a run.
  if (acquisition_.running()) {
    feedback_.Beep();
    feedback_.Inform(kCloseRefused);
    return;
  }
  QDialog::reject();
}

void TGetDataForm::ShowRunning(bool running) {
  // These controls are usable only while idle, and the cancel button only while running.
  for (QWidget* idleOnly : std::initializer_list<QWidget*>{buttonStart_, rbtNormal_, rbtSetup_,
                                                           dateTimePicker1_, speedButton1_}) {
    idleOnly->setEnabled(!running);
  }
  buttonCancel_->setEnabled(running);
}

void TGetDataForm::RunEnded() {
  // This returns at once if the running state was already cleared, so repeated calls from start,
  // timer and cancel are harmless.
  if (!runShown_) return;
  runShown_ = false;
  ShowRunning(false);
  ShowStartDate();  // a complete acquisition moved it to its last file
}

void TGetDataForm::ShowStartDate() {
  const app::DateTime& start = acquisition_.startTime();
  // Blocking the picker's signals stops the shown date from going back through
  // DateTimePicker1Change into SetStartTime.
  const QSignalBlocker quiet(dateTimePicker1_);
  dateTimePicker1_->setDate(QDate(start.year, start.month, start.day));
  getDateLabel_->setText(QString::fromStdString(acquisition_.StartDateLabel()));
}
