/*
 * Turns palisandro's argument list into Options or an error text. Options and the two command
 * words may come in any order. Option values are first collected as plain text and checked only
 * once the action is known, so a wrong combination, such as --race with bulk, is reported against
 * the chosen action. Dates must match the exact form, be real calendar dates and, with a time,
 * have a valid clock time. --help ends parsing at once and overrides everything.
 */
#include "CommandLine.h"

#include <charconv>
#include <map>

#include "io/FileIo.h"
#include "keiba/ClockText.h"

namespace palisandro {

namespace {

// Parser shares its cursor `next` with ParseCommandLine's loop, and Value advances that cursor
// past the value it takes.
struct Parser {
  const std::vector<std::string>& args;
  size_t next = 0;
  std::string error;

  // The next argument is taken whatever it looks like: "--day --race" sets the day to "--race",
  // and that text then fails the date check.
  bool Value(const std::string& option, std::string& out) {
    if (next >= args.size()) {
      error = option + " needs a value";
      return false;
    }
    out = args[next++];
    return true;
  }
};

// Reads exactly `count` ASCII digits with no sign. For example, "2024-01-06" read from 5 with
// count 2 gives 1.
bool Digits(const std::string& text, size_t from, size_t count, int& value) {
  if (from + count > text.size()) return false;
  value = 0;
  for (size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

// "yyyy-mm-dd" or, when time is allowed, "yyyy-mm-ddThh:mm:ss".
std::optional<app::DateTime> ParseDate(const std::string& text, bool timeAllowed) {
  app::DateTime t;
  // Only lengths 10 and 19 are accepted, and 19 only when a time is allowed.
  if (text.size() != 10 && !(timeAllowed && text.size() == 19)) return std::nullopt;
  if (!Digits(text, 0, 4, t.year) || text[4] != '-' || !Digits(text, 5, 2, t.month) ||
      text[7] != '-' || !Digits(text, 8, 2, t.day)) {
    return std::nullopt;
  }
  // The calendar check runs before the time is read, so "2023-02-29" fails whether or not it has a
  // time.
  if (!KeibaFunc::IsCalendarDate(t.year, t.month, t.day)) return std::nullopt;
  if (text.size() == 19) {
    if (text[10] != 'T' || !Digits(text, 11, 2, t.hour) || text[13] != ':' ||
        !Digits(text, 14, 2, t.minute) || text[16] != ':' || !Digits(text, 17, 2, t.second)) {
      return std::nullopt;
    }
    // 24:00:00 and a 60th second are rejected.
    if (t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
  }
  return t;
}

}  // namespace

const char kUsage[] =
    "usage: palisandro [--app-dir DIR] [--service DIR | --jvlink KIND] [--yes] fetch WHAT [options]\n"
    "\n"
    "  fetch setup|normal [--from yyyy-mm-dd[Thh:mm:ss]]\n"
    "        accumulated data (set-up or normal) from the given moment; without --from\n"
    "        from where the last acquisition ended\n"
    "  fetch odds --day yyyy-mm-dd --race I\n"
    "        odds time series of race I (0-based index of the day's race list)\n"
    "  fetch bulk --day|--month|--year yyyy-mm-dd\n"
    "        odds of every race of the day, of the stored days of its month or year\n"
    "  fetch results|mining|win5 --day yyyy-mm-dd [--race I]\n"
    "        results and payouts, mining predictions or WIN5 of the day; --race names\n"
    "        the race shown (default 0)\n"
    "\n"
    "usage: palisandro [--app-dir DIR] show --day yyyy-mm-dd --race I [--time T]\n"
    "                  [--table PAGE]... [--click-header COL]...\n"
    "        prints the tables of a stored race as their clipboard copies would\n"
    "\n"
    "  --app-dir DIR   application directory (default: the tool's own folder)\n"
    "  --service DIR   JV-Link service folder (default: $PALISANDRO_JVLINK_DIR, then\n"
    "                  JVLink in the application directory; on Windows the JV-Link\n"
    "                  control is the default)\n"
    "  --jvlink KIND   com[:PROGID]  the JV-Link control through COM (Windows;\n"
    "                                ProgID JVDTLab.JVLink unless given)\n"
    "                  wine[:PROGID] a JV-Link control installed under Wine, through\n"
    "                                jvlink-bridge.exe (Linux)\n"
    "                  default: $PALISANDRO_JVLINK, else the service folder\n"
    "  --yes           answer Yes to confirmation questions (otherwise No)\n"
    "\n"
    "Exit status: 0 done, 1 a JV-Link or write failure was reported (or the data\n"
    "needed is missing), 2 bad arguments.\n";

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine result;
  Parser p{args, 0, {}};
  Options o;
  std::vector<std::string> words;
  std::string from, day, month, year, race;
  int periods = 0;
  while (p.next < args.size()) {
    const std::string arg = args[p.next++];
    bool ok = true;
    // --help returns with no options and no error, and arguments after it are not examined.
    if (arg == "--help" || arg == "-h") {
      result.help = true;
      return result;
    } else if (arg == "--app-dir") {
      std::string dir;
      ok = p.Value(arg, dir);
      o.appDir = io::PathFromUtf8(dir);
    } else if (arg == "--service") {
      std::string dir;
      ok = p.Value(arg, dir);
      o.serviceDir = io::PathFromUtf8(dir);
    } else if (arg == "--jvlink") {
      std::string choice;
      ok = p.Value(arg, choice);
      o.jvlinkChoice = choice;
    } else if (arg == "--yes") {
      o.yes = true;
    } else if (arg == "--from") {
      ok = p.Value(arg, from);
    } else if (arg == "--day") {
      ok = p.Value(arg, day);
      // `periods` counts every occurrence, so "--day A --day B" gives 2 and later fails the
      // one-period rule.
      ++periods;
    } else if (arg == "--month") {
      ok = p.Value(arg, month);
      ++periods;
    } else if (arg == "--year") {
      ok = p.Value(arg, year);
      ++periods;
    } else if (arg == "--race") {
      ok = p.Value(arg, race);
    } else if (arg.rfind("-", 0) == 0) {
      result.error = "unknown option " + arg;
      return result;
    } else {
      words.push_back(arg);
    }
    if (!ok) {
      result.error = p.error;
      return result;
    }
  }

  static const std::map<std::string, Action> kWhat = {
      {"setup", Action::Setup},     {"normal", Action::Normal}, {"odds", Action::Odds},
      {"bulk", Action::BulkDay},    {"results", Action::Results},
      {"mining", Action::Mining},   {"win5", Action::Win5},
  };
  // There must be exactly two words: "fetch" and a known kind.
  if (words.size() != 2 || words[0] != "fetch" || !kWhat.count(words[1])) {
    // "nothing to do" appears only when no word was given at all.
    result.error = words.empty() ? "nothing to do" : "unknown command";
    return result;
  }
  o.action = kWhat.at(words[1]);
  const bool accumulated = o.action == Action::Setup || o.action == Action::Normal;

  if (accumulated) {
    if (periods > 0 || !race.empty()) {
      result.error = "fetch " + words[1] + " takes only --from";
      return result;
    }
    // Without --from, o.from stays empty.
    if (!from.empty()) {
      o.from = ParseDate(from, /*timeAllowed=*/true);
      if (!o.from) {
        result.error = "\"" + from + "\" is not a moment yyyy-mm-dd or yyyy-mm-ddThh:mm:ss";
        return result;
      }
    }
    result.options = o;
    return result;
  }

  if (!from.empty()) {
    result.error = "--from belongs to fetch setup and fetch normal";
    return result;
  }
  // Exactly one period option is required, and actions other than bulk need --day. For example,
  // "fetch odds --month 2024-01-01" gives periods 1 with an empty day, so it fails with "fetch
  // odds wants --day".
  if (periods != 1 || (o.action != Action::BulkDay && day.empty())) {
    result.error = o.action == Action::BulkDay ? "fetch bulk wants one of --day, --month, --year"
                                               : "fetch " + words[1] + " wants --day";
    return result;
  }
  // Only bulk can reach these lines with --month or --year, so only the bulk action is refined
  // here.
  if (!month.empty()) o.action = Action::BulkMonth;
  if (!year.empty()) o.action = Action::BulkYear;
  // --month and --year still need a full date. FetchBulk compares only its first 6 or 4 digits.
  const std::string& dateText = !day.empty() ? day : !month.empty() ? month : year;
  const auto date = ParseDate(dateText, /*timeAllowed=*/false);
  if (!date) {
    result.error = "\"" + dateText + "\" is not a date yyyy-mm-dd";
    return result;
  }
  // The date is stored in compact yyyymmdd form.
  o.raceDay = app::FormatCompactDate(*date);

  const bool raceAllowed = o.action == Action::Odds || o.action == Action::Results ||
                           o.action == Action::Mining || o.action == Action::Win5;
  if (!race.empty()) {
    if (!raceAllowed) {
      result.error = "--race is not used by fetch bulk";
      return result;
    }
    int index = -1;
    // The whole-string check rejects "", "1x" and "+1". "-1" parses, but the sign test rejects it,
    // and a value out of int range fails through ec.
    const auto [end, ec] = std::from_chars(race.data(), race.data() + race.size(), index);
    if (ec != std::errc() || end != race.data() + race.size() || index < 0) {
      result.error = "--race wants a race-list index 0, 1, ...";
      return result;
    }
    o.race = index;
  } else if (o.action == Action::Odds) {
    result.error = "fetch odds wants --race";
    return result;
  }
  result.options = o;
  return result;
}

}  // namespace palisandro
