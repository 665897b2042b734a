/*
 * Reads the race's horse file, 18 lines per race, and reports a pending draw when a registered
 * runner's slot has no horse number.
 */
#include "acquire/DrawCheck.h"

#include <algorithm>
#include <string>
#include <vector>

#include "io/FileIo.h"
#include "keiba/RecordField.h"

namespace acquire {

namespace {

using KeibaFunc::FieldAt;
using KeibaFunc::LeadingInteger;

constexpr int kHorsesPerRace = 18;
constexpr int kRacesPerHorseFile = 12;

}  // namespace

bool DrawPending(const DataFolder& folder, std::string_view raRecord) {
  const auto file = folder.HorseFile(FieldAt(raRecord, 12, 8), FieldAt(raRecord, 20, 2));
  std::string bytes;
  if (!file || !io::ReadFile(*file, bytes).ok()) return false;
  const std::vector<std::string> slots = io::SplitLines(bytes);
  const int race = LeadingInteger(FieldAt(raRecord, 26, 2));
  const int runners = std::min(LeadingInteger(FieldAt(raRecord, 882, 2)), kHorsesPerRace);
  // A race the horse file has no lines for has no known draw either.
  if (race < 1 || race > kRacesPerHorseFile) return runners > 0;
  for (int i = 0; i < runners; ++i) {
    const size_t line = static_cast<size_t>((race - 1) * kHorsesPerRace + i);
    // A slot past the end of the file reads as blank, so it counts as pending.
    const std::string_view slot = line < slots.size() ? std::string_view(slots[line]) : "";
    if (LeadingInteger(FieldAt(slot, 29, 2)) < 1) return true;
  }
  return false;
}

}  // namespace acquire
