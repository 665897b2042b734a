/*
 * Builds a modal dialog that edits two clock times, a minutes-before-post value and a flag, all
 * kept in the settings file. The constructor lays out five SpinEdit boxes and a check box, then
 * fills them from the stored settings. OKBtnClick first checks that no box is blank, then turns
 * each hour and minute pair into text with FourDigitTime and writes the four keys. settings_ and
 * feedback_ come from the AppContext, so every later write goes to that same settings file.
 */
#include "TimeAddForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QVBoxLayout>

#include "HourMinuteText.h"
#include "OptionDialogSupport.h"
#include "SpinEdit.h"
#include "app/SettingsKeys.h"

namespace settings = app::settings;
using dialogs::TextLabel;

TTimeAddForm::TTimeAddForm(AppContext& context, QWidget* parent)
    : QDialog(parent), settings_(context.paths.SettingsFile()), feedback_(context.feedback) {
  setObjectName("TimeAddForm");
  setWindowTitle(dialogs::Utf8("オッズデータ取得時刻調整"));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  // SetFixedSize sizes the dialog to its layout's size hint and keeps it there, so the user cannot
  // resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(TextLabel(
      "時系列から任意の時刻３系列を抜き出して素早くアクセスしたり、系列間の比較を行うための"
      "指定です。第１，２，３回目の時刻を指定してください。",
      this, /*wrapped=*/true));

  // The ranges bound what can be shown: a stored hour outside 7–9 or 10–12, or a third value below
  // 3, is clamped by QSpinBox::setValue when the settings are loaded below.
  firstHour_ = new SpinEdit("SpinEdit4", 7, 9, this);
  firstMinute_ = new SpinEdit("SpinEdit5", 0, 59, this);
  secondHour_ = new SpinEdit("SpinEdit1", 10, 12, this);
  secondMinute_ = new SpinEdit("SpinEdit2", 0, 59, this);
  third_ = new SpinEdit("SpinEdit3", 3, 59, this);

  // Columns: title, 午前/発走, hour spinner, 時, minute spinner, 分, hint.
  auto* times = new QGridLayout;
  times->setHorizontalSpacing(6);
  int row = 0;
  // row is captured by reference, so each call fills the next grid row; the third row has a single
  // spinner and is laid out by hand after the two calls.
  auto clockRow = [&](const char* title, SpinEdit* hour, SpinEdit* minute, const char* hint) {
    times->addWidget(TextLabel(title, this), row, 0);
    times->addWidget(TextLabel("午前", this), row, 1);
    times->addWidget(hour, row, 2);
    times->addWidget(TextLabel("時", this), row, 3);
    times->addWidget(minute, row, 4);
    times->addWidget(TextLabel("分", this), row, 5);
    times->addWidget(TextLabel(hint, this), row, 6);
    ++row;
  };
  clockRow("第１回目時刻", firstHour_, firstMinute_,
           "（午前７時～９時５９分までの任意の時刻を指定）");
  clockRow("第２回目時刻", secondHour_, secondMinute_,
           "（午前１０時～１２時５９分までの任意の時刻を指定）");
  times->addWidget(TextLabel("第３回目時刻", this), row, 0);
  times->addWidget(TextLabel("発走", this), row, 1);
  times->addWidget(third_, row, 2);
  // Spans columns 3 to 5, where the rows above hold 時, the minute box and 分, so this row's hint
  // lands in column 6 like theirs.
  times->addWidget(TextLabel("分前", this), row, 3, 1, 3);
  times->addWidget(TextLabel("（発走何分前の時刻かを指定）", this), row, 6);
  times->setColumnMinimumWidth(0, 0);
  times->setColumnStretch(7, 1);
  layout->addSpacing(6);
  layout->addLayout(times);
  layout->addSpacing(6);

  layout->addWidget(TextLabel(
      "※３回目時刻が２回目時刻より前の時刻になった場合は３回目時刻が空白で埋められます。", this));
  notUse_ = new QCheckBox(dialogs::Utf8("上記指定を利用しない"), this);
  notUse_->setObjectName("CheckBox1");
  layout->addWidget(notUse_);
  layout->addWidget(TextLabel("（チェックした場合は従来版の３分割時刻が採用されます）", this));

  QDialogButtonBox* buttons = dialogs::OkCancelButtons(this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TTimeAddForm::OKBtnClick);
  layout->addWidget(buttons);

  // The key's own default is handed to SplitTimeText as the fallback for the stored text.
  const HourMinute first = SplitTimeText(settings::Read(settings_, settings::kTimeFirstText),
                                         settings::kTimeFirstText.defaultValue);
  const HourMinute second = SplitTimeText(settings::Read(settings_, settings::kTimeSecond),
                                          settings::kTimeSecond.defaultValue);
  firstHour_->setValue(first.hour);
  firstMinute_->setValue(first.minute);
  secondHour_->setValue(second.hour);
  secondMinute_->setValue(second.minute);
  third_->setValue(settings::Read(settings_, settings::kTimeThird));
  notUse_->setChecked(settings::Read(settings_, settings::kTimeNotUse));
}

void TTimeAddForm::OKBtnClick() {
  for (SpinEdit* spinner : {firstHour_, firstMinute_, secondHour_, secondMinute_, third_}) {
    if (!spinner->isBlank()) continue;
    // Nothing is saved unless every box holds a number; the dialog closes.
    feedback_.Beep();
    feedback_.Inform("数値が未入力のところに入力してください。");
    reject();
    return;
  }
  const std::string first =
      FourDigitTime(firstHour_->reportedValue(), firstMinute_->reportedValue());
  const std::string second =
      FourDigitTime(secondHour_->reportedValue(), secondMinute_->reportedValue());
  // The && chain stops at the first write that SettingsSaved reports as failed, so the keys after
  // it stay unwritten and the dialog stays open.
  const bool saved =
      dialogs::SettingsSaved(settings::Write(settings_, settings::kTimeFirstText, first),
                             feedback_) &&
      dialogs::SettingsSaved(settings::Write(settings_, settings::kTimeSecond, second),
                             feedback_) &&
      dialogs::SettingsSaved(
          settings::Write(settings_, settings::kTimeThird, third_->reportedValue()), feedback_) &&
      dialogs::SettingsSaved(
          settings::Write(settings_, settings::kTimeNotUse, notUse_->isChecked()), feedback_);
  if (saved) accept();
}
