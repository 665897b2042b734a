// The colours and titles of the chart lines, the same in every chart that
// shows a horse or a bracket combination.
#include "analysis/ChartSeries.h"

#include <array>

#include "keiba/Combinations.h"

namespace analysis {
namespace {

// Pen width stays 1 unless a table entry sets it; only the yellow entries use 2.
struct LineStyle {
  Rgb colour;
  int penWidth = 1;
};

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kMaroon{128, 0, 0};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kOlive{128, 128, 0};
constexpr Rgb kLime{0, 255, 0};
constexpr Rgb kGrey{128, 128, 128};
constexpr Rgb kAqua{0, 255, 255};
constexpr Rgb kNavy{0, 0, 128};
constexpr Rgb kFuchsia{255, 0, 255};
constexpr Rgb kIndigo{64, 0, 128};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kTeal{0, 128, 128};
constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kSilver{192, 192, 192};
constexpr Rgb kOrange{255, 128, 0};
constexpr Rgb kPurple{128, 0, 128};

// Yellow is drawn two pixels wide so that it shows on the white plot area.
constexpr LineStyle kYellowLine{kYellow, 2};

// Horses 1..18.
constexpr std::array<LineStyle, kHorseSeriesCount> kHorseStyles = {{
    {kRed},  {kMaroon}, {kBlack}, kYellowLine, {kOlive},  {kLime},
    {kGrey}, {kAqua},   {kNavy},  {kFuchsia},  {kIndigo}, {kBlue},
    {kTeal}, {kIndigo}, {kGreen}, {kSilver},   {kRed},    {kBlue},
}};

// In bracket order: 1-1 … 1-8, 2-2 … 2-8, …, 8-8.
constexpr std::array<LineStyle, kBracketSeriesCount> kBracketStyles = {{
    {kBlack},  {kGrey},   {kSilver},  {kRed},    {kLime},   kYellowLine, {kBlue},  {kFuchsia},
    {kOrange}, {kMaroon}, {kIndigo},  {kGreen},  {kOlive},  {kNavy},     {kOlive}, {kNavy},
    {kPurple}, {kTeal},   {kRed},     {kMaroon}, {kGreen},  {kOlive},    {kNavy},  {kNavy},
    {kPurple}, {kTeal},   {kGrey},    {kGrey},   {kIndigo}, {kRed},      {kLime},  kYellowLine,
    {kBlue},   {kBlue},   {kFuchsia}, {kAqua},
}};

// The two brackets of combination 1..36.
std::pair<int, int> BracketsOf(int pair) {
  const std::string label = KeibaFunc::BracketPairLabel(pair);  // " 1- 2"
  // A label shorter than five characters gives brackets {0, 0} rather than reading past its end.
  if (label.size() < 5) return {0, 0};
  // Indexes 1 and 4 hold the two single-digit brackets; subtracting '0' makes them numbers, so "
  // 3- 7" gives {3, 7}.
  return {label[1] - '0', label[4] - '0'};
}

// Copies the style into a fresh series with no points. inLegend keeps its default of true until a
// caller changes it.
ChartSeries Line(std::string title, const LineStyle& style) {
  ChartSeries series;
  series.title = std::move(title);
  series.colour = style.colour;
  series.penWidth = style.penWidth;
  return series;
}

}  // namespace

// An out-of-range horse gets a default series with an empty title and pen width 1. Horse 4 maps to
// kHorseStyles[3], the two-pixel yellow line.
ChartSeries HorseLine(int horse) {
  if (horse < 1 || horse > kHorseSeriesCount) return {};
  return Line(std::to_string(horse), kHorseStyles[horse - 1]);
}

// The title uses the decoded brackets without padding, so pair 2 (the second in bracket order)
// gives "1-2". Out-of-range pairs get a default series.
ChartSeries BracketLine(int pair) {
  if (pair < 1 || pair > kBracketSeriesCount) return {};
  const auto [a, b] = BracketsOf(pair);
  return Line(std::to_string(a) + "-" + std::to_string(b), kBracketStyles[pair - 1]);
}

// Only titles and colours are set. Both lines start without points and with pen width 1, so a
// range builder that returns early leaves them empty.
RangeSeries EmptyRangeSeries() {
  RangeSeries range;
  range[0].title = "最高";
  range[0].colour = kRed;
  range[1].title = "最低";
  range[1].colour = kBlue;
  return range;
}

// Decodes the brackets as BracketLine does but joins them with a spaced dash. An out-of-range pair
// gives an empty string.
std::string BracketItemText(int pair) {
  if (pair < 1 || pair > kBracketSeriesCount) return {};
  const auto [a, b] = BracketsOf(pair);
  return std::to_string(a) + " - " + std::to_string(b);
}

}  // namespace analysis
