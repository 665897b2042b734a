#pragma once
#include <QDialog>

#include "AppContext.h"
#include "app/IniFile.h"

class QCheckBox;
class SpinEdit;

// "初回データ時刻設定": the first-data time (Time/First) and whether it is
// ignored (Time/IgnoFirstTime). The check box is saved at each click, the time
// only by OK.
class TFirstTimeForm : public QDialog {
  Q_OBJECT
 public:
  explicit TFirstTimeForm(AppContext& context, QWidget* parent = nullptr);

 private:
  void CheckBox1Click();
  void OKBtnClick();

  app::IniFile settings_;
  app::UserFeedback& feedback_;
  SpinEdit* hour_ = nullptr;     // SpinEdit1
  SpinEdit* minute_ = nullptr;   // SpinEdit2
  QCheckBox* ignore_ = nullptr;  // CheckBox1
};
