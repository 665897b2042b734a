#pragma once
#include <QDialog>

#include "AppContext.h"
#include "app/IniFile.h"

class SpinEdit;

// "データ自動取得時刻指定": how many minutes before a race's post time its odds
// are fetched automatically (Time/AutoOzGet) and the interval of the automatic
// results fetch (Time/AutoRdataGet). They take effect at the next day load.
class TOzGetTimeForm : public QDialog {
  Q_OBJECT
 public:
  explicit TOzGetTimeForm(AppContext& context, QWidget* parent = nullptr);

 private:
  void OKBtnClick();

  app::IniFile settings_;
  app::UserFeedback& feedback_;
  SpinEdit* leadMinutes_ = nullptr;     // SpinEdit3
  SpinEdit* resultInterval_ = nullptr;  // SpinEdit4
};
