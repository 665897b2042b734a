#pragma once
#include <QDialog>

#include "AppContext.h"
#include "app/IniFile.h"

class QCheckBox;
class SpinEdit;

// "オッズデータ取得時刻調整": the three series times (Time/First, Second,
// Third) and whether they are used (Time/NotUse). OK saves all four.
class TTimeAddForm : public QDialog {
  Q_OBJECT
 public:
  explicit TTimeAddForm(AppContext& context, QWidget* parent = nullptr);

 private:
  void OKBtnClick();

  app::IniFile settings_;
  app::UserFeedback& feedback_;
  SpinEdit* firstHour_ = nullptr;     // SpinEdit4
  SpinEdit* firstMinute_ = nullptr;   // SpinEdit5
  SpinEdit* secondHour_ = nullptr;    // SpinEdit1
  SpinEdit* secondMinute_ = nullptr;  // SpinEdit2
  SpinEdit* third_ = nullptr;         // SpinEdit3, minutes before the post time
  QCheckBox* notUse_ = nullptr;       // CheckBox1
};
