/*
 * Parses the show arguments into ShowOptions, then drives a race::RaceBrowser over the stored data
 * folder in the window's order: build the date list, select the day, then the race, and optionally
 * a time. After that it applies any header clicks and writes each chosen page's clipboard text to
 * standard output. Feedback messages go to standard error through ShownText. Exit status 1 covers
 * a missing day, race or time point, or a failed flush; 2 covers bad arguments.
 */
#include "ShowCommand.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "ConsoleOutput.h"
#include "acquire/DataFolder.h"
#include "analysis/RaceGridPages.h"
#include "analysis/RaceGrids.h"
#include "analysis/TableOptions.h"
#include "app/AppPaths.h"
#include "app/Clock.h"
#include "app/IniFile.h"
#include "app/RecordingFeedback.h"
#include "io/FileIo.h"
#include "race/RaceBrowser.h"

namespace palisandro {
namespace {

namespace fs = std::filesystem;

// Also returned when flushing the printed tables fails.
constexpr int kExitMissing = 1;
constexpr int kExitUsage = 2;

struct ShowOptions {
  std::optional<fs::path> appDir;
  std::string raceDay;  // yyyymmdd
  // Stays -1 until Parse accepts a --race value.
  int race = -1;
  std::string time;  // a time list item or a 0-based index; empty: the latest
  std::vector<const analysis::GridPage*> pages;
  std::vector<int> clicks;
};

// Accepts only a whole non-negative decimal: "3" gives 3, while "", "3x", "-1" or a number beyond
// int's range give nothing.
std::optional<int> Index(const std::string& text) {
  int value = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// "yyyy-mm-dd" to "yyyymmdd"; empty when it is not a calendar date.
std::string RaceDayOf(const std::string& date) {
  // Joins characters 0–3, 5–6 and 8–9, then lets acquire::IsValidRaceDay decide whether that forms
  // a real day.
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return {};
  const std::string day = date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2);
  return acquire::IsValidRaceDay(day) ? day : std::string();
}

// Parses the arguments; an error text, or nothing when they are good.
std::optional<std::string> Parse(const std::vector<std::string>& args, ShowOptions& o) {
  std::string day, race;
  bool sawShow = false;
  // Each value-taking option consumes the next argument. A repeated --day, --race or --time
  // overwrites the earlier value, while --table and --click-header accumulate.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool takesValue = arg == "--app-dir" || arg == "--service" || arg == "--jvlink" ||
                            arg == "--day" ||
                            arg == "--race" || arg == "--time" || arg == "--table" ||
                            arg == "--click-header";
    // An option given as the last argument is an error rather than a read past the end.
    if (takesValue && i + 1 >= args.size()) return arg + " needs a value";
    const std::string value = takesValue ? args[++i] : std::string();
    if (arg == "--app-dir") {
      o.appDir = io::PathFromUtf8(value);
    } else if (arg == "--service" || arg == "--jvlink" || arg == "--yes") {
      // Accepted for symmetry with fetch; showing needs no service.
    } else if (arg == "--day") {
      day = value;
    } else if (arg == "--race") {
      race = value;
    } else if (arg == "--time") {
      o.time = value;
    } else if (arg == "--table") {
      const analysis::GridPage* page = analysis::FindGridPage(value);
      if (!page) return "no table \"" + value + "\"";
      o.pages.push_back(page);
    } else if (arg == "--click-header") {
      const std::optional<int> column = Index(value);
      if (!column) return "--click-header wants a column number 0, 1, ...";
      o.clicks.push_back(*column);
    } else if (arg == "show" && !sawShow) {
      sawShow = true;
    } else {
      return "unknown argument " + arg;
    }
  }
  // Day and race are checked after the loop, so their place among the arguments does not matter. A
  // missing --race leaves race empty, which Index rejects.
  o.raceDay = RaceDayOf(day);
  if (o.raceDay.empty()) return day.empty() ? "show wants --day" : "\"" + day + "\" is not a date";
  const std::optional<int> index = Index(race);
  if (!index) return "show wants --race I (0-based index of the day's race list)";
  o.race = *index;
  // Clicks go to o.pages[0] only, so they need exactly one --table, and every clicked column must
  // be one that page sorts on.
  if (!o.clicks.empty()) {
    const bool sorts = o.pages.size() == 1 &&
                       std::all_of(o.clicks.begin(), o.clicks.end(), [&](int column) {
                         return analysis::SortsOnHeader(*o.pages[0], column);
                       });
    if (!sorts) {
      return "--click-header wants one --table that sorts on that column (出馬表, a "
             "３系列オッズ表 or 異常オッズ発見 page, 券種別オッズ比較)";
    }
  }
  // With no --table, every page of RaceGridPages is printed in that order. This fallback comes
  // after the click check, so clicks are never tried against the default list.
  if (o.pages.empty()) {
    for (const analysis::GridPage& page : analysis::RaceGridPages()) o.pages.push_back(&page);
  }
  return std::nullopt;
}

void PrintError(const std::string& text) { std::fprintf(stderr, "palisandro: %s\n", text.c_str()); }

// The time list item named by --time: its text or its index.
std::optional<int> TimeIndex(const std::vector<std::string>& items, const std::string& time) {
  // An exact item text wins over an index, so an item that itself reads as a number matches by its
  // text first. An index past the end gives nothing.
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] == time) return static_cast<int>(i);
  }
  const std::optional<int> index = Index(time);
  if (index && *index < static_cast<int>(items.size())) return index;
  return std::nullopt;
}

}  // namespace

const char kShowUsage[] =
    "usage: palisandro [--app-dir DIR] show --day yyyy-mm-dd --race I [--time T]\n"
    "                  [--table PAGE]... [--click-header COL]...\n"
    "\n"
    "  Prints tables of a stored race as the clipboard copy gives them (CR LF, TAB).\n"
    "  --race I          0-based index of the day's race list\n"
    "  --time T          time point \"MM/DD hh:mm\" or its 0-based index (default: the latest)\n"
    "  --table PAGE      page captions joined by \"/\" (出馬表, 時系列ｵｯｽﾞ表/単勝,\n"
    "                    ３系列オッズ表/複勝(低), 時系列売上表/馬連/時間帯売上, ...) or the\n"
    "                    grid's name (StringGrid4); default: every table\n"
    "  --click-header C  presses header cell C of the one table given, in order\n";

bool IsShowCommand(const std::vector<std::string>& args) {
  // Skips the value after each of the three options that may come before the command word, then
  // judges the first argument not starting with "-". For example "--app-dir D show ..." gives true
  // and "fetch ..." gives false.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--app-dir" || args[i] == "--service" || args[i] == "--jvlink") {
      ++i;
    } else if (args[i].rfind("-", 0) != 0) {
      return args[i] == "show";
    }
  }
  return false;
}

int RunShowCommand(const std::vector<std::string>& args) {
  ShowOptions o;
  if (const std::optional<std::string> error = Parse(args, o)) {
    std::fprintf(stderr, "palisandro: %s\n\n%s", error->c_str(), kShowUsage);
    return kExitUsage;
  }
  // A relative --app-dir is made absolute against the current directory; without it, the
  // executable's own directory is used.
  const app::AppPaths paths =
      o.appDir ? app::AppPaths(fs::absolute(*o.appDir)) : app::AppPaths::ForExecutable();
  const app::IniFile settings(paths.SettingsFile());
  const acquire::DataFolder folder(paths.DataFolder());
  const app::SystemClock clock;
  app::RecordingFeedback feedback;
  // Messages the window would box go to the error stream, apart from the tables.
  feedback.onLine = [](const std::string& line) {
    if (const std::string text = ShownText(line); !text.empty()) {
      std::fprintf(stderr, "%s\n", text.c_str());
    }
  };
  // Stored table options go into the grids before the views and the browser are built on them.
  analysis::RaceGrids grids;
  analysis::ApplyStoredTableOptions(grids, settings);
  analysis::RaceGridViewSet views(grids);
  race::RaceBrowser browser({folder, settings, feedback, clock, views});

  // The date list must exist before the day can be found. Days are matched by their DayLabel text,
  // not by the yyyymmdd form.
  browser.BuildDateList();
  const std::string label = acquire::DayLabel(o.raceDay);
  const std::vector<std::string>& days = browser.dates().items;
  if (std::find(days.begin(), days.end(), label) == days.end()) {
    PrintError("no race details are stored for " + label);
    return kExitMissing;
  }
  browser.SelectDay(label);
  const int races = static_cast<int>(browser.catalogue().raceList.size());
  // Index never yields a negative race, so only the upper bound needs checking.
  if (o.race >= races) {
    PrintError(label + " has " + std::to_string(races) + " races in its list; no race " +
               std::to_string(o.race));
    return kExitMissing;
  }
  // SelectRace runs only when the browser's current selection differs from the requested index.
  if (browser.selectedRace() != o.race) browser.SelectRace(o.race);
  // Without --time, the time point the browser holds after selecting the race stays; the usage
  // calls it the latest.
  if (!o.time.empty()) {
    const std::optional<int> index = TimeIndex(browser.model().timeList, o.time);
    if (!index) {
      PrintError("the race has no time point \"" + o.time + "\"");
      return kExitMissing;
    }
    browser.SelectTime(*index);
  }

  race::SortFlags& flags = browser.model().sortFlags;
  // Clicks run in argument order on the model's sort flags before any page is printed, so the
  // printed table shows their combined effect.
  for (int column : o.clicks) analysis::ClickPageHeader(grids, flags, *o.pages[0], column);
  for (const analysis::GridPage* page : o.pages) {
    const std::string text = analysis::PageClipboardText(grids, browser.model().labels, *page);
    std::fwrite(text.data(), 1, text.size(), stdout);
  }
  // A failed flush means the output may be incomplete, so it counts as status 1.
  return std::fflush(stdout) == 0 ? 0 : kExitMissing;
}

}  // namespace palisandro
