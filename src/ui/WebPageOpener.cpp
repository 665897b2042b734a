/*
 * Opens a URL with QDesktopServices first and, if that fails, starts the default browser directly.
 * On Windows the browser's command line is the registry's http open command. Elsewhere it is the
 * Exec line of the desktop entry that xdg-settings names. Either command line goes through
 * BrowserCommandLine and is started detached.
 */
#include "WebPageOpener.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

#include "app/WebPage.h"

namespace {

#ifdef Q_OS_WIN
// The registered browser's command line, "…\\browser.exe" -- "%1", or empty.
QString DefaultBrowserExec() {
  const QSettings command("HKEY_CLASSES_ROOT\\http\\shell\\open\\command",
                          QSettings::NativeFormat);
  // "." reads the key's unnamed default value.
  return command.value(".").toString();
}
#else
// The Exec line of the default browser's desktop entry, or empty.
QString DefaultBrowserExec() {
  QProcess query;
  query.start("xdg-settings", {"get", "default-web-browser"});
  // Gives up after 3 seconds or on a nonzero exit, returning empty.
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
    // Each group header resets the flag, so an Exec= line under an action group is ignored.
    if (line.startsWith('[')) inMainGroup = line == "[Desktop Entry]";
    if (inMainGroup && line.startsWith("Exec=")) return line.mid(5);
  }
  return {};
}
#endif

}  // namespace

bool OpenWebPage(const QString& url) {
  if (QDesktopServices::openUrl(QUrl(url))) return true;
  const QString exec = DefaultBrowserExec();
  if (exec.isEmpty()) return false;
#ifdef Q_OS_WIN
  const std::string registered = exec.toStdString();  // already written with %1
#else
  const std::string registered = app::DesktopExecAsCommand(exec.toStdString());
#endif
  const std::string command = app::BrowserCommandLine(registered, url.toStdString());
  QStringList arguments = QProcess::splitCommand(QString::fromStdString(command));
  if (arguments.isEmpty()) return false;
  // The first word of the split command is the program; the rest are its arguments.
  const QString program = arguments.takeFirst();
  return QProcess::startDetached(program, arguments);
}
