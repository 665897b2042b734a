/*
 * Checks a service folder and returns the problems found as lines. Run works in a fixed order. It
 * first reads the day files outside the odds series and indexes race details by key. Next it
 * checks each race's O1/O2 series and keeps the last valid announcement. Then it checks race,
 * payout and mining records against the details and odds, collects winners, and checks WIN5
 * records against known races and those winners. Last come the release files. Each step reads maps
 * that earlier steps filled, so reordering them would leave lookups empty.
 */
#include "sample/ServiceCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "io/FileIo.h"
#include "sample/CheckOdds.h"
#include "sample/CheckRecords.h"
#include "sample/CheckResults.h"
#include "sample/CheckSupport.h"
#include "sample/CheckWinFive.h"

namespace sample {

namespace fs = std::filesystem;
using namespace check;

namespace {

// Record types each folder may hold.
const std::map<std::string, std::set<std::string>>& FolderTypes() {
  // Maps each folder name to the record types it may hold; a day file in a folder not listed is
  // reported. The odds folders are listed too, but ReadDayFiles skips them and CheckOddsFiles
  // checks their types itself.
  static const std::map<std::string, std::set<std::string>> types = {
      {"RACE", {"RA", "SE", "HR"}}, {"MING", {"DM", "TM"}}, {"0B41", {"O1"}}, {"0B42", {"O2"}},
      {"0B12", {"RA", "SE", "HR"}}, {"0B13", {"DM"}},       {"0B17", {"TM"}}, {"0B51", {"WF"}}};
  return types;
}

// Returns nothing when the folder is missing. It stops at the first iteration error, keeping what
// it has found. Sorting makes the files' reading order, and so the order of problems, the same
// each run.
std::vector<fs::path> FilesUnder(const fs::path& dir, const std::string& extension) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return files;
  for (auto it = fs::recursive_directory_iterator(dir, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (it->is_regular_file() && it->path().extension() == extension) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The dataspec is the name of the folder holding the file.
std::string DataspecOf(const fs::path& file) { return file.parent_path().filename().string(); }

class FolderCheck {
 public:
  explicit FolderCheck(fs::path root) : root_(std::move(root)) {}
  std::vector<std::string> Run();

 private:
  void ReadDayFiles();
  void CheckOddsFiles();
  void CheckRaceFiles();
  void CheckReleases();
  // A race is known only if a domestic RA record was found for it.
  bool KnownRace(const std::string& key) const { return details_.count(key) > 0; }

  fs::path root_;
  Problems problems_;
  std::vector<RecordFile> files_;                    // everything except the odds series
  // The pointers refer to records inside files_, which must not change after ReadDayFiles.
  std::map<std::string, const Record*> details_;     // race key -> a race details record
  std::map<std::string, Record> finalO1_, finalO2_;  // race key -> last valid announcement
  std::map<std::string, std::vector<int>> winners_;
};

void FolderCheck::ReadDayFiles() {
  for (const fs::path& file : FilesUnder(root_, ".jvd")) {
    const std::string dataspec = DataspecOf(file);
    if (dataspec == "0B41" || dataspec == "0B42") continue;
    if (!FolderTypes().count(dataspec)) {
      problems_.Add(fs::relative(file, root_).generic_string(), "file in an unknown folder");
      continue;
    }
    const std::string name = file.filename().string();
    // Files two levels below a folder named "accumulated" need 14 digits, a '-', and a rest with
    // no further '-'. The name must be at least 20 characters long, such as 14 digits, '-', one
    // letter and ".jvd".
    if (file.parent_path().parent_path().filename() == "accumulated" &&
        (name.size() < 20 || name[14] != '-' || name.find('-', 15) != std::string::npos ||
         !std::all_of(name.begin(), name.begin() + 14,
                      [](char c) { return c >= '0' && c <= '9'; }))) {
      problems_.Add(fs::relative(file, root_).generic_string(),
                    "name is not <timestamp>-<name>.jvd");
    }
    files_.push_back(ReadRecordFile(root_, file, problems_));
  }
  // This runs as a second pass after files_ has stopped growing, so the record pointers stored in
  // details_ are not disturbed by later push_backs. A later RA with the same key replaces an
  // earlier one.
  for (const RecordFile& f : files_) {
    const auto& allowed = FolderTypes().at(DataspecOf(f.relative));
    for (const Record& r : f.records) {
      if (!allowed.count(Type(r.bytes)))
        problems_.Add(r.where, Type(r.bytes) + " record in this folder");
      if (Type(r.bytes) == "RA" && !IsForeign(r.bytes)) details_[RaceKey(r.bytes)] = &r;
    }
  }
}

void FolderCheck::CheckOddsFiles() {
  std::set<std::string> keys;
  // The keys are the union of file names in both odds folders, so a race with only one series is
  // still checked.
  for (const std::string dataspec : {"0B41", "0B42"}) {
    for (const fs::path& file : FilesUnder(root_ / "realtime" / dataspec, ".jvd"))
      keys.insert(file.stem().string());
  }
  for (const std::string& key : keys) {
    RecordFile o1, o2;
    const fs::path p1 = root_ / "realtime" / "0B41" / (key + ".jvd");
    const fs::path p2 = root_ / "realtime" / "0B42" / (key + ".jvd");
    // A missing file leaves its RecordFile empty, and the series is checked without it.
    if (fs::exists(p1)) o1 = ReadRecordFile(root_, p1, problems_);
    if (fs::exists(p2)) o2 = ReadRecordFile(root_, p2, problems_);
    for (const RecordFile* f : {&o1, &o2}) {
      for (const Record& r : f->records) {
        const std::string expected = f == &o1 ? "O1" : "O2";
        if (Type(r.bytes) != expected)
          problems_.Add(r.where, Type(r.bytes) + " record in this folder");
      }
    }
    const auto found = details_.find(key);
    if (found == details_.end())
      problems_.Add("realtime/0B41/" + key + ".jvd", "odds of a race without race details");
    const FinalOdds final = CheckOddsSeries(
        key, o1.records, o2.records, found == details_.end() ? nullptr : found->second, problems_);
    if (final.o1) finalO1_[key] = *final.o1;
    if (final.o2) finalO2_[key] = *final.o2;
  }
}

void FolderCheck::CheckRaceFiles() {
  for (const RecordFile& f : files_) {
    const std::string dataspec = DataspecOf(f.relative);
    if (dataspec == "RACE" || dataspec == "0B12") {
      // The last record of each kind per race stands, as the program would keep it.
      std::map<std::string, RaceRecords> races;
      for (const Record& r : f.records) {
        const std::string type = Type(r.bytes);
        RaceRecords& race = races[RaceKey(r.bytes)];
        if (type == "RA") {
          CheckRaceDetails(r, problems_);
          race.ra = &r;
          race.horses.clear();
        } else if (type == "SE") {
          CheckHorseEntry(r, race.ra, problems_);
          const long long horse = Digits(r.bytes, 29, 2);
          // A zero horse number, as written at the entry-list stage, is not stored.
          if (horse > 0) race.horses[static_cast<int>(horse)] = &r;
        } else if (type == "HR") {
          CheckPayoutLayout(r, race.ra, problems_);
          race.hr = &r;
        }
      }
      for (auto& [key, race] : races) {
        if (!race.ra || IsForeign(race.ra->bytes)) continue;
        const char kind = Kind(race.ra->bytes);
        // Only data kinds '3' to '7' are checked as run races.
        if (kind < '3' || kind > '7') continue;  // not run yet, or called off
        FinalOdds final;
        const auto o1 = finalO1_.find(key);
        const auto o2 = finalO2_.find(key);
        if (o1 != finalO1_.end()) final.o1 = &o1->second;
        if (o2 != finalO2_.end()) final.o2 = &o2->second;
        CheckRaceResult(race, final, problems_);
        // winners_ must be complete before the WIN5 pass below reads it, which is why WIN5 files
        // are checked in a separate later loop.
        winners_[key] = Winners(race);
      }
    } else if (dataspec == "MING" || dataspec == "0B13" || dataspec == "0B17") {
      for (const Record& r : f.records) {
        const auto found = details_.find(RaceKey(r.bytes));
        CheckMining(r, found == details_.end() ? nullptr : found->second, problems_);
      }
    }
  }
  for (const RecordFile& f : files_) {
    if (DataspecOf(f.relative) != "0B51") continue;
    CheckWinFiveRecords(
        f.records, [&](const std::string& key) { return KnownRace(key); },
        [&](const std::string& key) {
          const auto it = winners_.find(key);
          return it == winners_.end() ? std::vector<int>{} : it->second;
        },
        problems_);
  }
}

void FolderCheck::CheckReleases() {
  // Each .release file must pair with a day file of the same path ending in .jvd, read into
  // files_. It must hold one line per record.
  for (const fs::path& file : FilesUnder(root_ / "realtime", ".release")) {
    const std::string relative = fs::relative(file, root_).generic_string();
    fs::path data = file;
    data.replace_extension(".jvd");
    const std::string dataRelative = fs::relative(data, root_).generic_string();
    const auto found = std::find_if(files_.begin(), files_.end(), [&](const RecordFile& f) {
      return f.relative == dataRelative;
    });
    std::string text;
    if (found == files_.end() || !io::ReadFile(file, text).ok()) {
      problems_.Add(relative, "release file without its day file");
      continue;
    }
    const std::vector<std::string> lines = io::SplitLines(text);
    if (lines.size() != found->records.size()) {
      problems_.Add(relative, std::to_string(lines.size()) + " release moments for " +
                                  std::to_string(found->records.size()) + " records");
    }
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string where = relative + ":" + std::to_string(i + 1);
      // Each line is a 14-character moment with seconds from 00 to 59. Fixed-width digits let
      // string comparison check that lines never go backwards.
      if (lines[i].size() != 14 || !IsDateField(lines[i], 1) || !IsTimeField(lines[i], 9) ||
          Digits(lines[i], 13, 2) < 0 || Digits(lines[i], 13, 2) > 59) {
        problems_.Add(where, "not a moment yyyymmddhhnnss");
      } else if (i > 0 && lines[i] < lines[i - 1]) {
        problems_.Add(where, "released before the record above it");
      }
    }
  }
}

std::vector<std::string> FolderCheck::Run() {
  std::error_code ec;
  // A missing service.conf is reported, but the other checks still run.
  if (!fs::is_regular_file(root_ / "service.conf", ec)) problems_.Add("service.conf", "missing");
  ReadDayFiles();
  CheckOddsFiles();
  CheckRaceFiles();
  CheckReleases();
  return problems_.Lines();
}

}  // namespace

std::vector<std::string> CheckServiceFolder(const fs::path& folder) {
  return FolderCheck(folder).Run();
}

}  // namespace sample
