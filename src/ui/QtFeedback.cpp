/*
 * Implements the user-feedback interface over Qt: message boxes under the application title,
 * labels and progress bars bound by key, the busy override cursor and event processing.
 */
#include "QtFeedback.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>

#include "app/AppInfo.h"

namespace {
QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
}  // namespace

void QtFeedback::Beep() { QApplication::beep(); }

void QtFeedback::Inform(const std::string& text) {
  QMessageBox::information(parent_, QString::fromUtf8(app::kTitle), FromUtf8(text));
}

bool QtFeedback::AskYesNo(const std::string& text) {
  return QMessageBox::question(parent_, QString::fromUtf8(app::kTitle), FromUtf8(text),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtFeedback::SetLabel(app::Label label, const std::string& text) {
  auto it = labels_.find(label);
  // Keys never bound and widgets already destroyed (their QPointer turns null) are both skipped
  // silently.
  if (it != labels_.end() && it->second) it->second->setText(FromUtf8(text));
}

void QtFeedback::SetBar(app::Bar bar, int position, int maximum) {
  auto it = bars_.find(bar);
  if (it == bars_.end() || !it->second) return;
  // The maximum is set before the value so that a position above the old maximum still fits the
  // range.
  it->second->setMaximum(maximum);
  it->second->setValue(position);
}

void QtFeedback::SetBusy(bool busy) {
  // The busy_ guard keeps setOverrideCursor and restoreOverrideCursor paired, because repeated
  // calls with the same state do nothing.
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::BusyCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void QtFeedback::ProcessPendingEvents() { QApplication::processEvents(); }
