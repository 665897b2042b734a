#pragma once
// Pieces the small option dialogs share: Japanese text labels, the OK and
// cancel buttons, and reporting a settings file that could not be written.
#include <QDialogButtonBox>
#include <QLabel>

#include "app/UserFeedback.h"
#include "io/Status.h"

class QDialog;

namespace dialogs {

QString Utf8(const char* text);

// A label showing text; wrapped ones break at the dialog's width.
QLabel* TextLabel(const char* text, QWidget* parent, bool wrapped = false);

// "OK" (object name OKBtn, the default button) and "キャンセル" (CancelBtn);
// cancel rejects the dialog, OK is for the caller to connect.
QDialogButtonBox* OkCancelButtons(QDialog* dialog);

// True when the write succeeded; otherwise beeps, shows why and gives false.
bool SettingsSaved(const io::Status& status, app::UserFeedback& feedback);

}  // namespace dialogs
