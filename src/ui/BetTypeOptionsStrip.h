#pragma once
// The two option groups above the bet-type comparison table: "差・比切替"
// (RadioGroup3) and "表を折りたたむ" (RadioGroup15). Each starts from its
// setting, and a click stores the new item index at once and announces it.
#include "app/IniFile.h"

#include <QWidget>

class QButtonGroup;

class BetTypeOptionsStrip : public QWidget {
  Q_OBJECT
 public:
  explicit BetTypeOptionsStrip(const app::IniFile& settings, QWidget* parent = nullptr);

  int displayIndex() const;  // 0 差表示, 1 比表示
  int foldIndex() const;     // 0 無効, 1 折りたたみ１, 2 折りたたみ２

 signals:
  void displayChanged(int index);
  void foldChanged(int index);
  // The settings file could not be written; the option still took effect.
  void settingsNotSaved(const QString& message);

 private:
  void DisplayClicked(int index);
  void FoldClicked(int index);

  app::IniFile settings_;
  QButtonGroup* display_ = nullptr;
  QButtonGroup* fold_ = nullptr;
};
