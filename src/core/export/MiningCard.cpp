/*
 * Turns one horse's mining values into the texts of the race card's four mining cells, in two
 * variants. In the cell texts, missing ranks and scores become a full-width space. In the painted
 * texts, they become a blank or nothing. Both variants look the horse up through Of, which returns
 * all zeros for a horse outside 1..18, so such a horse gets only empty or placeholder texts.
 * MiningHeaderColour maps a prediction kind to its header background.
 */
#include "export/MiningCard.h"

#include <cstdio>

namespace exporting {

namespace {

constexpr char kFullWidthSpace[] = "　";
constexpr int kMaxTime = 99999;
constexpr int kMaxScore = 1000;

struct HorseValues {
  int time = 0, timeRank = 0, score = 0, scoreRank = 0;
};

HorseValues Of(const MiningValues& values, int horse) {
  if (horse < 1 || horse > kMiningHorses) return {};
  const size_t i = static_cast<size_t>(horse - 1);
  return {values.predictedTime[i], values.timeRank[i], values.score[i], values.scoreRank[i]};
}

// 13456 as "1.34.56": minutes, seconds, hundredths of the five-digit form.
std::string TimeText(int time) {
  // Zero, negative or over-five-digit times give an empty text; "%05d" pads shorter ones, so 9876
  // becomes "09876" and gives "0.98.76".
  if (time <= 0 || time > kMaxTime) return {};
  char digits[8];
  std::snprintf(digits, sizeof digits, "%05d", time);
  const std::string d(digits);
  return d.substr(0, 1) + "." + d.substr(1, 2) + "." + d.substr(3, 2);
}

std::string RankText(int rank, const char* none) {
  // Ranks below 1 return the caller's placeholder; others fill two columns, so 7 gives " 7".
  if (rank < 1) return none;
  char text[16];
  std::snprintf(text, sizeof text, "%2d", rank);
  return text;
}

// Tenths of an integer score, exact: 655 gives " 65.5".
std::string ScoreText(int score) {
  char text[24];
  std::snprintf(text, sizeof text, "%3d.%d", score / 10, score % 10);
  return text;
}

}  // namespace

MiningCells MiningCellTexts(const MiningValues& values, int horse) {
  const HorseValues v = Of(values, horse);
  return {TimeText(v.time), RankText(v.timeRank, kFullWidthSpace),
          v.score < 1 ? kFullWidthSpace : ScoreText(v.score),
          RankText(v.scoreRank, kFullWidthSpace)};
}

MiningCells MiningPaintedTexts(const MiningValues& values, int horse) {
  const HorseValues v = Of(values, horse);
  // Unlike the cell texts, which show any score of 1 or more, scores above kMaxScore paint nothing
  // here.
  return {TimeText(v.time), RankText(v.timeRank, " "),
          v.score >= 1 && v.score <= kMaxScore ? ScoreText(v.score) : "",
          RankText(v.scoreRank, " ")};
}

Rgb MiningHeaderColour(int kind) {
  switch (kind) {
    case 1: return {255, 255, 111};
    case 2: return {157, 255, 157};
    case 3: return {166, 202, 240};
    default: return {192, 192, 192};
  }
}

}  // namespace exporting
