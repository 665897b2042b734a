/*
 * Trims a race's odds lines and picks time points from them. One cut drops leading lines announced
 * before a cut time. Another drops leading lines created on a different date from the last line.
 * PickThreeSeries then chooses up to three line indexes, each nearest to a configured time on the
 * race day. The announcement field reads MMDDhhmm, and an index of -1 marks a point that was not
 * found. Indexes returns only the found points, in the order first, second, third.
 */
#include "race/ThreeSeriesPick.h"

#include <cstdlib>

#include "keiba/ClockText.h"
#include "keiba/RecordField.h"
#include "race/RecordLayout.h"

namespace race {

namespace {

using KeibaFunc::FieldAt;
using KeibaFunc::LeadingInteger;

std::string_view Announced(std::string_view line) {
  return FieldAt(line, layout::kAnnounced.pos, layout::kAnnounced.width);
}

std::string_view CreationDate(std::string_view line) {
  return FieldAt(line, layout::kCreationDate.pos, layout::kCreationDate.width);
}

// Keeps the nearest line; a tie keeps the earlier one.
struct Nearest {
  int index = -1;
  // The starting distance of 10000 is larger than any difference between two hhmm values, so any
  // line that is offered and matches the day is accepted.
  int distance = 10000;
  void Offer(int i, int d) {
    if (d < distance) {
      index = i;
      distance = d;
    }
  }
};

}  // namespace

void ApplyFirstDataCut(std::vector<std::string>& lines, std::string_view cut, CutCompare compare) {
  const int cutValue = LeadingInteger(cut);
  size_t drop = 0;
  // At least one line is always kept, even when every line comes before the cut; three early lines
  // leave only the last.
  while (lines.size() - drop > 1) {
    const std::string_view time = Announced(lines[drop]);
    const bool before =
        compare == CutCompare::AsInteger ? LeadingInteger(time) < cutValue : time < cut;
    if (!before) break;
    ++drop;
  }
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(drop));
}

void ApplyAdvanceSaleCut(std::vector<std::string>& lines) {
  if (lines.empty()) return;
  const std::string lastDate(CreationDate(lines.back()));
  size_t drop = 0;
  while (drop < lines.size() && CreationDate(lines[drop]) != lastDate) ++drop;
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(drop));
}

std::vector<int> ThreeSeriesPick::Indexes() const {
  std::vector<int> out;
  for (int i : {first, second, third}) {
    if (i >= 0) out.push_back(i);
  }
  return out;
}

ThreeSeriesPick PickThreeSeries(const std::vector<std::string>& lines, SeriesKind kind,
                                std::string_view raceDayMmdd, std::string_view postTime,
                                const SeriesSettings& settings) {
  ThreeSeriesPick pick;
  const int count = static_cast<int>(lines.size());
  // When the settings are not in use, the picks are the first, middle and last lines; 7 lines give
  // 0, 3 and 6, and a single line gives 0 for all three.
  if (settings.notUse) {
    if (count == 0) return pick;
    pick.first = 0;
    pick.second = count / 2;
    pick.third = count - 1;
    return pick;
  }
  const int f = LeadingInteger(settings.first);
  const std::string& s = settings.second;
  const int sValue = LeadingInteger(s);
  const std::string t = KeibaFunc::AddMinutes(postTime, -settings.thirdMinutes);
  const int tValue = LeadingInteger(t);
  // The second point is only looked for when it comes before the third.
  const bool searchSecond = t > s;

  Nearest first, second, third;
  for (int i = 0; i < count; ++i) {
    const std::string_view line = lines[static_cast<size_t>(i)];
    if (FieldAt(line, layout::kAnnouncedMonthDay.pos, layout::kAnnouncedMonthDay.width) !=
        raceDayMmdd) {
      continue;
    }
    // Distances are differences of the hhmm numbers themselves.
    const int v =
        LeadingInteger(FieldAt(line, layout::kAnnouncedHhmm.pos, layout::kAnnouncedHhmm.width));
    // Only lines from the race day are offered; for example, a target of 1030 and a line at 1027
    // give a distance of 3.
    first.Offer(i, std::abs(v - f));
    if (searchSecond) second.Offer(i, std::abs(v - sValue));
    third.Offer(i, std::abs(v - tValue));
  }
  pick.first = first.index;
  pick.second = second.index;
  pick.third = third.index;

  // For O1, the second pick never comes after the third, and it falls back to the third when it
  // was not found. For O2, only the first rule applies, so a missing second stays -1.
  if (kind == SeriesKind::O1) {
    if (pick.third < pick.second) {
      pick.second = pick.third;
    } else if (pick.second == -1 && pick.third >= 0) {
      pick.second = pick.third;
    }
  } else if (pick.second > pick.third) {
    pick.second = pick.third;
  }
  return pick;
}

std::string AnnouncedHourMinute(std::string_view line) {
  // Builds hh:mm from the hour and minute bytes of the announcement field; TimeListItem puts MM/DD
  // in front of it.
  return std::string(FieldAt(line, 32, 2)) + ":" + std::string(FieldAt(line, 34, 2));
}

std::string TimeListItem(std::string_view line) {
  return std::string(FieldAt(line, 28, 2)) + "/" + std::string(FieldAt(line, 30, 2)) + " " +
         AnnouncedHourMinute(line);
}

}  // namespace race
