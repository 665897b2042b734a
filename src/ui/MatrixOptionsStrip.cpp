// Core headers first: some name members "slots", which Qt defines.
#include "analysis/QuinellaMatrix.h"
#include "app/IniFile.h"
#include "app/SettingsKeys.h"
#include "app/UserFeedback.h"

#include "MatrixOptionsStrip.h"
#include "OptionDialogSupport.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <vector>

namespace {

namespace keys = app::settings;

// A titled group of radio buttons, one per item, the item index as the id;
// `checked` is the item to check.
QButtonGroup* RadioGroup(QWidget* parent, const char* objectName, const char* title,
                         const std::vector<const char*>& items, int checked) {
  auto* box = new QGroupBox(dialogs::Utf8(title), parent);
  box->setObjectName(objectName);
  auto* layout = new QHBoxLayout(box);
  auto* group = new QButtonGroup(box);
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    auto* button = new QRadioButton(dialogs::Utf8(items[static_cast<size_t>(i)]), box);
    button->setChecked(i == checked);
    group->addButton(button, i);
    layout->addWidget(button);
  }
  parent->layout()->addWidget(box);
  return group;
}

}  // namespace

MatrixOptionsStrip::MatrixOptionsStrip(app::IniFile& settings, app::UserFeedback& feedback,
                                       QWidget* parent)
    : QWidget(parent), settings_(settings), feedback_(feedback) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  // A stored index outside the items falls back to the first.
  std::vector<const char*> bases;
  for (int i = 0; i < analysis::kMatrixBases; ++i) {
    bases.push_back(analysis::MatrixBasisText(static_cast<analysis::MatrixBasis>(i)));
  }
  const auto basis = analysis::MatrixBasisOf(keys::Read(settings_, keys::kMatrixNin));
  basis_ = RadioGroup(this, "RadioGroup4", "配列基準", bases, static_cast<int>(basis));

  std::vector<const char*> contents;
  for (int i = 0; i < analysis::kMatrixContents; ++i) {
    contents.push_back(analysis::MatrixContentText(static_cast<analysis::MatrixContent>(i)));
  }
  const auto content = analysis::MatrixContentOf(keys::Read(settings_, keys::kMatrixOzOrNin));
  content_ = RadioGroup(this, "RadioGroup5", "表示内容", contents, static_cast<int>(content));
  layout->addStretch();

  connect(basis_, &QButtonGroup::idClicked, this, &MatrixOptionsStrip::BasisClicked);
  connect(content_, &QButtonGroup::idClicked, this, &MatrixOptionsStrip::ContentClicked);
}

int MatrixOptionsStrip::basis() const { return basis_->checkedId(); }
int MatrixOptionsStrip::content() const { return content_->checkedId(); }

// The choice takes effect even when it cannot be stored; the user is told.
void MatrixOptionsStrip::BasisClicked(int itemIndex) {
  dialogs::SettingsSaved(keys::Write(settings_, keys::kMatrixNin, itemIndex), feedback_);
  emit basisChanged(itemIndex);
}

void MatrixOptionsStrip::ContentClicked(int itemIndex) {
  dialogs::SettingsSaved(keys::Write(settings_, keys::kMatrixOzOrNin, itemIndex), feedback_);
  emit contentChanged(itemIndex);
}
