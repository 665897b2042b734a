/*
 * Builds the version dialog. It shows the program title in an enlarged bold font with the version
 * text beneath, both centred, and an OK button that accepts and closes the dialog. Every widget is
 * parented to the dialog, so Qt deletes them along with it.
 */
#include "AboutBox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/AppInfo.h"

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName("AboutBox");
  setWindowTitle(QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報"));
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(QString::fromUtf8(app::kTitle), this);
  QFont big = title->font();
  big.setPointSize(big.pointSize() + 8);
  big.setBold(true);
  title->setFont(big);
  layout->addWidget(title, 0, Qt::AlignHCenter);
  auto* version = new QLabel(QString::fromUtf8(app::kVersionText), this);
  version->setObjectName("Label3Dj2");
  layout->addWidget(version, 0, Qt::AlignHCenter);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}
