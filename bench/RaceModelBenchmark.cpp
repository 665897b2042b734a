// Loading one race (both odds series read, cut, three series picked and
// measured, the latest time point shown) and showing one time point, on a
// race of 18 runners with 300 win/place/bracket and 300 quinella snapshots.
// The plain runs use the do-nothing views and measure the model alone; the
// "WithGrids" runs fill the race card, time-series and three-series grids,
// the "WithAllTables" runs every table and list of the window as well
// (abnormal odds, bet types, gaps, quinella matrix, odds browsing).
//
// The folder is under $RACE_BENCH_DIR when set, else the system temp folder.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "acquire/DataFolder.h"
#include "analysis/RaceGrids.h"
#include "app/Clock.h"
#include "app/IniFile.h"
#include "app/RecordingFeedback.h"
#include "io/FileIo.h"
#include "race/DayCatalogue.h"
#include "race/RaceModel.h"
#include "race/RaceViews.h"
#include "race/RecordLayout.h"
#include "race/TimePointView.h"

namespace {

namespace fs = std::filesystem;
namespace layout = race::layout;

constexpr int kRunners = 18;
constexpr int kSnapshots = 300;
const std::string kKey = "2011052905021211";  // 東京 11R

std::string Digits(long value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%0*ld", width, value);
  return text;
}

void Put(std::string& line, layout::Field f, const std::string& value) {
  line.replace(static_cast<size_t>(f.pos - 1), value.size(), value);
}

std::string Blank(const char* type, int length) {
  std::string line(static_cast<size_t>(length), ' ');
  line.replace(0, 2, type);
  line.replace(3, 8, "20110529");
  line.replace(11, 16, kKey);
  return line;
}

// Announcement k of 300, from 05/28 16:00 (advance sale) to 05/29 15:35.
std::string Announced(int k) {
  const int minutes = k < 60 ? 16 * 60 + k : 9 * 60 + (k - 60) * 390 / 240;
  return (k < 60 ? "0528" : "0529") + Digits(minutes / 60, 2) + Digits(minutes % 60, 2);
}

void Write(const fs::path& path, const std::vector<std::string>& lines) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << io::JoinLinesCrLf(lines);
}

void WriteRace(const acquire::DataFolder& folder) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> odds(11, 9999), quinella(30, 99999);
  std::string ra = Blank("RA", layout::kRaLine);
  Put(ra, layout::kPostTime, "1540");
  Put(ra, layout::kRunners, "18");
  Write(*folder.DayFile("20110529", ".jvRA"), {ra});
  std::vector<std::string> horses(216, std::string(layout::kSeLine, ' '));
  for (int h = 1; h <= kRunners; ++h) {
    std::string se = Blank("SE", layout::kSeLine);
    Put(se, layout::kHorseNumber, Digits(h, 2));
    horses[static_cast<size_t>(10 * 18 + h - 1)] = se;
  }
  Write(*folder.HorseFile("20110529", "05"), horses);

  std::vector<std::string> o1, o2;
  for (int k = 0; k < kSnapshots; ++k) {
    std::string line = Blank("O1", layout::kO1Line);
    Put(line, layout::kAnnounced, Announced(k));
    for (int h = 1; h <= kRunners; ++h) {
      Put(line, layout::WinOdds(h), Digits(odds(random), 4));
      const int low = odds(random) % 300 + 10;
      Put(line, layout::PlaceLowOdds(h), Digits(low, 4));
      Put(line, layout::PlaceHighOdds(h), Digits(low + 15, 4));
    }
    for (int b = 1; b <= 36; ++b) Put(line, layout::BracketOdds(b), Digits(quinella(random), 5));
    Put(line, layout::kWinTotal, Digits(1000000 + k * 5000, 11));
    Put(line, layout::kPlaceTotal, Digits(500000 + k * 2000, 11));
    Put(line, layout::kBracketTotal, Digits(200000 + k * 900, 11));
    o1.push_back(line);

    std::string q = Blank("O2", layout::kO2Line);
    Put(q, layout::kAnnounced, Announced(k));
    for (int c = 1; c <= 153; ++c) {
      Put(q, layout::QuinellaOdds(c), Digits(quinella(random), 6));
      Put(q, layout::QuinellaRank(c), Digits(c, 3));
    }
    Put(q, layout::kQuinellaTotal, Digits(3000000 + k * 10000, 11));
    o2.push_back(q);
  }
  Write(*folder.OddsFile(kKey, ".jvO1"), o1);
  Write(*folder.OddsFile(kKey, ".jvO2"), o2);
}

// What the loads refresh: the model alone, the race card with the time-series
// and three-series grids, or every table of the window.
enum class Views { Model, Grids, AllTables };

struct Bench {
  // Both view sets are made before the catalogue loads the day.
  fs::path root;
  acquire::DataFolder folder;
  app::IniFile settings;
  app::RecordingFeedback feedback;
  app::FixedClock clock{app::DateTime{2011, 5, 29, 12, 0, 0}};
  race::RaceViews plainViews;
  analysis::RaceGrids grids;
  analysis::RaceGridViews gridViews{grids};
  analysis::RaceGridViewSet allViews{grids};  // every table of the window
  race::RaceViews* views = &plainViews;
  race::DayCatalogue catalogue;
  race::RaceModel model;

  Bench(fs::path dir, Views which)
      : root(std::move(dir)), folder(root / "Data"), settings(root / "Vantelscope2.ini") {
    if (which == Views::Grids) views = &gridViews;
    if (which == Views::AllTables) views = &allViews;
    fs::remove_all(root);
    fs::create_directories(root / "Data");
    WriteRace(folder);
    catalogue.LoadDay("2011年05月29日", Context());
  }
  ~Bench() { fs::remove_all(root); }
  race::LoadContext Context() { return {folder, settings, feedback, clock, *views}; }
};

fs::path BenchFolder() {
  const char* dir = std::getenv("RACE_BENCH_DIR");
  return fs::path(dir ? dir : fs::temp_directory_path().string()) / "palisandro-race-bench";
}

void BM_LoadRace(benchmark::State& state, Views which) {
  Bench b(BenchFolder(), which);
  for (auto _ : state) {
    race::LoadRace(b.catalogue, b.model, 0, b.Context());
    benchmark::DoNotOptimize(b.model.timeList.data());
  }
  if (b.model.timeList.size() != kSnapshots) state.SkipWithError("time list incomplete");
}
BENCHMARK_CAPTURE(BM_LoadRace, Model, Views::Model)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadRace, WithGrids, Views::Grids)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadRace, WithAllTables, Views::AllTables)->Unit(benchmark::kMillisecond);

void BM_ShowTimePoint(benchmark::State& state, Views which) {
  Bench b(BenchFolder(), which);
  race::LoadRace(b.catalogue, b.model, 0, b.Context());
  int k = 0;
  for (auto _ : state) {
    b.model.selectedTime = k;
    race::ShowTimePoint(b.catalogue, b.model, b.Context());
    benchmark::DoNotOptimize(b.catalogue.slots[0].current.winRank.data());
    k = (k + 37) % kSnapshots;  // times all over the file, the last one included
  }
  if (b.catalogue.slots[0].current.o1Time.empty()) state.SkipWithError("no snapshot found");
}
BENCHMARK_CAPTURE(BM_ShowTimePoint, Model, Views::Model)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowTimePoint, WithGrids, Views::Grids)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowTimePoint, WithAllTables, Views::AllTables)
    ->Unit(benchmark::kMillisecond);

}  // namespace
