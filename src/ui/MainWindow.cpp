#include "MainWindow.h"

#include <QLabel>
#include <QStatusBar>

#include "app/AppInfo.h"

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("MainForm");
  setWindowTitle(QString::fromUtf8(app::kTitle));
  versionLabel_ = new QLabel(QString::fromUtf8(app::kVersionText), this);
  versionLabel_->setObjectName("VersionLabel");
  statusBar()->addPermanentWidget(versionLabel_);
  resize(1000, 700);
}
