// Core headers first: the catalogue behind RaceBrowser has a member named
// "slots", which Qt's headers define away.
#include "acquire/DataFolder.h"
#include "app/SettingsKeys.h"
#include "export/SpecificTimeCsv.h"
#include "io/FileIo.h"
#include "race/RaceBrowser.h"
//
#include <QButtonGroup>
#include <QCheckBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

#include "HourMinuteText.h"
#include "OptionDialogSupport.h"
#include "SpinEdit.h"
#include "TokuteiJikokuForm.h"

namespace settings = app::settings;
using dialogs::TextLabel;
using dialogs::Utf8;

namespace {

// A group box of radio buttons side by side; their ids are their indexes.
QButtonGroup* RadioRow(const char* objectName, const char* title,
                       std::initializer_list<const char*> items, QBoxLayout* into,
                       QWidget* parent) {
  // The group box is the parent of the button group and the buttons, so all of them are deleted
  // along with the dialog.
  auto* box = new QGroupBox(Utf8(title), parent);
  box->setObjectName(objectName);
  auto* row = new QHBoxLayout(box);
  auto* group = new QButtonGroup(box);
  // Ids run 0, 1, 2 in the order of items; these numbers are what the settings store and what
  // Options casts to the export enums.
  int id = 0;
  for (const char* item : items) {
    auto* button = new QRadioButton(Utf8(item), box);
    row->addWidget(button);
    group->addButton(button, id++);
  }
  row->addStretch(1);
  into->addWidget(box);
  return group;
}

QLabel* Heading(const char* text, QWidget* parent) {
  QLabel* label = TextLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

// A heading with its note beside it.
void HeadingRow(const char* heading, const char* note, QBoxLayout* into, QWidget* parent) {
  auto* row = new QHBoxLayout;
  row->addWidget(Heading(heading, parent));
  row->addWidget(TextLabel(note, parent));
  row->addStretch(1);
  into->addLayout(row);
}

// Spin boxes and their unit labels, indented under their heading.
void ControlRow(std::initializer_list<QWidget*> widgets, QBoxLayout* into) {
  auto* row = new QHBoxLayout;
  row->addSpacing(20);
  for (QWidget* widget : widgets) row->addWidget(widget);
  row->addStretch(1);
  into->addLayout(row);
}

SpinEdit* Spin(const char* objectName, int minimum, int maximum, QWidget* parent) {
  auto* spin = new SpinEdit(objectName, minimum, maximum, parent);
  spin->setMinimumWidth(56);
  return spin;
}

// Checks the button with the stored id. An id that has no button, such as 7 in a three-button row,
// checks button 0 instead, so each group starts with one choice made.
void Check(QButtonGroup* group, int id) {
  QAbstractButton* button = group->button(id);
  (button ? button : group->button(0))->setChecked(true);
}

}  // namespace

TTokuteiJikokuForm::TTokuteiJikokuForm(AppContext& context, race::RaceBrowser& browser,
                                       QWidget* parent)
    : QDialog(parent),
      context_(context),
      browser_(browser),
      settings_(context.paths.SettingsFile()) {
  setObjectName("TokuteiJikokuForm");
  setWindowTitle(Utf8("特定時刻オッズ出力"));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  moment_ = RadioRow("RadioGroup1", "取得する時刻の種類",
                     {"当日特定時刻", "前日特定時刻", "発走前時刻"}, layout, this);

  layout->addSpacing(6);
  HeadingRow("特定時刻で指定", "（午前０時～２３時５９分までの任意の時刻を指定）", layout, this);
  hour_ = Spin("SpinEdit1", 0, 23, this);
  minute_ = Spin("SpinEdit2", 0, 59, this);
  ControlRow({hour_, TextLabel("時", this), minute_, TextLabel("分", this)}, layout);
  layout->addSpacing(6);
  HeadingRow("発走前時刻で指定", "（発走何分前の時刻かを０～５９分前で指定）", layout, this);
  beforePost_ = Spin("SpinEdit3", 3, 59, this);
  ControlRow({TextLabel("発走", this), beforePost_, TextLabel("分前", this)}, layout);
  layout->addSpacing(6);

  content_ = RadioRow("RadioGroup2", "出力項目", {"オッズ", "人気順位"}, layout, this);

  auto* bottom = new QHBoxLayout;
  openFiles_ = new QCheckBox(Utf8("出力したファイルを開く"), this);
  openFiles_->setObjectName("CheckBox1");
  bottom->addWidget(openFiles_);
  bottom->addStretch(1);
  exportButton_ = new QPushButton(Utf8("CSVファイルを出力"), this);
  exportButton_->setObjectName("CsvOutBtn");
  // Without auto-default, the export button does not become the dialog's default button when it
  // takes the focus, so Enter alone does not start an export.
  exportButton_->setAutoDefault(false);
  bottom->addWidget(exportButton_);
  layout->addLayout(bottom);
  connect(exportButton_, &QPushButton::clicked, this, &TTokuteiJikokuForm::CsvOutBtnClick);

  // Called last, because it writes into the spin boxes and button groups built above.
  ReadSettings();
}

void TTokuteiJikokuForm::ReadSettings() {
  const HourMinute time = SplitTimeText(settings::Read(settings_, settings::kCsvTimeTokutei),
                                        settings::kCsvTimeTokutei.defaultValue);
  // setValue clamps a stored value to the box's range, for example an hour above 23.
  hour_->setValue(time.hour);
  minute_->setValue(time.minute);
  beforePost_->setValue(settings::Read(settings_, settings::kCsvTimeB4hasso));
  Check(moment_, settings::Read(settings_, settings::kCsvTimeProperty));
  Check(content_, settings::Read(settings_, settings::kCsvTimeOzOrNin));
}

void TTokuteiJikokuForm::StoreSettings() {
  // The array is filled before any status is checked, so all four keys are written even when an
  // earlier write failed.
  const io::Status statuses[] = {
      settings::Write(settings_, settings::kCsvTimeTokutei,
                      FourDigitTime(hour_->reportedValue(), minute_->reportedValue())),
      settings::Write(settings_, settings::kCsvTimeB4hasso, beforePost_->reportedValue()),
      settings::Write(settings_, settings::kCsvTimeProperty, moment_->checkedId()),
      settings::Write(settings_, settings::kCsvTimeOzOrNin, content_->checkedId()),
  };
  // One box for a settings file that cannot be written, not one per key.
  for (const io::Status& status : statuses) {
    if (!dialogs::SettingsSaved(status, context_.feedback)) return;
  }
}

// accept and reject both end in done, so the settings are stored however the dialog closes, a
// cancel included.
void TTokuteiJikokuForm::done(int result) {
  StoreSettings();
  QDialog::done(result);
}

// The casts rely on the radio order given in the constructor matching the enums' values.
exporting::CsvExportOptions TTokuteiJikokuForm::Options() const {
  exporting::CsvExportOptions options;
  options.moment = static_cast<exporting::CsvMoment>(moment_->checkedId());
  options.hour = hour_->reportedValue();
  options.minute = minute_->reportedValue();
  options.minutesBeforePost = beforePost_->reportedValue();
  options.content = static_cast<exporting::CsvContent>(content_->checkedId());
  return options;
}

void TTokuteiJikokuForm::CsvOutBtnClick() {
  // The checkbox is read once, at the click; the lambda holds that copy, so each file the export
  // reports is opened only if the box was ticked then.
  const bool open = openFiles_->isChecked();
  context_.feedback.SetBusy(true);
  const exporting::CsvExportResult result = exporting::ExportSpecificTimeCsv(
      browser_.catalogue(), acquire::DataFolder(context_.paths.DataFolder()),
      context_.paths.CsvFolder(), Options(), [open](const std::filesystem::path& file) {
        if (!open) return;
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(io::PathText(file))));
      });
  // Busy is cleared before any message, so the failure box is shown without the busy state.
  context_.feedback.SetBusy(false);
  if (result.ok()) return;
  context_.feedback.Beep();
  context_.feedback.Inform(exporting::CsvExportFailureText(result));
}
