#include <QApplication>

#include "MainWindow.h"
#include "app/AppInfo.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(app::kTitle));
  TMainForm mainForm;
  mainForm.show();
  return application.exec();
}
