/*
 * Builds four border-factor edits, each tied to a text setting through a fixed table of caption,
 * object name and key. Each edit is filled from its setting before its textChanged is connected.
 * From then on every text change writes that setting and emits borderChanged with the edit's
 * index.
 */
#include "GapBorderStrip.h"

#include "app/SettingsKeys.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace settings = app::settings;

namespace {

struct EditInfo {
  const char* caption;
  const char* name;
  const settings::TextKey* key;
};
// An entry's position is its index in edits_ and the `which` passed to EditChanged and border().
constexpr std::array<EditInfo, GapBorderStrip::kEdits> kEditInfos = {{
    {"単勝断層", "SEdit1", &settings::kDansoBorderRatio},
    {"複勝(低)断層", "SEdit2", &settings::kDansoBorderRatioF1},
    {"複勝(高)断層", "SEdit3", &settings::kDansoBorderRatioF2},
    {"馬連断層", "SEdit4", &settings::kDansoBorderRatioUR},
}};

}  // namespace

GapBorderStrip::GapBorderStrip(const app::IniFile& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
  // Two tables to a row, so the strip fits the narrowest window.
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(4, 0, 4, 0);
  layout->setHorizontalSpacing(6);
  layout->setVerticalSpacing(2);
  // Digits with at most two decimals; an empty text is allowed while typing.
  const QRegularExpression decimal(QStringLiteral("[0-9]{0,3}(\\.[0-9]{0,2})?"));
  for (int i = 0; i < kEdits; ++i) {
    const EditInfo& info = kEditInfos[i];
    auto* edit = new QLineEdit(this);
    edit->setObjectName(info.name);
    edit->setValidator(new QRegularExpressionValidator(decimal, edit));
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(48);
    edit->setText(QString::fromStdString(settings::Read(settings_, *info.key)));
    // Index i goes to grid row i / 2, with its group starting at column (i % 2) * 4: caption,
    // edit, suffix, then a 16-pixel gap column. For i = 3 that is row 1, columns 4 to 7.
    const int row = i / 2, column = (i % 2) * 4;
    layout->addWidget(new QLabel(QString::fromUtf8(info.caption), this), row, column);
    layout->addWidget(edit, row, column + 1);
    layout->addWidget(new QLabel(QString::fromUtf8("倍以上を着色"), this), row, column + 2);
    layout->setColumnMinimumWidth(column + 3, 16);
    edits_[i] = edit;
    // Connected after the stored text is in, so starting up writes nothing.
    connect(edit, &QLineEdit::textChanged, this,
            [this, i](const QString& text) { EditChanged(i, text); });
  }
  // Column 7, the gap after the second group, takes all spare width, so both groups stay packed at
  // the left.
  layout->setColumnStretch(2 * 4 - 1, 1);
}

QString GapBorderStrip::border(int which) const {
  // An index outside 0..kEdits-1 gives an empty string without touching edits_.
  return which >= 0 && which < kEdits ? edits_[which]->text() : QString();
}

void GapBorderStrip::EditChanged(int which, const QString& text) {
  // This runs on every keystroke, including an empty or partial text such as "1.". borderChanged
  // is sent whether or not the write succeeded.
  const io::Status saved = settings::Write(settings_, *kEditInfos[which].key, text.toStdString());
  if (!saved.ok()) emit settingsNotSaved(QString::fromStdString(saved.message()));
  emit borderChanged(which, text);
}
