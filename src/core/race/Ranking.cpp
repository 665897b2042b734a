/*
 * Builds fixed-width text keys for rankings, and turns a sorted key list back into per-horse ranks
 * by reading each key's last two characters as the horse number.
 */
#include "race/Ranking.h"

#include <algorithm>
#include <cstdio>

#include "keiba/DecimalText.h"
#include "keiba/RecordField.h"

namespace race {

PerHorse<int> TextKeyRanking::Ranks() {
  std::sort(keys_.begin(), keys_.end());
  PerHorse<int> ranks{};
  for (size_t i = 0; i < keys_.size(); ++i) {
    const std::string_view key = keys_[i];
    // A key shorter than two characters is read whole. A horse number outside 1..kHorses is
    // skipped, which leaves that horse's rank at 0.
    const int horse = KeibaFunc::LeadingInteger(key.substr(key.size() < 2 ? 0 : key.size() - 2));
    if (horse >= 1 && horse <= kHorses)
      ranks[static_cast<size_t>(horse - 1)] = static_cast<int>(i) + 1;
  }
  return ranks;
}

std::string RawField(std::string_view line, int pos, int width) {
  std::string field(KeibaFunc::FieldAt(line, pos, width));
  field.resize(static_cast<size_t>(width), ' ');  // a short line keeps the key's widths
  return field;
}

std::string HorseKey(int horse) {
  char text[8];
  std::snprintf(text, sizeof text, "%2d", horse);
  return text;
}

std::string OddsKey(double odds) { return KeibaFunc::FixedText(odds, 12, 1); }

}  // namespace race
