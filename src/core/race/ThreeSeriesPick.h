#pragma once
// The cuts applied to a race's snapshot lists and the choice of its three
// series time points.
#include <string>
#include <string_view>
#include <vector>

namespace race {

// First-data cut: drops leading lines announced (MMDDhhmm at 28) before
// `cut` ("MMDDhhmm"), always keeping at least one line. The win list compares
// the two as integers, the quinella list as texts.
enum class CutCompare { AsInteger, AsText };
void ApplyFirstDataCut(std::vector<std::string>& lines, std::string_view cut, CutCompare compare);

// Advance-sale cut: drops leading lines whose creation date (4, 8) differs
// from that of the last line.
void ApplyAdvanceSaleCut(std::vector<std::string>& lines);

enum class SeriesKind { O1, O2 };

struct SeriesSettings {
  bool notUse = false;          // [Time] NotUse: first, middle and last line
  std::string first = "0930";   // [Time] First as text
  std::string second = "1230";  // [Time] Second
  int thirdMinutes = 10;        // [Time] Third: minutes before the post time
};

struct ThreeSeriesPick {
  int first = -1, second = -1, third = -1;
  // The picked line indexes that are not negative, in the order first,
  // second, third (an index may appear twice).
  std::vector<int> Indexes() const;
};

// Picks the three time points of a (cut) snapshot list. `raceDayMmdd` is the
// month and day of the selected date, `postTime` the race's "hhmm".
ThreeSeriesPick PickThreeSeries(const std::vector<std::string>& lines, SeriesKind kind,
                                std::string_view raceDayMmdd, std::string_view postTime,
                                const SeriesSettings& settings);

// "hh:mm" of a snapshot line's announcement time.
std::string AnnouncedHourMinute(std::string_view line);
// "MM/DD hh:mm": the time list item of a snapshot line.
std::string TimeListItem(std::string_view line);

}  // namespace race
