#pragma once
// Opening a web page when the desktop's own "open" fails: start the
// registered browser command with the address in place of its placeholder.
#include <string>
#include <string_view>

namespace app {

// The registered browser command with its placeholder removed and the url
// appended. A quoted placeholder "%1" goes with the character in front of
// it (five characters in all); otherwise a bare %1 with the character in
// front of it (three). Then a blank and the url are appended:
//   "\"C:\\b.exe\" \"%1\"" with "http://x" gives "\"C:\\b.exe\" http://x".
std::string BrowserCommandLine(std::string command, std::string_view url);

// The Exec line of a desktop entry ("firefox %u") written with the %1
// placeholder the rewriting above expects; the other field codes (%i, %c,
// %k …) are dropped, as the desktop entry rules say for a launcher that
// does not supply them.
std::string DesktopExecAsCommand(std::string_view exec);

}  // namespace app
