/*
 * Parses a race's DM and TM mining records into per-horse predicted times and scores, lets the
 * horse records' own mining times override the DM times, and ranks the horses by both.
 * MiningOfRace reads both records and the 18 horse records, then calls RankPredictions. Code that
 * changes the values itself can call RankPredictions again. MiningKey builds the text that ties a
 * mining record to its race record.
 */
#include "export/MiningRecords.h"

#include <algorithm>
#include <vector>

#include "keiba/RecordField.h"

namespace exporting {

namespace {

using KeibaFunc::FieldAt;
using KeibaFunc::LeadingInteger;

constexpr int kEntriesStart = 32;
constexpr int kDmEntryBytes = 15;
constexpr int kDmTimeOffset = 2;
constexpr int kDmTimeWidth = 5;
constexpr int kTmEntryBytes = 6;
constexpr int kTmScoreOffset = 2;
constexpr int kTmScoreWidth = 4;
constexpr int kSeMiningTime = 538;
constexpr int kSeMiningTimeWidth = 5;
constexpr int kMaxScore = 1000;
constexpr int kNoSeTime = 99999;  // all nines: the horse record carries no time

int EntryValue(std::string_view record, int index, int entryBytes, int offset, int width) {
  // Entry k starts at kEntriesStart + k * entryBytes; with 15-byte DM entries, horse 3 (k = 2)
  // reads its five-character time at 32 + 30 + 2 = 64.
  return LeadingInteger(FieldAt(record, kEntriesStart + index * entryBytes + offset, width));
}

// Horse numbers 1..18 with a value above 0, best first by `better`; the
// returned order gives the ranks.
template <typename Better>
void Rank(const PerMiningHorse<int>& value, PerMiningHorse<int>& rank, Better better) {
  std::vector<int> horses;
  for (int h = 1; h <= kMiningHorses; ++h) {
    // Values of 0 or below mean no prediction, so those horses keep the rank 0 that the clear
    // below gives them.
    if (value[static_cast<size_t>(h - 1)] > 0) horses.push_back(h);
  }
  std::sort(horses.begin(), horses.end(), [&](int a, int b) {
    return better(value[static_cast<size_t>(a - 1)], a, value[static_cast<size_t>(b - 1)], b);
  });
  // Cleared before filling, so a horse that has lost its value since the last ranking does not
  // keep its old rank.
  rank = {};
  for (size_t i = 0; i < horses.size(); ++i) {
    // Ranks follow sort position and are never shared, because ties fall back to the horse number.
    // Times of 9800 for horses 4 and 2 give horse 2 rank 1 and horse 4 rank 2.
    rank[static_cast<size_t>(horses[i] - 1)] = static_cast<int>(i) + 1;
  }
}

}  // namespace

std::string MiningKey(std::string_view record) {
  std::string key(FieldAt(record, 12, 8));  // year and month-day
  key += FieldAt(record, 20, 2);
  key += FieldAt(record, 26, 2);
  return key;
}

int MiningKind(std::string_view record) {
  const int kind = LeadingInteger(FieldAt(record, 3, 1));
  return kind == 7 ? kFinalMiningKind : kind;
}

MiningValues MiningOfRace(std::string_view dm, std::string_view tm,
                          const race::PerHorse<std::string>& se) {
  MiningValues values;
  values.timeKind = MiningKind(dm);
  values.versusKind = MiningKind(tm);
  for (int k = 0; k < kMiningHorses; ++k) {
    const size_t i = static_cast<size_t>(k);
    values.predictedTime[i] = EntryValue(dm, k, kDmEntryBytes, kDmTimeOffset, kDmTimeWidth);
    const int seTime = LeadingInteger(FieldAt(se[i], kSeMiningTime, kSeMiningTimeWidth));
    // A horse record time of 0, blank or all nines leaves the DM time; any other value replaces it
    // and marks the whole race's time prediction as final.
    if (seTime > 0 && seTime < kNoSeTime) {
      values.predictedTime[i] = seTime;
      values.timeKind = kFinalMiningKind;
    }
    const int score = EntryValue(tm, k, kTmEntryBytes, kTmScoreOffset, kTmScoreWidth);
    // Scores above 1000 count as no score.
    values.score[i] = score <= kMaxScore ? score : 0;
  }
  RankPredictions(values);
  return values;
}

void RankPredictions(MiningValues& values) {
  Rank(values.predictedTime, values.timeRank,
       [](int t1, int h1, int t2, int h2) { return t1 != t2 ? t1 < t2 : h1 < h2; });
  Rank(values.score, values.scoreRank,
       [](int s1, int h1, int s2, int h2) { return s1 != s2 ? s1 > s2 : h1 > h2; });
}

}  // namespace exporting
