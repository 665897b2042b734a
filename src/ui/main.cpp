#include <QApplication>
#include <QTimer>

#include "AppContext.h"
#include "MainWindow.h"
#include "QtFeedback.h"
#include "app/AppInfo.h"
#include "app/AppPaths.h"
#include "app/ErrorLog.h"
#include "jvlink/OpenJvLink.h"
#include "jvlink/PresenceCheck.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const app::AppPaths paths = app::AppPaths::ForExecutable();

  // Without a JV-Link there is nothing to show: explain and end.
  QtFeedback feedback;
  const auto source = jvlink::CheckJvLinkPresent(paths.directory(), feedback);
  if (!source) return 1;

  QApplication::setApplicationName(QString::fromUtf8(app::kTitle));
  QApplication::setApplicationDisplayName(QString::fromUtf8(app::kTitle));

  app::SystemClock clock;
  // COM failures and a bridge that died are written to the error log, where
  // the acquisitions' own errors go.
  app::ErrorLog problemLog(paths, clock);
  jvlink::OpenedJvLink opened = jvlink::OpenJvLink(
      *source, paths.directory(), clock,
      [&problemLog](const std::string& problem) { problemLog.AppendErrorLog(problem); });
  if (!opened.jvLink) {
    feedback.Beep();
    feedback.Inform(std::string(jvlink::kJvLinkMissingMessage) + "\n" + opened.error);
    return 1;
  }
  AppContext context{paths, clock, *opened.jvLink, feedback};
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
