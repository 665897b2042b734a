#pragma once
#include <QMainWindow>

class QLabel;

// The main window, captioned "Palisandro２".
class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit TMainForm(QWidget* parent = nullptr);

 private:
  QLabel* versionLabel_ = nullptr;
};
