/*
 * Builds the two radio groups of the bet-type comparison options in one row, each set from its
 * stored index. On a user click, the clicked index is written to the settings file and the
 * matching change signal is emitted. A failed write first emits settingsNotSaved with the status
 * message and still emits the change. Button ids equal item positions, so displayIndex and
 * foldIndex return the same numbers that are stored.
 */
#include "BetTypeOptionsStrip.h"

#include "app/SettingsKeys.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace settings = app::settings;

namespace {

// A titled group of radio items in one line, like the window's other option
// groups; the item indexes are the button ids.
QButtonGroup* RadioGroup(const char* name, const char* title,
                         std::initializer_list<const char*> items, QWidget* parent,
                         QHBoxLayout* into) {
  auto* box = new QGroupBox(QString::fromUtf8(title), parent);
  box->setObjectName(name);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(6, 2, 6, 2);
  // The button group is parented to the box and destroyed with it. Qt keeps its buttons mutually
  // exclusive by default.
  auto* group = new QButtonGroup(box);
  int id = 0;
  for (const char* item : items) {
    auto* button = new QRadioButton(QString::fromUtf8(item), box);
    // Ids count from 0 in the order given; for example 折りたたみ２ gets id 2.
    group->addButton(button, id++);
    row->addWidget(button);
  }
  into->addWidget(box);
  return group;
}

// A stored index that names no item counts as the first item.
void Check(QButtonGroup* group, int index) {
  // button() gives null for an id with no button, for example a stored 5 or -1. In that case item
  // 0 is checked. Every group built here has at least one item, so that fallback exists.
  QAbstractButton* button = group->button(index);
  if (!button) button = group->button(0);
  button->setChecked(true);
}

}  // namespace

BetTypeOptionsStrip::BetTypeOptionsStrip(const app::IniFile& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  display_ = RadioGroup("RadioGroup3", "差・比切替", {"差表示", "比表示"}, this, layout);
  fold_ = RadioGroup("RadioGroup15", "表を折りたたむ", {"無効", "折りたたみ１", "折りたたみ２"},
                     this, layout);
  layout->addStretch();

  // These run before the connections below are made.
  Check(display_, settings::Read(settings_, settings::kBakenshuHikakuSaHi));
  Check(fold_, settings::Read(settings_, settings::kGridFoldKenshu));
  // Only clicks store and announce; the stored state set above did not.
  connect(display_, &QButtonGroup::idClicked, this, &BetTypeOptionsStrip::DisplayClicked);
  connect(fold_, &QButtonGroup::idClicked, this, &BetTypeOptionsStrip::FoldClicked);
}

// checkedId gives -1 only when no button is checked, and Check in the constructor always checks
// one.
int BetTypeOptionsStrip::displayIndex() const { return display_->checkedId(); }
int BetTypeOptionsStrip::foldIndex() const { return fold_->checkedId(); }

void BetTypeOptionsStrip::DisplayClicked(int index) {
  const io::Status saved = settings::Write(settings_, settings::kBakenshuHikakuSaHi, index);
  if (!saved.ok()) emit settingsNotSaved(QString::fromStdString(saved.message()));
  emit displayChanged(index);
}

void BetTypeOptionsStrip::FoldClicked(int index) {
  const io::Status saved = settings::Write(settings_, settings::kGridFoldKenshu, index);
  if (!saved.ok()) emit settingsNotSaved(QString::fromStdString(saved.message()));
  emit foldChanged(index);
}
