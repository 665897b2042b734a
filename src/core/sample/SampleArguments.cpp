/*
 * Turns the jvlink-sample arguments into a SampleCommand. Each option may appear once, and options
 * that take a value consume the next argument. After the loop, the set of options seen chooses
 * check mode, generate mode or an error. `out` is written only on success.
 */
#include "sample/SampleArguments.h"

#include <set>

namespace sample {

namespace {

// Accepts digits only, with no sign or spaces. The 19-digit limit keeps v * 10 + digit within
// uint64_t. On failure `value` is left unchanged; "007" gives 7.
bool ParseCount(const std::string& text, uint64_t max, uint64_t& value) {
  if (text.empty() || text.size() > 19) return false;
  uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  if (v > max) return false;
  value = v;
  return true;
}

}  // namespace

std::string SampleUsage() {
  return "usage: jvlink-sample --out DIR --first-day yyyy-mm-dd --days N [--today] [--seed N]\n"
         "       jvlink-sample --check DIR\n"
         "Writes a sample JV-Link service folder of N race days (the Saturdays and Sundays\n"
         "from the first day on; --today adds today as a race day served live), or checks\n"
         "the records of a service folder.\n";
}

bool ParseSampleArguments(const std::vector<std::string>& args, const Date& localToday,
                          SampleCommand& out, std::string& error) {
  SampleCommand command;
  std::set<std::string> seen;
  bool haveDays = false, haveFirst = false, haveOut = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    // Help wins only if it is reached before another argument has failed. The default
    // SampleCommand has mode Help.
    if (option == "--help" || option == "-h") {
      out = SampleCommand{};
      return true;
    }
    // The check runs before the option is recognised, so a repeated unknown option is reported as
    // given twice.
    if (!seen.insert(option).second) {
      error = option + " is given twice";
      return false;
    }
    if (option == "--today") {
      command.generate.today = localToday;
      continue;
    }
    const bool takesValue = option == "--out" || option == "--first-day" || option == "--days" ||
                            option == "--seed" || option == "--check";
    if (!takesValue) {
      error = "unknown option " + option;
      return false;
    }
    // An argument starting with "--" is taken as the next option rather than a value, so no value
    // can begin with "--".
    if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
      error = option + " needs a value";
      return false;
    }
    const std::string& value = args[++i];
    if (option == "--out") {
      command.generate.out = value;
      haveOut = true;
    } else if (option == "--check") {
      command.checkFolder = value;
    } else if (option == "--first-day") {
      if (!ParseIsoDate(value, command.generate.firstDay)) {
        error = "--first-day " + value + " is not a date of the form yyyy-mm-dd";
        return false;
      }
      haveFirst = true;
    } else if (option == "--days") {
      uint64_t days = 0;
      // Zero is parsed but rejected, so days must be 1 to kMaxDays.
      if (!ParseCount(value, kMaxDays, days) || days == 0) {
        error = "--days " + value + " is not a number of race days from 1 to " +
                std::to_string(kMaxDays);
        return false;
      }
      command.generate.days = static_cast<int>(days);
      haveDays = true;
    } else {
      uint64_t seed = 0;
      // Seeds above UINT64_MAX / 10 are rejected.
      if (!ParseCount(value, UINT64_MAX / 10, seed)) {
        error = "--seed " + value + " is not a whole number";
        return false;
      }
      command.generate.seed = seed;
    }
  }
  // --check must stand alone; for example "--check d --today" is an error.
  if (seen.count("--check")) {
    if (seen.size() > 1) {
      error = "--check takes no other options";
      return false;
    }
    command.mode = SampleCommand::Mode::Check;
    out = command;
    return true;
  }
  // Reached only with an empty argument list, since any argument either sets an option or returns
  // earlier.
  if (seen.empty()) {
    error = "nothing to do";
    return false;
  }
  // Reports only the first missing option, checked in the order --out, --first-day, --days.
  if (!haveOut || !haveFirst || !haveDays) {
    error = std::string("missing ") + (!haveOut     ? "--out DIR"
                                       : !haveFirst ? "--first-day yyyy-mm-dd"
                                                    : "--days N");
    return false;
  }
  command.mode = SampleCommand::Mode::Generate;
  out = command;
  return true;
}

}  // namespace sample
