#pragma once
// The time-point view: finds the snapshots of the selected time list item,
// stores them and their measures in the race's slot, and refreshes the views
// that show the selected moment.
#include <string>
#include <string_view>

namespace race {

class DayCatalogue;
class RaceModel;
struct LoadContext;

extern const char kNoWinOddsText[];  // "該当レースの単複枠オッズが見つかりません。"
extern const char kNoQuinellaOddsText[];  // "該当レースの馬連オッズが見つかりません。"

// Shows model.selectedTime of the loaded race. Does nothing without a loaded
// race or a selected time.
void ShowTimePoint(DayCatalogue& catalogue, RaceModel& model, const LoadContext& context);

// "MMDDhhmm" of a time list item "MM/DD hh:mm".
std::string TimeKeyOfItem(std::string_view item);

// A vote total field as "%11.0n": thousands separators, no decimals,
// right-aligned in 11 characters; empty for a blank field.
std::string VoteTotalText(std::string_view field);

}  // namespace race
