#pragma once
#include <QString>

// Opens a web page in the user's browser: first through the desktop's "open",
// then by starting the default browser's command line with the address in
// place of its placeholder. Returns whether either way worked.
bool OpenWebPage(const QString& url);
