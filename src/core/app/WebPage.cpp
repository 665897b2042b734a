/*
 * Turns a browser command into a command line that ends with the url.
 */
#include "app/WebPage.h"

namespace app {

std::string BrowserCommandLine(std::string command, std::string_view url) {
  if (const size_t quoted = command.find("\"%1\""); quoted != std::string::npos) {
    const size_t from = quoted == 0 ? 0 : quoted - 1;
    command.erase(from, quoted == 0 ? 4 : 5);
  } else if (const size_t bare = command.find("%1"); bare != std::string::npos) {
    const size_t from = bare == 0 ? 0 : bare - 1;
    command.erase(from, bare == 0 ? 2 : 3);
  }
  command += ' ';
  command += url;
  return command;
}

std::string DesktopExecAsCommand(std::string_view exec) {
  std::string command;
  for (size_t i = 0; i < exec.size(); ++i) {
    // A lone '%' at the very end is kept as it is.
    if (exec[i] != '%' || i + 1 == exec.size()) {
      command += exec[i];
      continue;
    }
    const char code = exec[++i];
    if (code == '%') {
      command += '%';
    } else if (code == 'u' || code == 'U' || code == 'f' || code == 'F') {
      command += "%1";
    }
    // Other field codes stand for nothing here.
  }
  return command;
}

}  // namespace app
