/*
 * Makes caption and value labels in GridModel's table font and puts UTF-8 text into the value
 * boxes.
 */
#include "WinFiveLabels.h"

#include <QFontMetrics>
#include <QLabel>

#include "GridModel.h"

QLabel* WinFiveCaption(QWidget* parent, const char* utf8) {
  auto* label = new QLabel(QString::fromUtf8(utf8), parent);
  label->setFont(GridModel::TableFont(analysis::GridLayout{}));
  return label;
}

QLabel* WinFiveValueBox(QWidget* parent, const char* objectName, int chars) {
  auto* box = new QLabel(parent);
  box->setObjectName(objectName);
  box->setFont(GridModel::TableFont(analysis::GridLayout{}));
  box->setFrameShape(QFrame::Panel);
  box->setFrameShadow(QFrame::Sunken);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  box->setAutoFillBackground(true);
  box->setStyleSheet("QLabel { background: white; color: black; padding: 0 3px; }");
  // The fixed width is the advance of chars zeros plus 10, so a 15-character box is as wide as
  // fifteen digits plus that margin.
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(chars, '0')) + 10);
  return box;
}

void SetWinFiveValue(QLabel* box, const std::string& utf8) {
  box->setText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}
