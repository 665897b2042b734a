#include <QApplication>

#include "MainWindow.h"
#include "QtFeedback.h"
#include "app/AppInfo.h"
#include "app/AppPaths.h"
#include "jvlink/PresenceCheck.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const app::AppPaths paths = app::AppPaths::ForExecutable();

  // Without a JV-Link service there is nothing to show: explain and end.
  QtFeedback startupFeedback;
  const auto service = jvlink::CheckJvLinkPresent(paths.directory(), startupFeedback);
  if (!service) return 1;

  QApplication::setApplicationName(QString::fromUtf8(app::kTitle));
  QApplication::setApplicationDisplayName(QString::fromUtf8(app::kTitle));
  TMainForm mainForm;
  mainForm.show();
  return application.exec();
}
