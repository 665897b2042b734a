#pragma once
// Reading the snapshot fields the charts plot. A field the line does not hold
// whole (a damaged, short line) reads as blank, never as the number its first
// digits would make.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "race/RecordLayout.h"

namespace analysis::chartfields {

namespace layout = race::layout;

// Popularity fields beside the win odds and the lowest place odds of horse h.
constexpr layout::Field WinRank(int h) { return {50 + 8 * (h - 1), 2}; }
constexpr layout::Field PlaceRank(int h) { return {278 + 12 * (h - 1), 2}; }

std::string_view WholeField(std::string_view line, layout::Field field);

// The odds of a field as a line plots them: the odds, 0 for a zero field,
// nothing for a blank, cancelled or garbled one.
std::optional<double> PlottedOdds(std::string_view line, layout::Field field);

// True when the field is blank or a cancel marker.
bool BlankOrCancelled(std::string_view line, layout::Field field);

// A rank field as a number; 0 when blank or not a number.
int RankAt(std::string_view line, layout::Field field);

// A vote total field (units of 100 yen); 0 when blank or not a number.
double TotalAt(std::string_view line, layout::Field field);

// The guard of the one-horse range charts: the horse's lowest place odds in
// the latest snapshot are neither blank nor cancelled.
bool HasLatestPlaceOdds(const std::vector<std::string>& o1Lines, int horse);

}  // namespace analysis::chartfields
