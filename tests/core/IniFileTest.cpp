/*
 * Tests app::IniFile against a scratch settings file held in CP932. Each test writes raw bytes
 * with WriteBytes or Store, then reads values back through ReadString, ReadInteger and ReadBool,
 * or writes through the Write methods and compares the file's exact bytes. Reads go back to the
 * file every time, so one instance sees content stored after it was made, and a second instance
 * sees what the first one wrote. Writes must change only the line they touch, and must leave the
 * file as it was when they are refused or fail.
 */
#include <gtest/gtest.h>

#include <climits>

#include "AppTestFolder.h"
#include "app/IniFile.h"
#include "keiba/Cp932.h"

namespace {

using apptest::ReadBytes;
using apptest::WriteBytes;

// Each test gets its own scratch folder. File() names the settings file inside it, and that file
// need not exist yet.
class IniFileTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder_.path() / "Vantelscope2.ini"; }
  // Writes UTF-8 text to the file as CP932.
  void Store(std::string_view utf8) { WriteBytes(File(), cp932::FromUtf8(utf8)); }

  apptest::ScratchFolder folder_;
};

// Each case is stored as the only key of section s and read both as text and as an integer; the
// defaults DEF and -7 show where a read falls back. The cases show the rules: blanks around a
// value are trimmed, and one matching pair of ASCII quotes or half-width corner brackets is
// removed, while an unmatched opener stays. Integers take an optional sign and decimal digits
// only, within int range, with leading zeros allowed.
TEST_F(IniFileTest, ValueRules) {
  struct Case {
    std::string stored;  // text after "v="
    std::string text;    // ReadString with default "DEF"
    int number;          // ReadInteger with default -7
  };
  const Case cases[] = {
      {"abc", "abc", -7},
      {"  abc \t", "abc", -7},
      {"\"1.5\"", "1.5", -7},
      {"｢1.5｣", "1.5", -7},
      {"\"\"", "", -7},
      {"｢｣", "", -7},
      {"\"\"\"\"", "\"\"", -7},
      {"\" a \"", " a ", -7},
      {"\"", "\"", -7},
      {"\"abc", "\"abc", -7},
      {"｢abc\"", "｢abc\"", -7},
      // ぅ ends in the byte of ｣: not a closing bracket.
      {"｢ぅ", "｢ぅ", -7},
      {"｢あぅ", "｢あぅ", -7},
      {"｢東京｣", "東京", -7},
      {"", "", -7},
      {"12", "12", 12},
      {" -34 ", "-34", -34},
      {"+5", "+5", 5},
      {"0930", "0930", 930},
      {"\"42\"", "42", 42},
      {"12abc", "12abc", -7},
      {"1.5", "1.5", -7},
      {"1 2", "1 2", -7},
      {"+-5", "+-5", -7},
      {"-", "-", -7},
      {"0x1F", "0x1F", -7},
      {"2147483647", "2147483647", INT_MAX},
      {"-2147483648", "-2147483648", INT_MIN},
      {"2147483648", "2147483648", -7},
      {"99999999999999999999", "99999999999999999999", -7},
  };
  const app::IniFile ini(File());
  for (const Case& c : cases) {
    // CRLF line ends match what the class itself writes.
    Store("[s]\r\nv=" + c.stored + "\r\n");
    EXPECT_EQ(ini.ReadString("s", "v", "DEF"), c.text) << c.stored;
    EXPECT_EQ(ini.ReadInteger("s", "v", -7), c.number) << c.stored;
  }
}

// ReadBool reads the value as an integer, so any nonzero number is true. Text that is not an
// integer, including an empty value, gives the default.
TEST_F(IniFileTest, BooleansAreIntegersWrittenAsOneOrZero) {
  struct Case {
    std::string stored;
    bool whenDefaultFalse, whenDefaultTrue;
  };
  const Case cases[] = {
      {"0", false, false}, {"1", true, true},     {"-1", true, true},
      {"2", true, true},   {"true", false, true}, {"", false, true},
  };
  app::IniFile ini(File());
  for (const Case& c : cases) {
    Store("[s]\r\nb=" + c.stored + "\r\n");
    EXPECT_EQ(ini.ReadBool("s", "b", false), c.whenDefaultFalse) << c.stored;
    EXPECT_EQ(ini.ReadBool("s", "b", true), c.whenDefaultTrue) << c.stored;
  }
  // b replaces its existing line, and c, being new, is appended to section s.
  ASSERT_TRUE(ini.WriteBool("s", "b", true).ok());
  ASSERT_TRUE(ini.WriteBool("s", "c", false).ok());
  EXPECT_EQ(ReadBytes(File()), "[s]\r\nb=1\r\nc=0\r\n");
}

// At first the file does not exist, so every read falls back to its default; ReadString without a
// default gives an empty string.
TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault) {
  const app::IniFile ini(File());
  EXPECT_EQ(ini.ReadInteger("locate", "top", 10), 10);
  EXPECT_EQ(ini.ReadString("Danso", "BorderRatio", "1.5"), "1.5");
  EXPECT_EQ(ini.ReadString("Danso", "BorderRatio"), "");

  Store("[locate]\r\nleft=3\r\n[Other]\r\ntop=5\r\n");
  EXPECT_EQ(ini.ReadInteger("locate", "top", 10), 10);  // only in another section
  EXPECT_EQ(ini.ReadInteger("Time", "Third", 10), 10);
  EXPECT_EQ(ini.ReadInteger("locate", "left", 10), 3);
}

// Section and key names are compared after trimming blanks and without regard to case, and the
// value 0800 reads as 800.
TEST_F(IniFileTest, NamesMatchWithoutCaseAndBlanks) {
  Store("[ TIME ]\r\n  first = 0800 \r\nIGNOFIRSTTIME=0\r\n");
  app::IniFile ini(File());
  EXPECT_EQ(ini.ReadInteger("Time", "First", 930), 800);
  EXPECT_FALSE(ini.ReadBool("time", "IgnoFirstTime", true));

  // The existing line is replaced, not duplicated under the caller's spelling.
  ASSERT_TRUE(ini.WriteString("Time", "First", "0905").ok());
  // The stored spelling of the key is kept, but the blanks around the key and the value are
  // dropped.
  EXPECT_EQ(ReadBytes(File()), "[ TIME ]\r\nfirst=0905\r\nIGNOFIRSTTIME=0\r\n");
}

TEST_F(IniFileTest, RewriteKeepsEverythingElseByteForByte) {
  // Comments, blanks, a line before any section, an unknown section, garbage
  // lines, an invalid CP932 byte pair and LF-only line ends in the middle.
  const std::string original =
      "; settings\r\n"
      "stray=1\r\n"
      "\r\n"
      "[locate]\r\n"
      "top=20\r\n"
      "  ; placement comment\r\n"
      "garbage line without equals\r\n"
      "=no name\r\n"
      "\x85\x40=\x85\x41\r\n"
      "\r\n"
      "[Unknown]\r\n"
      "Key=Value\n"
      "[broken\r\n"
      "\r\n";
  WriteBytes(File(), original);
  app::IniFile ini(File());

  // Only the changed line is rebuilt, and every other byte survives, except that the LF-only end
  // after Key=Value comes back as CRLF.
  ASSERT_TRUE(ini.WriteInteger("locate", "top", -5).ok());
  std::string expected = original;
  expected.replace(expected.find("top=20"), 6, "top=-5");
  expected.replace(expected.find("Key=Value\n"), 10, "Key=Value\r\n");
  EXPECT_EQ(ReadBytes(File()), expected);

  // A new key goes after the section's last non-blank line.
  ASSERT_TRUE(ini.WriteInteger("locate", "left", 7).ok());
  // The last non-blank line of locate is the invalid byte-pair line, so left=7 lands between it
  // and the blank line before [Unknown].
  expected.insert(expected.find("\r\n\r\n[Unknown]") + 2, "left=7\r\n");
  EXPECT_EQ(ReadBytes(File()), expected);

  // A new section goes at the end; "[broken" is not a header, so its key
  // belongs to [Unknown].
  ASSERT_TRUE(ini.WriteString("Time", "Second", "1230").ok());
  expected += "[Time]\r\nSecond=1230\r\n";
  EXPECT_EQ(ReadBytes(File()), expected);

  EXPECT_EQ(ini.ReadInteger("locate", "top", 0), -5);
  EXPECT_EQ(ini.ReadInteger("locate", "left", 0), 7);
  EXPECT_EQ(ini.ReadString("Unknown", "Key"), "Value");
  // stray=1 sits before any section header, so it belongs to no section and the read in locate
  // falls back.
  EXPECT_EQ(ini.ReadString("locate", "stray", "none"), "none");
}

// Reads and writes use only the first matching section and the first matching key in it. The
// second Ymax1 and the whole second [Graph] are never seen, which is why Ymax2 falls back to 50.
TEST_F(IniFileTest, FirstOfDuplicateSectionsAndKeysWins) {
  Store("[Graph]\r\nYmax1=100\r\nYmax1=200\r\n[Graph]\r\nYmax2=30\r\n");
  app::IniFile ini(File());
  EXPECT_EQ(ini.ReadInteger("Graph", "Ymax1", 500), 100);
  EXPECT_EQ(ini.ReadInteger("Graph", "Ymax2", 50), 50);
  ASSERT_TRUE(ini.WriteInteger("Graph", "Ymax1", 300).ok());
  EXPECT_EQ(ReadBytes(File()), "[Graph]\r\nYmax1=300\r\nYmax1=200\r\n[Graph]\r\nYmax2=30\r\n");
}

TEST_F(IniFileTest, JapaneseTextRoundTripsThroughCp932) {
  // 表 ends in the byte of '\', ゾ in the byte of ']'.
  const std::string value = "東京　ﾀﾞｰﾄ表";
  // Section and key names are converted to CP932 along with the value.
  app::IniFile writer(File());
  ASSERT_TRUE(writer.WriteString("ゾーン", "名前", value).ok());
  ASSERT_TRUE(writer.WriteString("ゾーン", "次", "x").ok());

  EXPECT_EQ(ReadBytes(File()), cp932::FromUtf8("[ゾーン]\r\n名前=" + value + "\r\n次=x\r\n"));
  // A second instance on the same file sees the value: nothing is cached.
  const app::IniFile reader(File());
  EXPECT_EQ(reader.ReadString("ゾーン", "名前"), value);
  EXPECT_EQ(reader.ReadString("ゾーン", "次"), "x");
}

// Each refused write returns InvalidArgument with a message and leaves the bytes unchanged. These
// are a value with a line break, a value with no CP932 form, a key that is empty, holds '=' or
// starts with a blank, and a section name holding ']'.
TEST_F(IniFileTest, RefusesWhatWouldNotReadBack) {
  Store("[s]\r\nv=1\r\n");
  const std::string before = ReadBytes(File());
  app::IniFile ini(File());
  struct Case {
    std::string section, key, value;
  };
  const Case cases[] = {
      {"s", "v", "two\r\nlines"},
      {"s", "v", "horse \xF0\x9F\x90\x8E"},  // no CP932 form
      {"s", "a=b", "1"},
      {"s", "", "1"},
      {"s", " v", "1"},
      {"a]b", "v", "1"},
  };
  for (const Case& c : cases) {
    const io::Status status = ini.WriteString(c.section, c.key, c.value);
    EXPECT_EQ(status.code(), io::Status::Code::InvalidArgument) << c.key << c.value;
    EXPECT_FALSE(status.message().empty());
  }
  EXPECT_EQ(ReadBytes(File()), before);
}

// BlockAtomicRewrite makes the replacement of the file fail. The status names the file, the old
// content stays on disk, and the next read still gives 20.
TEST_F(IniFileTest, FailedWriteSaysWhichFileAndKeepsTheOldOne) {
  Store("[locate]\r\ntop=20\r\n");
  const std::string before = ReadBytes(File());
  app::IniFile ini(File());
  apptest::BlockAtomicRewrite(File());
  const io::Status status = ini.WriteInteger("locate", "top", 30);
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find(File().string()), std::string::npos) << status.message();
  EXPECT_EQ(ReadBytes(File()), before);
  EXPECT_EQ(ini.ReadInteger("locate", "top", 10), 20);
}

TEST_F(IniFileTest, UnusablePathsReadDefaultsAndFailWrites) {
  // The settings "file" is a folder: reads give defaults, a write must not
  // replace it.
  std::filesystem::create_directory(File());
  app::IniFile folderIni(File());
  EXPECT_EQ(folderIni.ReadInteger("locate", "top", 10), 10);
  const io::Status overFolder = folderIni.WriteInteger("locate", "top", 1);
  EXPECT_FALSE(overFolder.ok());
  EXPECT_NE(overFolder.message().find(File().string()), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(File()));

  // The parent of the file is a regular file.
  const auto blocker = folder_.path() / "plain";
  WriteBytes(blocker, "x");
  // A path under a regular file can be neither opened nor created, so the read falls back, the
  // write fails and the blocker keeps its byte.
  app::IniFile orphan(blocker / "Vantelscope2.ini");
  EXPECT_EQ(orphan.ReadString("Danso", "BorderRatio", "1.5"), "1.5");
  EXPECT_FALSE(orphan.WriteString("Danso", "BorderRatio", "2.0").ok());
  EXPECT_EQ(ReadBytes(blocker), "x");
}

}  // namespace
