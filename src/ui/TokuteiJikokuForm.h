#pragma once
#include <QDialog>

#include "AppContext.h"
#include "app/IniFile.h"
#include "export/SpecificTimeCsvRows.h"

class QButtonGroup;
class QCheckBox;
class QPushButton;
class SpinEdit;

namespace race {
class RaceBrowser;
}

// "特定時刻オッズ出力": the odds or popularity of every race of the loaded day
// at one moment, written as four CSV files. Opens with the CSVTime settings
// and stores them whenever it closes; the export may run any number of times.
class TTokuteiJikokuForm : public QDialog {
  Q_OBJECT
 public:
  TTokuteiJikokuForm(AppContext& context, race::RaceBrowser& browser, QWidget* parent = nullptr);

  // Closing is never refused; the four settings are stored first.
  void done(int result) override;

 private:
  void ReadSettings();
  void StoreSettings();
  exporting::CsvExportOptions Options() const;
  void CsvOutBtnClick();

  AppContext& context_;
  race::RaceBrowser& browser_;
  app::IniFile settings_;
  QButtonGroup* moment_ = nullptr;   // RadioGroup1: 当日 / 前日 / 発走前
  SpinEdit* hour_ = nullptr;         // SpinEdit1
  SpinEdit* minute_ = nullptr;       // SpinEdit2
  SpinEdit* beforePost_ = nullptr;   // SpinEdit3
  QButtonGroup* content_ = nullptr;  // RadioGroup2: オッズ / 人気順位
  QCheckBox* openFiles_ = nullptr;   // CheckBox1, not stored
  QPushButton* exportButton_ = nullptr;
};
