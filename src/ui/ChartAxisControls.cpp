/*
 * Provides two axis controls, each mirroring an integer settings key. The maximum bar clamps the
 * stored value into its slider range and shows the position in a label. On every value change it
 * updates that label, writes the key and emits valueChanged. The axis-kind group maps the stored
 * value to 通常軸 or 対数軸. On a click it writes the index and emits whether the axis is logarithmic.
 */
#include "ChartAxisControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <algorithm>

ChartMaximumBar::ChartMaximumBar(const QString& name, int minimum, int maximum,
                                 const app::IniFile& ini, app::settings::IntKey key,
                                 QWidget* parent)
    : QGroupBox(QString::fromUtf8("縦軸最大値調整"), parent), ini_(ini), key_(key) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(6, 2, 6, 4);
  slider_ = new QSlider(Qt::Horizontal);
  slider_->setObjectName(name);
  slider_->setRange(minimum, maximum);
  // One twentieth of the range per page step, at least 1; a range of 1 to 100 gives 99 / 20 = 4.
  slider_->setPageStep(std::max(1, (maximum - minimum) / 20));
  // A stored value outside the bar's range takes the nearest end.
  slider_->setValue(std::clamp(app::settings::Read(ini_, key_), minimum, maximum));
  value_ = new QLabel(QString::number(slider_->value()));
  value_->setObjectName(name + "Value");
  // Five digits wide, so the row does not shift as the number grows.
  value_->setMinimumWidth(value_->fontMetrics().horizontalAdvance("00000"));
  value_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  row->addWidget(slider_, 1);
  row->addWidget(value_);
  connect(slider_, &QSlider::valueChanged, this, [this](int value) {
    value_->setText(QString::number(value));
    // Every intermediate position of a drag writes the settings file.
    app::settings::Write(ini_, key_, value);
    emit valueChanged(value);
  });
}

int ChartMaximumBar::value() const { return slider_->value(); }

ChartAxisKind::ChartAxisKind(const QString& name, const app::IniFile& ini,
                             app::settings::IntKey key, bool sideBySide, QWidget* parent)
    : ChartRadioGroup(name, QString::fromUtf8("軸種類"),
                      {QString::fromUtf8("通常軸"), QString::fromUtf8("対数軸")},
                      sideBySide ? 2 : 1, parent),
      ini_(ini),
      key_(key) {
  // Anything but 1 in the settings is the linear axis.
  SetItemIndex(app::settings::Read(ini_, key_) == 1 ? 1 : 0);
  // Connected after the initial SetItemIndex, so only later clicks reach this handler.
  connect(this, &ChartRadioGroup::clicked, this, [this](int index) {
    app::settings::Write(ini_, key_, index);
    emit kindChanged(index == 1);
  });
}
