/*
 * Edits two automatic-fetch settings: how many minutes before post time odds are fetched (1 to 59)
 * and the interval of the results fetch (5 to 59 minutes). The constructor reads both stored
 * values into the spin edits. The OK handler writes them back, the lead time as two-digit text and
 * the interval as a number, and closes the dialog only when both writes report success. Only the
 * button box's accepted signal is connected here.
 */
#include "OzGetTimeForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cstdio>

#include "OptionDialogSupport.h"
#include "SpinEdit.h"
#include "app/SettingsKeys.h"

namespace settings = app::settings;
using dialogs::TextLabel;

namespace {

// The lead time is kept as two-digit text; its first two characters count.
// Anything that is not a number there gives the default.
int LeadMinutes(const std::string& stored) {
  // substr yields the whole string when it is shorter than two characters, so "7" gives head "7"
  // and minutes 7, "07x" gives "07" and 7, while "" or "a5" fail the digit check and fall back to
  // the default.
  const std::string head = stored.substr(0, 2);
  bool number = !head.empty();
  for (char c : head) number = number && c >= '0' && c <= '9';
  // Since the head passed the digit check whenever it is used, std::stoi never sees non-digits
  // from the stored text.
  return std::stoi(number ? head : std::string(settings::kTimeAutoOzGet.defaultValue));
}

// Pads with a leading zero, so 5 becomes "05" and 30 stays "30", matching the two-character head
// that LeadMinutes reads back.
std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

TOzGetTimeForm::TOzGetTimeForm(AppContext& context, QWidget* parent)
    : QDialog(parent), settings_(context.paths.SettingsFile()), feedback_(context.feedback) {
  setObjectName("OzGetTimeForm");
  setWindowTitle(dialogs::Utf8("データ自動取得時刻指定"));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* odds = new QGroupBox(dialogs::Utf8("オッズ自動取得時刻指定"), this);
  auto* oddsLayout = new QVBoxLayout(odds);
  oddsLayout->addWidget(
      TextLabel("ｵｯｽﾞを自動取得する際に各ﾚｰｽ発走何分前に取得機能を起動するかを指定します。", odds));
  leadMinutes_ = new SpinEdit("SpinEdit3", 1, 59, odds);
  auto* lead = new QHBoxLayout;
  lead->addWidget(TextLabel("発走", odds));
  lead->addWidget(leadMinutes_);
  lead->addWidget(TextLabel("分前", odds));
  lead->addStretch();
  oddsLayout->addLayout(lead);
  layout->addWidget(odds);

  auto* results = new QGroupBox(dialogs::Utf8("結果情報自動取得時刻指定"), this);
  auto* resultsLayout = new QVBoxLayout(results);
  resultsLayout->addWidget(
      TextLabel("随時更新されるﾚｰｽ結果情報を何分おきに自動取得するか指定します。", results));
  resultInterval_ = new SpinEdit("SpinEdit4", 5, 59, results);
  auto* interval = new QHBoxLayout;
  interval->addWidget(resultInterval_);
  interval->addWidget(TextLabel("分間隔", results));
  interval->addStretch();
  resultsLayout->addLayout(interval);
  layout->addWidget(results);

  layout->addWidget(TextLabel(
      "※開催当日に「オプション」－「オッズの自動取得を行う」をチェックすると稼働します。", this));

  QDialogButtonBox* buttons = dialogs::OkCancelButtons(this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TOzGetTimeForm::OKBtnClick);
  layout->addWidget(buttons);

  // The lead time goes through LeadMinutes because it is stored as text; the interval is read
  // straight as a number.
  leadMinutes_->setValue(LeadMinutes(settings::Read(settings_, settings::kTimeAutoOzGet)));
  resultInterval_->setValue(settings::Read(settings_, settings::kTimeAutoRdataGetDialog));
}

void TOzGetTimeForm::OKBtnClick() {
  // The && short-circuits: when the lead-time write fails, the interval write is not attempted and
  // the dialog stays open.
  const bool saved =
      dialogs::SettingsSaved(settings::Write(settings_, settings::kTimeAutoOzGet,
                                             TwoDigits(leadMinutes_->reportedValue())),
                             feedback_) &&
      dialogs::SettingsSaved(settings::Write(settings_, settings::kTimeAutoRdataGetDialog,
                                             resultInterval_->reportedValue()),
                             feedback_);
  if (saved) accept();
}
