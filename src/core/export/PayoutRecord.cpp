/*
 * Decodes an HR payout record into the per-bet-type tables of PayoutValues. Each bet type is a
 * Block of fixed-stride entries. ReadEntry reads one entry's numbers, payout and popularity from a
 * Block. ReadHorseBlock and ReadComboBlock turn those entries into horse payouts or labelled
 * combination payouts. ReadPayoutTables clears the tables and then reads all eight blocks.
 */
#include "export/PayoutRecord.h"

#include <array>

#include "keiba/NumberFormat.h"
#include "keiba/RecordField.h"

namespace exporting {

namespace {

using KeibaFunc::FieldAt;
using KeibaFunc::LeadingInteger;

// Payouts are nine digits wide in every block.
constexpr int kPayoutWidth = 9;

// Where a bet type's entries sit in the HR record. Every entry is the
// horse number or combination, then the payout, then the popularity.
struct Block {
  int first;            // 1-based position of entry 0
  int stride;           // bytes per entry
  int numberCount;      // horses or brackets in the combination
  int numberWidth;      // digits per number
  int popularityWidth;
};

// Each stride is the number digits plus nine payout digits plus the popularity digits: 2 + 9 + 2 =
// 13 for win, 2 * 2 + 9 + 3 = 16 for quinella, 3 * 2 + 9 + 4 = 19 for trifecta.
constexpr Block kWin{103, 13, 1, 2, 2};
constexpr Block kPlace{142, 13, 1, 2, 2};
constexpr Block kBracketQuinella{207, 13, 2, 1, 2};
constexpr Block kQuinella{246, 16, 2, 2, 3};
constexpr Block kQuinellaPlace{294, 16, 2, 2, 3};
constexpr Block kExacta{454, 16, 2, 2, 3};
constexpr Block kTrio{550, 18, 3, 2, 3};
constexpr Block kTrifecta{604, 19, 3, 2, 4};

struct Entry {
  std::array<int, 3> numbers{};
  int payout = 0;
  int popularity = 0;
};

Entry ReadEntry(std::string_view hr, const Block& block, int index) {
  Entry entry;
  // Positions follow from the block alone: place entry 2 starts at 142 + 2 * 13 = 168, with its
  // horse at 168..169, payout at 170..178 and popularity at 179..180.
  int position = block.first + index * block.stride;
  for (int n = 0; n < block.numberCount; ++n) {
    entry.numbers[static_cast<size_t>(n)] =
        LeadingInteger(FieldAt(hr, position, block.numberWidth));
    position += block.numberWidth;
  }
  entry.payout = LeadingInteger(FieldAt(hr, position, kPayoutWidth));
  entry.popularity = LeadingInteger(FieldAt(hr, position + kPayoutWidth, block.popularityWidth));
  return entry;
}

template <size_t N>
void ReadHorseBlock(std::string_view hr, const Block& block, std::array<HorsePayout, N>& out) {
  for (size_t i = 0; i < N; ++i) {
    const Entry entry = ReadEntry(hr, block, static_cast<int>(i));
    out[i] = {entry.numbers[0], entry.popularity, entry.payout};
  }
}

template <size_t N>
void ReadComboBlock(std::string_view hr, const Block& block, std::array<ComboPayout, N>& out) {
  for (size_t i = 0; i < N; ++i) {
    const Entry entry = ReadEntry(hr, block, static_cast<int>(i));
    const auto& n = entry.numbers;
    // The block's number count picks the two- or three-number label; a zero anywhere makes the
    // label empty, which marks the entry as holding no result.
    std::string label = block.numberCount == 2 ? CombinationLabel({n[0], n[1]})
                                               : CombinationLabel({n[0], n[1], n[2]});
    out[i] = {std::move(label), entry.popularity, entry.payout};
  }
}

}  // namespace

std::string CombinationLabel(std::initializer_list<int> numbers) {
  std::string label;
  for (const int number : numbers) {
    // One number below 1 empties the whole label, so a blank entry never shows part of a
    // combination.
    if (number < 1) return {};
    if (!label.empty()) label += '-';
    // Each number is right-aligned in two characters, so 3 and 12 give " 3-12".
    label += KeibaFunc::PadLeft(std::to_string(number), 2);
  }
  return label;
}

void ReadPayoutTables(std::string_view hr, PayoutValues& values) {
  values.ClearTables();
  ReadHorseBlock(hr, kWin, values.win);
  ReadHorseBlock(hr, kPlace, values.place);
  ReadComboBlock(hr, kBracketQuinella, values.bracketQuinella);
  ReadComboBlock(hr, kQuinella, values.quinella);
  ReadComboBlock(hr, kQuinellaPlace, values.quinellaPlace);
  ReadComboBlock(hr, kExacta, values.exacta);
  ReadComboBlock(hr, kTrio, values.trio);
  ReadComboBlock(hr, kTrifecta, values.trifecta);
}

}  // namespace exporting
