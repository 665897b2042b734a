/*
 * Tests JVRTOpen and JVRead over files stored as realtime/<dataspec>/<key>.jvd in the Harness
 * folder. Records come back in file order, unknown dataspecs and malformed keys are refused, and
 * damaged files are still split into records. On days listed in service.conf, records are withheld
 * until the clock reaches their announced or release time. The Harness writes the files, sets the
 * clock and collects reads as strings for the cases to compare.
 */
#include <gtest/gtest.h>

#include "StoredJvLinkFixture.h"

namespace {

using jvtest::Harness;
using jvtest::OddsRecord;
using jvtest::Record;
namespace fs = std::filesystem;
using namespace std::string_literals;

// Sixteen digits that begin with the day 20261212; 0B41 and 0B42 take keys of this form, and the
// day dataspecs take the first eight digits.
constexpr const char* kRace = "2026121205050101";

TEST(StoredJvLinkRealtime, ServesTheRecordsOfTheKeyInOrderWithoutFileSwitches) {
  Harness h;
  const std::string o1First = OddsRecord("O1", kRace, "12120900");
  const std::string o1Second = OddsRecord("O1", kRace, "12120910");
  h.folder.Write(std::string("realtime/0B41/") + kRace + ".jvd", o1First + o1Second);
  h.folder.Write(std::string("realtime/0B42/") + kRace + ".jvd",
                 OddsRecord("O2", kRace, "12120900"));
  h.folder.Write("realtime/0B12/20261212.jvd",
                 Record("RA1", 1272) + Record("SE1", 555) + Record("HR1", 719));
  h.folder.Write("realtime/0B13/20261212.jvd", Record("DM1", 303));
  h.folder.Write("realtime/0B17/20261212.jvd", Record("TM1", 141));
  h.folder.Write("realtime/0B51/20261212.jvd", Record("WF1", 7215));
  auto& link = h.Start();

  ASSERT_EQ(link.JVRTOpen("0B41", kRace), 0);
  std::string buff, filename;
  int size = 60000;
  // 962 is the length of one O1 OddsRecord. JVRead returns it and also stores it in size, and
  // filename holds the file name without its folder.
  ASSERT_EQ(link.JVRead(buff, size, filename), 962);
  EXPECT_EQ(buff, o1First);
  EXPECT_EQ(size, 962);
  EXPECT_EQ(filename, std::string(kRace) + ".jvd");
  ASSERT_EQ(link.JVRead(buff, size, filename), 962);
  EXPECT_EQ(buff, o1Second);
  // Past the last record each read gives 0 again, and no -1 file-switch code appears between the
  // records or after them.
  EXPECT_EQ(h.Reads(2), (std::vector<std::string>{"0", "0"}));
  EXPECT_EQ(link.JVStatus(), -203);  // nothing is downloaded for a real-time stream
  EXPECT_EQ(link.JVCancel(), 0);
  EXPECT_EQ(link.JVClose(), 0);

  const std::pair<const char*, std::vector<std::string>> requests[] = {
      {"0B42", {"O21" + std::string("20261212") + kRace + "12120900", "0"}},
      {"0B12", {"RA1", "SE1", "HR1", "0"}},
      {"0B13", {"DM1", "0"}},
      {"0B17", {"TM1", "0"}},
      {"0B51", {"WF1", "0"}},
  };
  // Each day dataspec reads its day file, giving several records of one file in stored order and
  // then 0; only 0B42 opens with the race key.
  for (const auto& [dataspec, expected] : requests) {
    SCOPED_TRACE(dataspec);
    ASSERT_EQ(link.JVRTOpen(dataspec, dataspec == std::string("0B42") ? kRace : "20261212"), 0);
    EXPECT_EQ(h.Reads(static_cast<int>(expected.size())), expected);
    EXPECT_EQ(link.JVClose(), 0);
  }
}

// Dataspecs must match exactly, case included, else -111. Keys must have the length their dataspec
// needs (16 or 8), be all digits, form a real date (month 13 and 30 February fail) and hold no
// path characters, else -114. A well-formed key with no stored file gives -1.
TEST(StoredJvLinkRealtime, RefusesUnknownDataspecsAndMalformedKeys) {
  Harness h;
  h.folder.Write("realtime/0B41/2026121205050101.jvd", OddsRecord("O1", kRace, "12120900"));
  auto& link = h.Start();
  struct Case {
    std::string dataspec;
    std::string key;
    int result;
  };
  const Case cases[] = {
      {"0B40", kRace, -111},
      {"0b41", kRace, -111},
      {"RACE", kRace, -111},
      {"", kRace, -111},
      {"0B41", "", -114},
      {"0B41", "202612120505010", -114},
      {"0B41", "20261212050501011", -114},
      {"0B41", "2026121205O50101", -114},
      {"0B41", "2026133105050101", -114},
      {"0B41", "../0B41/20261212", -114},
      {"0B42", "20261212", -114},
      {"0B12", kRace, -114},
      {"0B12", "2026121", -114},
      {"0B13", "20260230", -114},
      {"0B51", "2026121a", -114},
      // Well-formed keys with nothing stored.
      {"0B42", kRace, -1},
      {"0B41", "2026121205050102", -1},
      {"0B17", "20261213", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dataspec + " " + c.key);
    EXPECT_EQ(link.JVRTOpen(c.dataspec, c.key), c.result);
    EXPECT_EQ(h.Read(), "-203");  // nothing was opened
    // Close still returns 0 after a refused open, so each case starts without a stream.
    EXPECT_EQ(link.JVClose(), 0);
  }
}

TEST(StoredJvLinkRealtime, EmptyUnreadableAndCorruptFiles) {
  Harness h;
  h.folder.Write("realtime/0B13/20261212.jvd", "");
  fs::create_directories(h.folder.path() / "realtime/0B17/20261212.jvd");  // not a file
  // The s suffix keeps the embedded NUL, where a plain literal would end the string. The bare \n,
  // the lone 0x82 byte and the unterminated tail each become a record closed with \r\n.
  h.folder.Write("realtime/0B51/20261212.jvd", "WF\0short\n\x82\r\nno-end"s);
  auto& link = h.Start();
  EXPECT_EQ(link.JVRTOpen("0B13", "20261212"), -1);
  EXPECT_EQ(link.JVRTOpen("0B17", "20261212"), -401);
  EXPECT_EQ(h.Read(), "-203");
  ASSERT_EQ(link.JVRTOpen("0B51", "20261212"), 0);
  // Starts at 1 so that the 0 afterwards shows ReadRecords stored the final code.
  int end = 1;
  EXPECT_EQ(h.ReadRecords(&end), (std::vector<std::string>{"WF\0short\r\n"s,
                                                           "\x82\r\n", "no-end\r\n"}));
  EXPECT_EQ(end, 0);
}

// A race day being run: only what has been announced by the clock's now.
TEST(StoredJvLinkLive, WithholdsOddsAnnouncedAfterNow) {
  Harness h;
  // Both live_day lines count. On a live day an odds record is served once now has reached its
  // announced minute: 10:05:30 takes the 1005 record, and 10:04:59 does not. When nothing
  // qualifies, JVRTOpen gives -1, as for a missing file.
  h.folder.Write("service.conf", "live_day = 20261212\nlive_day = 20270105\n");
  const auto o1 = [](const char* key, const char* at) { return OddsRecord("O1", key, at); };
  h.folder.Write(std::string("realtime/0B41/") + kRace + ".jvd",
                 o1(kRace, "12111600") + o1(kRace, "12120900") + o1(kRace, "12121005") +
                     o1(kRace, "12121130"));
  // The same series for a day that is not live.
  h.folder.Write("realtime/0B41/2026121305050201.jvd",
                 o1("2026121305050201", "12121600") + o1("2026121305050201", "12131130"));
  // Advance sale on 31 December for a race on 5 January.
  h.folder.Write("realtime/0B41/2027010506010101.jvd",
                 o1("2027010506010101", "12311500") + o1("2027010506010101", "01050900") +
                     o1("2027010506010101", "01051000"));
  auto& link = h.Start();

  struct Case {
    app::DateTime now;
    std::string key;
    int result;
    size_t records;
  };
  // 20261213 is not listed, so its 1131 record is served on the 11th. The 1231 record counts as
  // earlier than 5 January, giving two records at 09:30, yet at 14:00 on 31 December its 15:00
  // time is still ahead.
  const Case cases[] = {
      {{2026, 12, 12, 10, 5, 30}, kRace, 0, 3},  // 10:05 announced within its minute
      {{2026, 12, 12, 10, 4, 59}, kRace, 0, 2},
      {{2026, 12, 12, 8, 0, 0}, kRace, 0, 1},    // only the advance sale
      {{2026, 12, 12, 23, 0, 0}, kRace, 0, 4},
      {{2026, 12, 11, 15, 0, 0}, kRace, -1, 0},  // nothing announced yet
      {{2026, 12, 11, 15, 0, 0}, "2026121305050201", 0, 2},  // not live: served whole
      {{2027, 1, 5, 9, 30, 0}, "2027010506010101", 0, 2},
      {{2026, 12, 31, 14, 0, 0}, "2027010506010101", -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(app::FormatDateTime(c.now) + " " + c.key);
    h.clock.Set(c.now);
    ASSERT_EQ(link.JVRTOpen("0B41", c.key), c.result);
    EXPECT_EQ(h.ReadRecords().size(), c.records);
    EXPECT_EQ(link.JVClose(), 0);
  }
}

TEST(StoredJvLinkLive, WithholdsDayRecordsUntilTheirRelease) {
  Harness h;
  // Each .release line gives the release time of the record at the same position; the trailing
  // blank on the second line is accepted.
  h.folder.Write("service.conf", "live_day = 20261212\n");
  h.folder.Write("realtime/0B12/20261212.jvd",
                 Record("RA1", 1272) + Record("SE1", 555) + Record("HR1", 719) +
                     Record("HR2", 719));
  // The last record has no release line: it is served.
  h.folder.Write("realtime/0B12/20261212.release",
                 "20261212090000\r\n20261212100000 \r\n20261212160000\r\n");
  h.folder.Write("realtime/0B13/20261212.jvd", Record("DM1", 303));  // no .release at all
  auto& link = h.Start();

  h.clock.Set({2026, 12, 12, 10, 0, 0});
  ASSERT_EQ(link.JVRTOpen("0B12", "20261212"), 0);
  // At 10:00 the 10:00:00 release is due, so SE1 is served. HR1 (16:00) is held back, while HR2
  // after it, which has no line, is still served.
  EXPECT_EQ(h.Reads(4), (std::vector<std::string>{"RA1", "SE1", "HR2", "0"}));
  EXPECT_EQ(link.JVClose(), 0);
  ASSERT_EQ(link.JVRTOpen("0B13", "20261212"), 0);
  EXPECT_EQ(h.Reads(2), (std::vector<std::string>{"DM1", "0"}));
  EXPECT_EQ(link.JVClose(), 0);

  h.clock.Set({2026, 12, 12, 16, 0, 0});
  ASSERT_EQ(link.JVRTOpen("0B12", "20261212"), 0);
  EXPECT_EQ(h.Reads(5), (std::vector<std::string>{"RA1", "SE1", "HR1", "HR2", "0"}));
}

}  // namespace
