#include "acquire/DrawCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppTestFolder.h"
#include "StoreTestRecords.h"
#include "io/FileIo.h"

namespace acquire {
namespace {

using storetest::MakeHorse;
using storetest::MakeRace;
using storetest::StoredLine;

// A horse file of 東京 on 2011-05-29 whose race 11 has horses 1..3 numbered
// and the slot of the fourth entry blank.
class DrawCheckTest : public ::testing::Test {
 protected:
  void WriteHorseFile() {
    std::vector<std::string> slots(216, std::string(553, ' '));
    for (int horse = 1; horse <= 3; ++horse) {
      const std::string number = "0" + std::to_string(horse);
      slots[static_cast<size_t>(10 * 18 + horse - 1)] =
          StoredLine(MakeHorse("2", "2011052905021211", number));
    }
    const auto file = folder.HorseFile("20110529", "05");
    ASSERT_TRUE(file);
    apptest::WriteBytes(*file, io::JoinLinesCrLf(slots));
  }

  apptest::ScratchFolder scratch;
  DataFolder folder{scratch.path()};
};

TEST_F(DrawCheckTest, PendingWhenAnEntryWithinTheRunnersHasNoNumber) {
  const std::string race11With3 = MakeRace("2", "2011052905021211", "03");
  const std::string race11With4 = MakeRace("2", "2011052905021211", "04");
  EXPECT_FALSE(DrawPending(folder, race11With4));  // no horse file: nothing known either way
  WriteHorseFile();
  EXPECT_FALSE(DrawPending(folder, race11With3));
  EXPECT_TRUE(DrawPending(folder, race11With4));
  EXPECT_TRUE(DrawPending(folder, MakeRace("2", "2011052905021210", "01")));  // no entries yet
  EXPECT_TRUE(DrawPending(folder, MakeRace("2", "2011052905021213", "08")));  // beyond the file
  EXPECT_FALSE(DrawPending(folder, MakeRace("2", "2011052999021211", "04")));  // unknown course
}

}  // namespace
}  // namespace acquire
