/*
 * Builds the modal dialog for the first-data time: an hour spin edit limited to 0–9 and a minute
 * spin edit limited to 0–59, plus a check box for ignoring that time. The controls are filled from
 * the settings file before the check box is connected, so only user clicks write it, while the
 * time is written only when OK is pressed.
 */
#include "FirstTimeForm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "HourMinuteText.h"
#include "OptionDialogSupport.h"
#include "SpinEdit.h"
#include "app/SettingsKeys.h"

namespace settings = app::settings;
using dialogs::TextLabel;

TFirstTimeForm::TFirstTimeForm(AppContext& context, QWidget* parent)
    : QDialog(parent), settings_(context.paths.SettingsFile()), feedback_(context.feedback) {
  setObjectName("FirstTimeForm");
  setWindowTitle(dialogs::Utf8("初回データ時刻設定"));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(TextLabel("初回データを何時頃のオッズデータとするか設定します。", this));
  layout->addWidget(TextLabel("これにより曖昧な数字を示すことがある早朝のデータを", this));
  layout->addWidget(TextLabel("無視することができます。", this));

  hour_ = new SpinEdit("SpinEdit1", 0, 9, this);
  minute_ = new SpinEdit("SpinEdit2", 0, 59, this);
  auto* time = new QHBoxLayout;
  time->addWidget(TextLabel("午前", this));
  time->addWidget(hour_);
  time->addWidget(TextLabel("時", this));
  time->addWidget(minute_);
  time->addWidget(TextLabel("分", this));
  time->addSpacing(8);
  time->addWidget(TextLabel("（午前０時～９時５９分までの任意の時間を指定）", this));
  time->addStretch();
  layout->addSpacing(6);
  layout->addLayout(time);
  layout->addSpacing(10);

  QLabel* ignoreNote = TextLabel(
      "初回データ時刻設定を無視してすべての時刻のオッズを表示する場合は"
      "下記のチェックをしておいてください。",
      this, /*wrapped=*/true);
  layout->addWidget(ignoreNote);
  ignore_ = new QCheckBox(dialogs::Utf8("初回データ時刻設定を無視"), this);
  ignore_->setObjectName("CheckBox1");
  layout->addWidget(ignore_);

  QDialogButtonBox* buttons = dialogs::OkCancelButtons(this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TFirstTimeForm::OKBtnClick);
  layout->addWidget(buttons);

  // The stored time is split into hour and minute for the two spin edits, and the ignore setting
  // goes straight into the check box.
  const HourMinute first = SplitTime(settings::Read(settings_, settings::kTimeFirst));
  hour_->setValue(first.hour);
  minute_->setValue(first.minute);
  ignore_->setChecked(settings::Read(settings_, settings::kTimeIgnoFirstTime));
  // Only clicks save; setting the stored state above did not.
  connect(ignore_, &QCheckBox::clicked, this, &TFirstTimeForm::CheckBox1Click);
}

// Each click writes the box's state at once, so a later Cancel does not undo it.
void TFirstTimeForm::CheckBox1Click() {
  dialogs::SettingsSaved(
      settings::Write(settings_, settings::kTimeIgnoFirstTime, ignore_->isChecked()), feedback_);
}

void TFirstTimeForm::OKBtnClick() {
  // The two spin values are joined into one text by FourDigitTime before the write.
  const std::string first = FourDigitTime(hour_->reportedValue(), minute_->reportedValue());
  // A failed write makes SettingsSaved return false and the dialog stays open; only a successful
  // save accepts it.
  if (!dialogs::SettingsSaved(settings::Write(settings_, settings::kTimeFirstText, first),
                              feedback_)) {
    return;
  }
  accept();
}
