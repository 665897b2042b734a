// The structural check finds faults planted in a generated service folder.
#include <gtest/gtest.h>

#include <functional>

#include "SampleGeneratorTestSupport.h"
#include "sample/Generator.h"
#include "sample/ServiceCheck.h"

namespace {

namespace fs = std::filesystem;
using sampletest::FieldOf;
using sampletest::Records;
using sampletest::WriteRecords;

// Generates one service folder for the whole suite: one day from 2014-05-31 with seed 11. Each
// fault is planted in its own copy, so the base stays as generated for the clean check.
class SampleGeneratorCheck : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The Scratch is held by pointer so that it is created in SetUpTestSuite and removed, along
    // with the folder, in TearDownTestSuite.
    scratch_ = new sampletest::Scratch;
    sample::GeneratorOptions options;
    options.out = Base();
    options.firstDay = sample::Date{2014, 5, 31};
    options.days = 1;
    options.seed = 11;
    ASSERT_TRUE(sample::GenerateServiceFolder(options).ok());
  }
  static void TearDownTestSuite() {
    delete scratch_;
    scratch_ = nullptr;
  }
  static fs::path Base() { return scratch_->path() / "base"; }

  // A fresh copy of the generated folder.
  static fs::path Copy(const std::string& name) {
    const fs::path copy = scratch_->path() / name;
    // Every fault passes its own name, so each copy lands in a separate folder.
    fs::copy(Base(), copy, fs::copy_options::recursive);
    return copy;
  }

  static fs::path FirstFile(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir)) {
      if (e.path().extension() == ".jvd") files.push_back(e.path());
    }
    // Directory order is unspecified, so sorting picks the same file on every run; at(0) throws
    // when the folder has no .jvd file.
    std::sort(files.begin(), files.end());
    return files.at(0);
  }

  static sampletest::Scratch* scratch_;
};

sampletest::Scratch* SampleGeneratorCheck::scratch_ = nullptr;

// Edits the records of a file in place.
void EditRecords(const fs::path& file, const std::function<void(std::vector<std::string>&)>& edit) {
  // Records keep their CR LF, so writing them back reproduces the file except for the edit.
  std::vector<std::string> records = Records(file);
  edit(records);
  WriteRecords(file, records);
}

// Index of the first payout record in a list of records.
size_t FirstPayout(const std::vector<std::string>& records) {
  for (size_t i = 0; i < records.size(); ++i) {
    if (records[i].compare(0, 2, "HR") == 0) return i;
  }
  // Returns records.size() when the file holds no HR record.
  return records.size();
}

TEST_F(SampleGeneratorCheck, GeneratedFolderIsClean) {
  const std::vector<std::string> problems = sample::CheckServiceFolder(Base());
  // The message is only evaluated when the check fails, that is, when the list is not empty, so
  // front() has an element.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(SampleGeneratorCheck, FindsPlantedFaults) {
  struct Fault {
    const char* name;
    std::function<void(const fs::path&)> plant;
    const char* expected;
  };
  // Each helper picks the first day file of a dataspec folder; the first fault's message shows
  // that 0B41 holds O1 records.
  const auto o1 = [](const fs::path& dir) { return FirstFile(dir / "realtime" / "0B41"); };
  const auto o2 = [](const fs::path& dir) { return FirstFile(dir / "realtime" / "0B42"); };
  const auto results = [](const fs::path& dir) { return FirstFile(dir / "realtime" / "0B12"); };
  const Fault faults[] = {
      {"short line",
       [&](const fs::path& d) {
         // Cutting record 5 to 500 bytes and adding back CR LF leaves 502 bytes, against the 962
         // that an O1 line with its CR LF needs.
         EditRecords(o1(d), [](auto& r) { r[5] = r[5].substr(0, 500) + "\r\n"; });
       },
       "O1 record of 502 bytes with its line end, expected 962"},
      {"line end without CR",
       [&](const fs::path& d) {
         // Erasing the byte two before the end removes the CR of the first record's CR LF and
         // leaves a bare LF.
         EditRecords(FirstFile(d / "realtime" / "0B17"),
                     [](auto& r) { r[0].erase(r[0].size() - 2, 1); });
       },
       "LF without CR"},
      {"byte that is not CP932",
       [&](const fs::path& d) {
         // The two bytes written at offset 40 form a pair that the CP932 check rejects.
         EditRecords(results(d), [](auto& r) { r[1].replace(40, 2, "\x81\x20"); });
       },
       "not valid CP932"},
      {"duplicate popularity",
       [&](const fs::path& d) {
         // The favourite's rank also given to horse 2 (or horse 1 when 2 is the favourite).
         EditRecords(o1(d), [](auto& r) {
           std::string& last = r.back();
           // Win entries are 8 bytes from position 46, so horse 1's popularity is at 50 and horse
           // 2's at 58. Writing "01" into the horse that is not already the favourite gives two
           // horses rank 1.
           const int target = FieldOf(last, 50, 2) == "01" ? 58 : 50;
           last.replace(static_cast<size_t>(target - 1), 2, "01");
         });
       },
       "win popularity"},
      {"vote total that falls",
       [&](const fs::path& d) {
         // The 11-digit vote total starts at position 928 (offset 927). Setting it to 1 in record
         // 10 makes it smaller than the totals before it.
         EditRecords(o1(d), [](auto& r) { r[10].replace(927, 11, "00000000001"); });
       },
       "vote total fell"},
      {"quinella odds shortened below the return",
       [&](const fs::path& d) {
         EditRecords(o2(d), [](auto& r) {
           std::string& rec = r[20];
           // Record 20 has 153 quinella entries of 13 bytes from offset 44, each starting with 6
           // odds digits. Blank, non-numeric or zero fields are skipped, and the rest lose a tenth
           // and are zero-padded back, e.g. 000123 becomes 000110.
           for (int q = 0; q < 153; ++q) {
             const size_t at = static_cast<size_t>(44 + 13 * q);
             const std::string field = rec.substr(at, 6);
             if (field.find_first_not_of("0123456789") != std::string::npos || field == "000000")
               continue;
             const std::string shorter = std::to_string(std::stol(field) * 9 / 10);
             rec.replace(at, 6, std::string(6 - shorter.size(), '0') + shorter);
           }
         });
       },
       "quinella odds do not fit"},
      {"payout to a horse that did not win",
       [&](const fs::path& d) {
         EditRecords(results(d), [](auto& r) {
           std::string& hr = r[FirstPayout(r)];
           // Position 103 holds the horse number of the first win entry; offset 102 below is the
           // same field, now naming horse 02 or 01, whichever did not win.
           const int winner = std::stoi(FieldOf(hr, 103, 2));
           char other[3];
           std::snprintf(other, sizeof other, "%02d", winner == 1 ? 2 : 1);
           hr.replace(102, 2, other);
         });
       },
       "win pays"},
      {"final odds of a horse record that differ from the last announcement",
       [&](const fs::path& d) {
         EditRecords(results(d), [](auto& r) {
           // The horse records just before the first payout belong to its race.
           std::string& se = r[FirstPayout(r) - 1];
           // Offset 359 is position 360, the final win odds; switching between 0123 and 0124
           // changes the value whatever it was.
           se.replace(359, 4, se.substr(359, 4) == "0123" ? "0124" : "0123");
         });
       },
       "final odds or popularity differ"},
  };
  // A fault counts as found when any reported problem contains its expected text; faults never
  // combine because each has a fresh copy.
  for (const Fault& fault : faults) {
    const fs::path dir = Copy(fault.name);
    fault.plant(dir);
    const std::vector<std::string> problems = sample::CheckServiceFolder(dir);
    bool found = false;
    for (const std::string& p : problems) found |= p.find(fault.expected) != std::string::npos;
    EXPECT_TRUE(found) << fault.name << ": no problem mentions \"" << fault.expected << "\"";
  }
}

}  // namespace
