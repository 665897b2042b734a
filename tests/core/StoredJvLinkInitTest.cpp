/*
 * Tests that JVInit accepts a software id only within its length and blank rules, and that the
 * other calls answer -201 until an init has succeeded. Start(false) leaves the init to the test,
 * while plain Start() gives a link on which calls already succeed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "StoredJvLinkFixture.h"

namespace {

using jvtest::Harness;

TEST(StoredJvLinkInit, ChecksTheSoftwareId) {
  // Each あ is three bytes in this UTF-8 source but two in CP932, so 32 of them make 64 bytes, one
  // more than the 63 that the next cases accept.
  const std::string fullWidth32 = [] {
    std::string text;
    for (int i = 0; i < 32; ++i) text += "あ";
    return text;
  }();
  struct Case {
    std::string id;
    int expected;
  };
  const Case cases[] = {
      {"", -101},
      {std::string(63, 'A'), 0},
      {std::string(64, 'A'), -102},
      // Bytes of the CP932 form count: 32 full-width characters are 64 bytes.
      {fullWidth32, -102},
      {fullWidth32.substr(3) + "A", 0},  // 31 full-width + 1 = 63 bytes (93 in UTF-8)
      {" SA000001", -103},
      {"\u3000SA000001", -103},
      {"SA000001 ", 0},
      {jvtest::kSoftwareId, 0},
  };
  // A fresh Harness for each case, so an earlier successful init cannot hide a later refusal.
  for (const auto& c : cases) {
    Harness h;
    auto& link = h.Start(false);
    EXPECT_EQ(link.JVInit(c.id), c.expected) << "[" << c.id << "]";
  }
}

TEST(StoredJvLinkInit, EveryOtherOperationNeedsASuccessfulInit) {
  Harness h;
  h.folder.Write("realtime/0B41/2026121205050101.jvd",
                 jvtest::OddsRecord("O1", "2026121205050101", "12120900"));
  auto& link = h.Start(false);
  ASSERT_EQ(link.JVInit(""), -101);  // a failed init leaves the service uninitialised

  // Sentinels: the checks after the loop show that JVOpen clears readcount, downloadcount and last
  // even when it refuses with -201.
  int readcount = -5, downloadcount = -5;
  std::string last = "x", buff, filename;
  int size = 100000;
  const std::pair<const char*, std::function<int()>> operations[] = {
      {"JVSetUIProperties", [&] { return link.JVSetUIProperties(); }},
      {"JVOpen", [&] { return link.JVOpen("RACE", "20260101000000", 1, readcount, downloadcount,
                                          last); }},
      {"JVStatus", [&] { return link.JVStatus(); }},
      {"JVRead", [&] { return link.JVRead(buff, size, filename); }},
      {"JVRTOpen", [&] { return link.JVRTOpen("0B41", "2026121205050101"); }},
      {"JVCancel", [&] { return link.JVCancel(); }},
      {"JVClose", [&] { return link.JVClose(); }},
  };
  for (const auto& [name, call] : operations) EXPECT_EQ(call(), -201) << name;
  EXPECT_EQ(readcount, 0);
  EXPECT_EQ(downloadcount, 0);
  EXPECT_EQ(last, "");

  // The same request now succeeds, so the -201 came from the missing init and not from the stored
  // data.
  ASSERT_EQ(link.JVInit(jvtest::kSoftwareId), 0);
  EXPECT_EQ(link.JVRTOpen("0B41", "2026121205050101"), 0);
}

TEST(StoredJvLinkInit, OperationsWithoutAStream) {
  Harness h;
  auto& link = h.Start();
  EXPECT_EQ(link.JVSetUIProperties(), 0);
  EXPECT_EQ(link.JVStatus(), -203);
  EXPECT_EQ(h.Read(), "-203");
  EXPECT_EQ(link.JVCancel(), 0);
  EXPECT_EQ(link.JVClose(), 0);
  EXPECT_EQ(link.JVClose(), 0);
}

}  // namespace
