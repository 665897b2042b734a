#include <QApplication>
#include <QTimer>

#include "AppContext.h"
#include "MainWindow.h"
#include "QtFeedback.h"
#include "app/AppInfo.h"
#include "app/AppPaths.h"
#include "jvlink/PresenceCheck.h"
#include "jvlink/StoredJvLink.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const app::AppPaths paths = app::AppPaths::ForExecutable();

  // Without a JV-Link service there is nothing to show: explain and end.
  QtFeedback feedback;
  const auto service = jvlink::CheckJvLinkPresent(paths.directory(), feedback);
  if (!service) return 1;

  QApplication::setApplicationName(QString::fromUtf8(app::kTitle));
  QApplication::setApplicationDisplayName(QString::fromUtf8(app::kTitle));

  app::SystemClock clock;
  jvlink::StoredJvLink jvLink(*service, clock);
  AppContext context{paths, clock, jvLink, feedback};
  TMainForm mainForm(context);
  feedback.SetParent(&mainForm);
  mainForm.show();

  // Debugging aid: PALISANDRO_SCREENSHOT=file.png saves the window and quits.
  const QString screenshot = qEnvironmentVariable("PALISANDRO_SCREENSHOT");
  if (!screenshot.isEmpty()) {
    QTimer::singleShot(1500, &mainForm, [&mainForm, screenshot] {
      mainForm.grab().save(screenshot);
      QApplication::quit();
    });
  }
  return application.exec();
}
