#include "WebPageOpener.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

#include "app/WebPage.h"

namespace {

// The Exec line of the default browser's desktop entry, or empty.
QString DefaultBrowserExec() {
  QProcess query;
  query.start("xdg-settings", {"get", "default-web-browser"});
  if (!query.waitForFinished(3000) || query.exitCode() != 0) return {};
  const QString entry = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
  if (entry.isEmpty()) return {};
  const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry);
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QTextStream in(&file);
  bool inMainGroup = false;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.startsWith('[')) inMainGroup = line == "[Desktop Entry]";
    if (inMainGroup && line.startsWith("Exec=")) return line.mid(5);
  }
  return {};
}

}  // namespace

bool OpenWebPage(const QString& url) {
  if (QDesktopServices::openUrl(QUrl(url))) return true;
  const QString exec = DefaultBrowserExec();
  if (exec.isEmpty()) return false;
  const std::string command = app::BrowserCommandLine(
      app::DesktopExecAsCommand(exec.toStdString()), url.toStdString());
  QStringList arguments = QProcess::splitCommand(QString::fromStdString(command));
  if (arguments.isEmpty()) return false;
  const QString program = arguments.takeFirst();
  return QProcess::startDetached(program, arguments);
}
