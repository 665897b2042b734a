// The read loop runs hundreds of thousands of times in a long acquisition:
// every BSTR and VARIANT of a call must be freed, on the COM side and in the
// stand-in alike.
#include <gtest/gtest.h>
#include <windows.h>
// psapi.h needs the types of windows.h.
#include <psapi.h>

#include "ComTestSupport.h"

namespace {

// The process's committed private memory (PrivateUsage on Windows; Wine
// fills only PagefileUsage, the same figure).
SIZE_T PrivateBytes() {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  K32GetProcessMemoryInfo(GetCurrentProcess(),
                          reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
  return counters.PrivateUsage != 0 ? counters.PrivateUsage : counters.PagefileUsage;
}

using ComJvLinkLeakTest = ComTest;

TEST_F(ComJvLinkLeakTest, ReadLoopDoesNotGrowTheProcess) {
  const auto com = MakeStandin();
  ASSERT_TRUE(com);
  ASSERT_EQ(com->JVInit("UNKNOWN"), 0);
  const std::string race = folder.RealtimeKeys("0B41").front();
  // Each pass reads one race's odds records (about 1 KB each, twice that as
  // a wide string); a leak of either form would add tens of megabytes.
  const auto readRace = [&] {
    int records = 0;
    EXPECT_EQ(com->JVRTOpen("0B41", race), 0);
    std::string buff;
    std::string filename;
    for (;;) {
      int size = 60000;
      const int result = com->JVRead(buff, size, filename);
      if (result <= 0) break;
      ++records;
    }
    EXPECT_EQ(com->JVClose(), 0);
    return records;
  };
  int records = 0;
  for (int pass = 0; pass < 5; ++pass) records += readRace();  // warm-up: caches and heaps
  const SIZE_T before = PrivateBytes();
  while (records < 40000) records += readRace();
  const SIZE_T after = PrivateBytes();
  ASSERT_GT(before, 0u);
  EXPECT_LT(after, before + 8u * 1024 * 1024)
      << "grew from " << before << " to " << after << " bytes over " << records << " records";
  EXPECT_TRUE(reports.empty());
}

}  // namespace
