/*
 * A spin box that may be left blank. Blank text survives losing focus, and Enter on a blank box
 * passes on to the dialog. reportedValue reads the typed text itself: blank or non-numeric text
 * counts as the minimum, and other numbers are clamped into range.
 */
#include "SpinEdit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

SpinEdit::SpinEdit(const char* objectName, int minimum, int maximum, QWidget* parent)
    : QSpinBox(parent) {
  setObjectName(objectName);
  setRange(minimum, maximum);
  setAlignment(Qt::AlignRight);
}

bool SpinEdit::isBlank() const { return lineEdit()->text().trimmed().isEmpty(); }

int SpinEdit::reportedValue() const {
  bool number = false;
  const int shown = lineEdit()->text().trimmed().toInt(&number);
  // For a range of 1..99, blank or "x" gives 1, and "150" gives 99.
  if (!number) return minimum();
  return std::clamp(shown, minimum(), maximum());
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
  if (!isBlank()) {
    QSpinBox::focusOutEvent(event);
    return;
  }
  // Leave the text alone; only the editor's cursor and the frame change.
  QCoreApplication::sendEvent(lineEdit(), event);
  QWidget::focusOutEvent(event);
  update();
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && isBlank()) {
    event->ignore();  // on to the dialog's default button, still empty
    return;
  }
  QSpinBox::keyPressEvent(event);
}
