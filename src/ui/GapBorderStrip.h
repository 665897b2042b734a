#pragma once
// The strip above the gap tables: per table a caption, an edit holding the
// border factor (SEdit1-SEdit4, decimals with up to two places) and
// "倍以上を着色". Each edit starts from its setting; every change of its text
// is stored at once and announced, so the table repaints with the new border.
#include <array>

#include "app/IniFile.h"

#include <QWidget>

class QLineEdit;

class GapBorderStrip : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kEdits = 4;  // 単勝, 複勝(低), 複勝(高), 馬連, as analysis::GapKind

  explicit GapBorderStrip(const app::IniFile& settings, QWidget* parent = nullptr);

  QString border(int which) const;

 signals:
  void borderChanged(int which, const QString& text);
  // The settings file could not be written; the border still took effect.
  void settingsNotSaved(const QString& message);

 private:
  void EditChanged(int which, const QString& text);

  app::IniFile settings_;
  std::array<QLineEdit*, kEdits> edits_{};
};
