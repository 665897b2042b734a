/*
 * Checks how a browser command template becomes the line that opens a page. BrowserCommandLine
 * drops the %1 placeholder together with the character before it, then appends one blank and the
 * URL at the end. DesktopExecAsCommand turns desktop-entry field codes into that placeholder, so
 * the two can be chained.
 */
#include <gtest/gtest.h>

#include "app/WebPage.h"

namespace {

TEST(BrowserCommandLine, PlaceholderGoesWithTheCharacterBeforeIt) {
  struct Case {
    const char* command;
    const char* expected;
  };
  // The URL always goes last. With the placeholder in the middle it moves to the end, and with no
  // placeholder it is simply appended.
  const Case cases[] = {
      // The quoted placeholder and the blank before it go; one blank comes back.
      {"\"C:\\Program Files\\b.exe\" \"%1\"", "\"C:\\Program Files\\b.exe\" http://x/p.html"},
      {"b.exe -nohome \"%1\"", "b.exe -nohome http://x/p.html"},
      {"b.exe %1", "b.exe http://x/p.html"},
      {"b.exe -url %1 -new", "b.exe -url -new http://x/p.html"},
      {"b.exe", "b.exe http://x/p.html"},
      {"%1", " http://x/p.html"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(app::BrowserCommandLine(c.command, "http://x/p.html"), c.expected) << c.command;
  }
}

TEST(DesktopExecAsCommand, UrlAndFileCodesBecomeThePlaceholder) {
  EXPECT_EQ(app::DesktopExecAsCommand("firefox-esr %u"), "firefox-esr %1");
  EXPECT_EQ(app::DesktopExecAsCommand("chromium %U"), "chromium %1");
  // %i and %c are dropped with nothing in their place, which leaves their blanks; %f becomes the
  // placeholder.
  EXPECT_EQ(app::DesktopExecAsCommand("b --icon %i --name %c %f"), "b --icon  --name  %1");
  // %% becomes a single %.
  EXPECT_EQ(app::DesktopExecAsCommand("b 100%% %u"), "b 100% %1");
  EXPECT_EQ(app::BrowserCommandLine(app::DesktopExecAsCommand("firefox-esr %u"), "http://x"),
            "firefox-esr http://x");
}

}  // namespace
