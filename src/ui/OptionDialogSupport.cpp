/*
 * Shared helpers for the option dialogs: UTF-8 label texts, an OK/cancel button box where only
 * cancel is wired to the dialog, and a check of a settings write that reports a failure through
 * the feedback object.
 */
#include "OptionDialogSupport.h"

#include <QDialog>
#include <QPushButton>

namespace dialogs {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

QLabel* TextLabel(const char* text, QWidget* parent, bool wrapped) {
  auto* label = new QLabel(Utf8(text), parent);
  label->setWordWrap(wrapped);
  return label;
}

QDialogButtonBox* OkCancelButtons(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(dialog);
  QPushButton* ok = buttons->addButton(Utf8("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName("OKBtn");
  // As the default button, OK is triggered when the user presses Enter.
  ok->setDefault(true);
  QPushButton* cancel = buttons->addButton(Utf8("キャンセル"), QDialogButtonBox::RejectRole);
  cancel->setObjectName("CancelBtn");
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

bool SettingsSaved(const io::Status& status, app::UserFeedback& feedback) {
  if (status.ok()) return true;
  feedback.Beep();
  feedback.Inform(status.message());
  return false;
}

}  // namespace dialogs
