#pragma once
// The controls of the charts' vertical axes, each kept in its settings key:
// read when it is made, written at every change.
#include "app/IniFile.h"
#include "app/SettingsKeys.h"

#include <QGroupBox>

#include "ChartSelectors.h"

class QLabel;
class QSlider;

// "縦軸最大値調整": a track bar ("TrackBar1" …) with its position shown beside it.
class ChartMaximumBar : public QGroupBox {
  Q_OBJECT
 public:
  ChartMaximumBar(const QString& name, int minimum, int maximum, const app::IniFile& ini,
                  app::settings::IntKey key, QWidget* parent = nullptr);

  int value() const;
  QSlider* slider() const { return slider_; }
  QLabel* valueLabel() const { return value_; }

 signals:
  void valueChanged(int value);

 private:
  app::IniFile ini_;  // a copy: the settings file is read and written by its path
  app::settings::IntKey key_;
  QSlider* slider_ = nullptr;
  QLabel* value_ = nullptr;
};

// "軸種類": "通常軸" or "対数軸" (stored as 1).
class ChartAxisKind : public ChartRadioGroup {
  Q_OBJECT
 public:
  // The two choices side by side, or one under the other in a narrow column.
  ChartAxisKind(const QString& name, const app::IniFile& ini, app::settings::IntKey key,
                bool sideBySide = true, QWidget* parent = nullptr);

  bool logarithmic() const { return ItemIndex() == 1; }

 signals:
  void kindChanged(bool logarithmic);

 private:
  app::IniFile ini_;  // a copy: the settings file is read and written by its path
  app::settings::IntKey key_;
};
