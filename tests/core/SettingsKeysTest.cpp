/*
 * Checks the settings key constants against kTable, a hand-written list of section, key, type and
 * default. Each key from AllKeys is read through Describe and must match the table entry at the
 * same position. This must hold for an empty file, for a file with broken headers and for a file
 * with unparseable values, so each reader falls back to its default. A second test writes through
 * one constant and reads the same stored entry through another constant of a different type. It
 * also checks the exact bytes written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppTestFolder.h"
#include "app/SettingsKeys.h"

namespace {

namespace settings = app::settings;
using apptest::ReadBytes;
using apptest::WriteBytes;

// The defaulted equality compares all four strings, so a vector comparison checks both the content
// and the order of the keys.
struct Expected {
  std::string section, key, type, defaultText;
  bool operator==(const Expected&) const = default;
};

// Every key with its type and default, written out independently of the
// constants so that a mistyped name or default shows up here.
const std::vector<Expected> kTable = {
    {"locate", "top", "int", "10"},
    {"locate", "left", "int", "10"},
    {"locate", "width", "int", "1000"},
    {"locate", "height", "int", "700"},
    {"MaeUri", "Ignore", "bool", "0"},
    {"Time", "First", "int", "930"},
    {"Time", "First", "text", "0930"},
    {"Time", "IgnoFirstTime", "bool", "1"},
    {"Time", "Second", "text", "1230"},
    {"Time", "Third", "int", "10"},
    {"Time", "NotUse", "bool", "0"},
    {"Time", "AutoOzGet", "text", "30"},
    {"Time", "AutoRdataGet", "int", "15"},
    {"Time", "AutoRdataGet", "int", "10"},
    {"JvDataGet", "LastTime", "text", ""},
    {"Graph", "Ymax1", "int", "500"},
    {"Graph", "LogAxisY1", "int", "1"},
    {"Graph", "Ymax2", "int", "50"},
    {"Graph", "LogAxisY2", "int", "0"},
    {"Graph", "LogAxisY3", "int", "0"},
    {"Graph", "LogAxisY4", "int", "0"},
    {"Graph", "Ymax4", "int", "50"},
    {"GridFold", "kenshu", "int", "0"},
    {"BakenshuHikaku", "SaHi", "int", "0"},
    {"Matrix", "Nin", "int", "0"},
    {"Matrix", "OzOrNin", "int", "0"},
    {"StdDev", "kind", "int", "0"},
    {"Danso", "BorderRatio", "text", "1.5"},
    {"Danso", "BorderRatioF1", "text", "1.5"},
    {"Danso", "BorderRatioF2", "text", "1.5"},
    {"Danso", "BorderRatioUR", "text", "1.5"},
    {"CSVTime", "tokutei", "text", "0930"},
    {"CSVTime", "b4hasso", "int", "10"},
    {"CSVTime", "property", "int", "0"},
    {"CSVTime", "OzOrNin", "int", "0"},
};

// The constant's name, type and the value it reads from the given file.
Expected Describe(const settings::AnyKey& any, const app::IniFile& ini) {
  // Brings every AnyKey alternative into the same four-string shape: integers through to_string,
  // bools as "1" or "0", text as read.
  struct Visitor {
    const app::IniFile& ini;
    Expected operator()(const settings::IntKey& k) const {
      return {std::string(k.section), std::string(k.key), "int",
              std::to_string(settings::Read(ini, k))};
    }
    Expected operator()(const settings::BoolKey& k) const {
      return {std::string(k.section), std::string(k.key), "bool",
              settings::Read(ini, k) ? "1" : "0"};
    }
    Expected operator()(const settings::TextKey& k) const {
      return {std::string(k.section), std::string(k.key), "text", settings::Read(ini, k)};
    }
  };
  // std::visit calls the overload for whichever alternative the key holds.
  return std::visit(Visitor{ini}, any);
}

TEST(SettingsKeys, EveryKeyReadsItsDefaultFromAnEmptyOrGarbageFile) {
  apptest::ScratchFolder folder;
  const auto path = folder.path() / "Vantelscope2.ini";
  const app::IniFile ini(path);
  // Three inputs must all give the defaults. In the second file, top=1 sits under [Other], not
  // under the unclosed [locate header, so top stays 10. In the third file, Ymax1=abc stays 500,
  // top=1.5 stays 10 and width=99999999999 stays 1000.
  const std::string files[] = {
      "",
      "garbage\r\n[locate\r\n=5\r\n[Other]\r\ntop=1\r\n",
      "[Graph]\r\nYmax1=abc\r\nLogAxisY1=\r\n[locate]\r\ntop=1.5\r\nwidth=99999999999\r\n",
  };
  for (const std::string& content : files) {
    // The same IniFile object is kept while its file is rewritten, so each round expects the reads
    // to see the new content.
    WriteBytes(path, content);
    std::vector<Expected> read;
    for (const settings::AnyKey& key : settings::AllKeys()) read.push_back(Describe(key, ini));
    EXPECT_EQ(read, kTable) << content;
  }
}

TEST(SettingsKeys, KeysReadTwoWaysAgreeOnStoredValues) {
  apptest::ScratchFolder folder;
  app::IniFile ini(folder.path() / "Vantelscope2.ini");

  // The dialogs store First as four-digit text; the integer reader sees the same time.
  ASSERT_TRUE(settings::Write(ini, settings::kTimeFirstText, "0805").ok());
  EXPECT_EQ(settings::Read(ini, settings::kTimeFirst), 805);
  EXPECT_EQ(settings::Read(ini, settings::kTimeFirstText), "0805");

  // The dialog and day-load constants both name Time/AutoRdataGet, so a value written through one
  // is read back through the other.
  ASSERT_TRUE(settings::Write(ini, settings::kTimeAutoRdataGetDialog, 7).ok());
  EXPECT_EQ(settings::Read(ini, settings::kTimeAutoRdataGetDayLoad), 7);

  ASSERT_TRUE(settings::Write(ini, settings::kStdDevKind, 1).ok());
  ASSERT_TRUE(settings::Write(ini, settings::kMaeUriIgnore, true).ok());
  ASSERT_TRUE(settings::Write(ini, settings::kDansoBorderRatioUR, "2.0").ok());
  // Sections appear in the order they were first written, with a blank line between them, and
  // every line ends in CR LF. The AutoRdataGet entry joins the existing [Time] section instead of
  // opening a second one.
  EXPECT_EQ(ReadBytes(ini.path()),
            "[Time]\r\nFirst=0805\r\nAutoRdataGet=7\r\n\r\n[StdDev]\r\nkind=1\r\n\r\n"
            "[MaeUri]\r\nIgnore=1\r\n\r\n[Danso]\r\nBorderRatioUR=2.0\r\n");
  EXPECT_TRUE(settings::Read(ini, settings::kMaeUriIgnore));
}

}  // namespace
