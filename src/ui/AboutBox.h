#pragma once
#include <QDialog>

// The version dialog "ﾊﾞｰｼﾞｮﾝ情報".
class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent = nullptr);
};
