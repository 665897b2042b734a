#pragma once
// A spin box that may be left empty. A plain QSpinBox puts its last value back
// when an emptied box loses the focus, so OK could never see an empty box;
// this one keeps the empty text until the user types or steps again.
#include <QSpinBox>

class SpinEdit : public QSpinBox {
  Q_OBJECT
 public:
  SpinEdit(const char* objectName, int minimum, int maximum, QWidget* parent = nullptr);

  bool isBlank() const;
  // The number shown, kept within the range; the minimum when the box is
  // empty or holds no number.
  int reportedValue() const;

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};
