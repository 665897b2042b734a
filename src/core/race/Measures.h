#pragma once
// Vote shares and estimated sales of one odds snapshot. All shares are in
// percent; sales are in units of 100 yen like the vote totals of the records.
#include <optional>
#include <string_view>

#include "race/CurrentTimePoint.h"

namespace race {

// Win share = 80 / odds; 0 for odds that are not positive.
double WinShare(double odds);

// Place shares of horses 1..runners from one O1 line, from the lower-bound
// (`upper` false) or upper-bound odds: weight = 26.6 / odds for every horse
// whose field is a positive number, normalised so the shares add up to 100.
// All 0 when no horse has a number.
PerHorse<double> PlaceShares(std::string_view o1Line, int runners, bool upper);

// Bracket-quinella or quinella share of one raw odds field value in tenths:
// R * 10 / tenths; 0 for non-positive tenths.
double QuinellaShare(int tenths, bool newPayoutRate);

// Pseudo win share S_h of horses 1..runners from one O2 line: the sum of
// (R/2) / odds over the quinella combinations that contain h and hold a
// positive number. Combinations with a horse beyond `runners` are left out.
PerHorse<double> PseudoWinShares(std::string_view o2Line, int runners, bool newPayoutRate);
// The same from decoded quinella odds (positive = odds).
PerHorse<double> PseudoWinShares(const std::array<double, kQuinellas>& quinellaOdds, int runners,
                                 bool newPayoutRate);

// Pseudo win odds = 80 / S; nothing when S is not positive.
std::optional<double> PseudoWinOdds(double pseudoShare);

// Cumulative estimated sales of one horse (units of 100 yen).
double CumulativeWinSales(double winTotal, double winOdds);            // total * (80/odds) / 100
double CumulativePlaceSales(double placeTotal, double placeLowShare);  // total * share / 100
double CumulativeQuinellaSales(double quinellaTotal, double pseudoShare);

// Sales within an interval: this snapshot's cumulative value minus the
// previous one; nothing when it would be negative.
std::optional<double> IntervalSales(double cumulative, double previousCumulative);

// A vote total field (11 digits) as a number; 0 when blank or not a number.
double VoteTotal(std::string_view field);

}  // namespace race
