/*
 * Builds test records by starting from a space-filled line of the layout's length and writing the
 * type, race key and fields at 1-based positions. DayFolder writes such lines as CR LF files into
 * a scratch Data folder and keeps the settings file, feedback and a fixed clock. Services pairs it
 * with RecordingViews to form the LoadContext that the race loader takes. Tests must write the
 * day's files before the load they check.
 */
#pragma once
// Hand-made race records for the race model tests: stored lines of the exact
// length with fields written at their positions, a scratch data folder with
// the day's files, and a view recorder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "AppTestFolder.h"
#include "acquire/DataFolder.h"
#include "app/Clock.h"
#include "app/IniFile.h"
#include "app/RecordingFeedback.h"
#include "io/FileIo.h"
#include "race/DayCatalogue.h"
#include "race/RaceViews.h"
#include "race/RecordLayout.h"

namespace racetest {

namespace layout = race::layout;

inline void Put(std::string& line, int pos, std::string_view value) {
  // Positions are 1-based like the layout fields. The value overwrites exactly its own length, and
  // a value that runs past the end of the line makes the string longer.
  line.replace(static_cast<size_t>(pos - 1), value.size(), value);
}
inline void Put(std::string& line, layout::Field f, std::string_view value) {
  Put(line, f.pos, value);
}

inline std::string Digits(int value, int width) {
  char text[32];
  // Zero-padded to width, e.g. Digits(7, 2) is "07" and Digits(35, 4) is "0035".
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

// The race key parts of one race.
struct RaceKey {
  std::string day = "20110529";  // yyyymmdd
  std::string course = "05";     // 東京
  std::string meeting = "02";
  std::string dayNumber = "12";
  std::string race = "11";
  // With the defaults this gives "2011052905021211", 16 characters, which the builders write at
  // position 12.
  std::string Text() const { return day + course + meeting + dayNumber + race; }
};

inline std::string BlankLine(std::string_view type, int length) {
  // The line starts as all spaces, so any field left unwritten is blank.
  std::string line(static_cast<size_t>(length), ' ');
  Put(line, 1, type);
  return line;
}

inline std::string RaLine(const RaceKey& key, std::string_view runners = "16",
                          std::string_view postTime = "1540") {
  std::string line = BlankLine("RA", layout::kRaLine);
  // Positions 3 to 11 are zero-filled, ahead of the race key at 12.
  Put(line, 3, "000000000");
  Put(line, 12, key.Text());
  Put(line, layout::kPostTime, postTime);
  Put(line, layout::kRunners, runners);
  return line;
}

inline std::string SeLine(const RaceKey& key, int horse) {
  std::string line = BlankLine("SE", layout::kSeLine);
  Put(line, 3, "7");
  Put(line, 12, key.Text());
  Put(line, layout::kHorseNumber, Digits(horse, 2));
  return line;
}

// An O1 snapshot announced at "MMDDhhmm", every odds field blank.
inline std::string O1Line(const RaceKey& key, std::string_view announced,
                          std::string_view created = "20110529") {
  std::string line = BlankLine("O1", layout::kO1Line);
  // Position 3 is "0", and positions 4 to 11 carry the creation day, yyyymmdd, which the
  // advance-sale cut compares.
  Put(line, 3, "0");
  Put(line, 4, created);
  Put(line, 12, key.Text());
  Put(line, layout::kAnnounced, announced);
  return line;
}

inline std::string O2Line(const RaceKey& key, std::string_view announced,
                          std::string_view created = "20110529") {
  std::string line = BlankLine("O2", layout::kO2Line);
  Put(line, 3, "0");
  Put(line, 4, created);
  Put(line, 12, key.Text());
  Put(line, layout::kAnnounced, announced);
  return line;
}

inline void SetWin(std::string& o1, int h, std::string_view field) {
  Put(o1, layout::WinOdds(h), field);
}
inline void SetPlace(std::string& o1, int h, std::string_view low, std::string_view high) {
  Put(o1, layout::PlaceLowOdds(h), low);
  Put(o1, layout::PlaceHighOdds(h), high);
}
// Win "%04d" tenths and place bounds for horses 1..n from one table.
inline void SetHorses(std::string& o1, const std::vector<std::vector<int>>& rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const int h = static_cast<int>(i) + 1;
    SetWin(o1, h, Digits(rows[i][0], 4));
    if (rows[i].size() > 2) SetPlace(o1, h, Digits(rows[i][1], 4), Digits(rows[i][2], 4));
  }
}
inline void SetQuinella(std::string& o2, int q, std::string_view odds, std::string_view rank = "") {
  Put(o2, layout::QuinellaOdds(q), odds);
  // An empty rank leaves the rank field blank.
  if (!rank.empty()) Put(o2, layout::QuinellaRank(q), rank);
}

inline std::string JoinCrLf(const std::vector<std::string>& lines) {
  return io::JoinLinesCrLf(lines);
}

// A scratch application folder with Data, the settings file and a clock.
class DayFolder {
 public:
  // The settings file sits beside Data in the same scratch folder, which is removed together with
  // it.
  DayFolder() : folder_(scratch_.path() / "Data"), settings_(scratch_.path() / "Vantelscope2.ini") {
    std::filesystem::create_directories(scratch_.path() / "Data");
  }
  const acquire::DataFolder& folder() const { return folder_; }
  app::IniFile& settings() { return settings_; }
  app::RecordingFeedback& feedback() { return feedback_; }
  app::FixedClock& clock() { return clock_; }

  // The result of the folder's lookup is dereferenced without a check, so callers must pass a day
  // and extension that the folder can resolve.
  std::filesystem::path DayFile(std::string_view raceDay, std::string_view ext) const {
    return *folder_.DayFile(raceDay, ext);
  }
  void WriteRaces(std::string_view raceDay, const std::vector<std::string>& lines) {
    apptest::WriteBytes(DayFile(raceDay, ".jvRA"), JoinCrLf(lines));
  }
  void WriteDayFile(std::string_view raceDay, std::string_view ext, std::string_view bytes) {
    apptest::WriteBytes(DayFile(raceDay, ext), bytes);
  }
  // A horse file of 216 blank lines with the given SE lines at their slots.
  void WriteHorses(const RaceKey& key, const std::vector<std::string>& entries,
                   int lineCount = 216) {
    std::vector<std::string> lines(static_cast<size_t>(lineCount),
                                   std::string(layout::kSeLine, ' '));
    for (const auto& se : entries) {
      // The race number is read from string index 25, the last two characters of the key at
      // positions 12 to 27, and the horse number from index 28.
      const int race = std::stoi(se.substr(25, 2)), horse = std::stoi(se.substr(28, 2));
      // Each race takes 18 slots, so 216 lines hold 12 races. For example, race 11, horse 3 goes
      // to (11 - 1) * 18 + 3 - 1 = 182. Entries beyond the file are skipped.
      const size_t index = static_cast<size_t>((race - 1) * 18 + horse - 1);
      if (index < lines.size()) lines[index] = se;
    }
    apptest::WriteBytes(*folder_.HorseFile(key.day, key.course), JoinCrLf(lines));
  }
  // Entries 1..runners of one race.
  void WriteRunners(const RaceKey& key, int runners) {
    std::vector<std::string> entries;
    for (int h = 1; h <= runners; ++h) entries.push_back(SeLine(key, h));
    WriteHorses(key, entries);
  }
  void WriteOdds(const RaceKey& key, std::string_view ext, std::string_view bytes) {
    const auto path = *folder_.OddsFile(key.Text(), ext);
    // Odds files live in a per-day subfolder, which is created before the write.
    std::filesystem::create_directories(path.parent_path());
    apptest::WriteBytes(path, bytes);
  }
  void WriteOdds(const RaceKey& key, std::string_view ext, const std::vector<std::string>& lines) {
    WriteOdds(key, ext, JoinCrLf(lines));
  }

 private:
  apptest::ScratchFolder scratch_;
  acquire::DataFolder folder_;
  app::IniFile settings_;
  app::RecordingFeedback feedback_;
  app::FixedClock clock_{app::DateTime{2011, 5, 29, 12, 0, 0}};
};

// Records the view steps by name, in order.
class RecordingViews : public race::RaceViews {
 public:
  std::vector<std::string> steps;
  std::vector<std::string> raceList;
  // Stays -1 until StartResultsTimer is called.
  int startedTimerMs = -1;

  void TimePointButtonsReset() override { steps.push_back("TimePointButtonsReset"); }
  void StopResultsTimer() override { steps.push_back("StopResultsTimer"); }
  void RaceListChanged(const std::vector<std::string>& texts) override {
    steps.push_back("RaceListChanged");
    raceList = texts;
  }
  void ShowAnalysisPages(bool shown) override {
    // Showing and hiding are recorded under different names, so step lists tell them apart.
    steps.push_back(shown ? "ShowAnalysisPages" : "HideAnalysisPages");
  }
  void UpDownRange(int maximum, int position) override {
    // Only the maximum is recorded. The position is ignored.
    steps.push_back("UpDownRange " + std::to_string(maximum));
  }
  void StartResultsTimer(int intervalMs) override {
    steps.push_back("StartResultsTimer");
    startedTimerMs = intervalMs;
  }
  void RaceLoadStarted(const race::RaceContext&) override { steps.push_back("RaceLoadStarted"); }
  void TimeListChanged(const race::RaceContext&) override { steps.push_back("TimeListChanged"); }
  void NoOddsNotice(const race::RaceContext&) override { steps.push_back("NoOddsNotice"); }
  void RaceHeader(const race::RaceContext&) override { steps.push_back("RaceHeader"); }
  void QuinellaPopularityLists(const race::RaceContext&) override {
    steps.push_back("QuinellaPopularityLists");
  }
  void RaceLoadFinished(const race::RaceContext&) override { steps.push_back("RaceLoadFinished"); }
  void TimePointStarted(const race::RaceContext&) override { steps.push_back("TimePointStarted"); }
  void TimePointHorseRows(const race::RaceContext&) override {
    steps.push_back("TimePointHorseRows");
  }

  bool Saw(const std::string& step) const {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
  }
  // Counts every occurrence of a step in the recorded order, unlike Saw, which only answers
  // whether it ran at least once.
  int Count(const std::string& step) const {
    return static_cast<int>(std::count(steps.begin(), steps.end(), step));
  }
};

// The services of a load over a DayFolder.
struct Services {
  DayFolder day;
  RecordingViews views;
  // Built from this object's members on each call, so the Services must stay alive for as long as
  // the returned context is used.
  race::LoadContext Context() {
    return race::LoadContext{day.folder(), day.settings(), day.feedback(), day.clock(), views};
  }
};

}  // namespace racetest
