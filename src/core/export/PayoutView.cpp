/*
 * Builds the results tab's texts from PayoutValues: one PayoutBlockView per bet type, with each
 * entry turned into result, popularity and payout cells. Entries without a result become three
 * empty cells, so every block keeps one column per record entry and its rows stay aligned.
 */
#include "export/PayoutView.h"

#include <cstdio>
#include <string_view>

namespace exporting {

const char kResultRowTitle[] = "結果：";
const char kPopularityRowTitle[] = "人気：";
const char kPayoutRowTitle[] = "配当：";

namespace {

std::string RightAligned(int value, int width) {
  char text[24];
  // The width is a minimum, so a wider number keeps all its digits: popularity 123 in width 2
  // gives "123".
  std::snprintf(text, sizeof text, "%*d", width, value);
  return text;
}

PayoutCells Cells(std::string result, int popularity, int payout) {
  return {std::move(result), RightAligned(popularity, 2), RightAligned(payout, 8)};
}

bool IsBlankText(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// A label left empty, or one made of zero numbers by whoever filled the
// values, shows nothing.
bool ShowsCombination(const std::string& label) {
  return !IsBlankText(label) && label != " 0- 0" && label != " 0- 0- 0";
}

template <size_t N>
PayoutBlockView HorseBlock(const char* title, const std::array<HorsePayout, N>& entries) {
  PayoutBlockView view{title, {}};
  for (const HorsePayout& entry : entries) {
    // Horse 0 is the no-result marker; any other number is shown as it is.
    view.entries.push_back(entry.horse != 0
                               ? Cells(RightAligned(entry.horse, 2), entry.popularity,
                                       entry.payout)
                               : PayoutCells{});
  }
  return view;
}

template <size_t N>
PayoutBlockView ComboBlock(const char* title, const std::array<ComboPayout, N>& entries) {
  PayoutBlockView view{title, {}};
  for (const ComboPayout& entry : entries) {
    view.entries.push_back(ShowsCombination(entry.label)
                               ? Cells(entry.label, entry.popularity, entry.payout)
                               : PayoutCells{});
  }
  return view;
}

}  // namespace

std::array<PayoutBlockView, kPayoutBlockCount> PayoutViewBlocks(const PayoutValues& values) {
  // Listed top to bottom in display order, titled with the bet types' names.
  return {HorseBlock("単勝", values.win),
          HorseBlock("複勝", values.place),
          ComboBlock("枠連", values.bracketQuinella),
          ComboBlock("馬連", values.quinella),
          ComboBlock("ﾜｲﾄﾞ", values.quinellaPlace),
          ComboBlock("馬単", values.exacta),
          ComboBlock("三連複", values.trio),
          ComboBlock("三連単", values.trifecta)};
}

}  // namespace exporting
