#pragma once
// Every section and key of the settings file with its type and default. The
// rest of the program reads and writes settings only through these constants,
// so a key name or a default is spelt in exactly one place.
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "app/IniFile.h"
#include "io/Status.h"

namespace app::settings {

struct IntKey {
  std::string_view section, key;
  int defaultValue;
};
struct BoolKey {
  std::string_view section, key;
  bool defaultValue;
};
struct TextKey {
  std::string_view section, key;
  std::string_view defaultValue;
};

// Main window placement, pixels.
inline constexpr IntKey kLocateTop{"locate", "top", 10};
inline constexpr IntKey kLocateLeft{"locate", "left", 10};
inline constexpr IntKey kLocateWidth{"locate", "width", 1000};
inline constexpr IntKey kLocateHeight{"locate", "height", 700};

// Drop the snapshots of the advance-sale days of a race.
inline constexpr BoolKey kMaeUriIgnore{"MaeUri", "Ignore", false};

// First-data time and first of the three series times, "hhmm". Stored as
// four-digit text and read in two ways: as an integer by the race loader's
// first-data cut and the first-data time dialog (kTimeFirst), as text by the
// three-series selection and the three-series dialog (kTimeFirstText).
inline constexpr IntKey kTimeFirst{"Time", "First", 930};
inline constexpr TextKey kTimeFirstText{"Time", "First", "0930"};
inline constexpr BoolKey kTimeIgnoFirstTime{"Time", "IgnoFirstTime", true};
inline constexpr TextKey kTimeSecond{"Time", "Second", "1230"};
// Minutes before the post time.
inline constexpr IntKey kTimeThird{"Time", "Third", 10};
inline constexpr BoolKey kTimeNotUse{"Time", "NotUse", false};

// Automatic odds fetch lead time in minutes, two-digit text.
inline constexpr TextKey kTimeAutoOzGet{"Time", "AutoOzGet", "30"};
// Automatic results fetch interval in minutes. The day load sets the results
// timer with default 15 (kTimeAutoRdataGetDayLoad); the automatic acquisition
// dialog proposes 10 when nothing is stored (kTimeAutoRdataGetDialog).
inline constexpr IntKey kTimeAutoRdataGetDayLoad{"Time", "AutoRdataGet", 15};
inline constexpr IntKey kTimeAutoRdataGetDialog{"Time", "AutoRdataGet", 10};

// "yyyy/mm/dd hh:nn:ss" of the last file read by the accumulated acquisition.
inline constexpr TextKey kJvDataGetLastTime{"JvDataGet", "LastTime", ""};

// Odds charts: vertical maximum and axis kind (0 linear, 1 logarithmic).
inline constexpr IntKey kGraphYmax1{"Graph", "Ymax1", 500};
inline constexpr IntKey kGraphLogAxisY1{"Graph", "LogAxisY1", 1};
// Vote-share charts.
inline constexpr IntKey kGraphYmax2{"Graph", "Ymax2", 50};
inline constexpr IntKey kGraphLogAxisY2{"Graph", "LogAxisY2", 0};
// Vote-trend chart.
inline constexpr IntKey kGraphLogAxisY3{"Graph", "LogAxisY3", 0};
// Win-place difference chart.
inline constexpr IntKey kGraphLogAxisY4{"Graph", "LogAxisY4", 0};
inline constexpr IntKey kGraphYmax4{"Graph", "Ymax4", 50};

// Bet-type comparison: folding (0 off, 1 and 2 the two foldings) and
// difference or ratio (0 difference, 1 ratio).
inline constexpr IntKey kGridFoldKenshu{"GridFold", "kenshu", 0};
inline constexpr IntKey kBakenshuHikakuSaHi{"BakenshuHikaku", "SaHi", 0};

// Quinella matrix: ordering (0 win, 1 place low, 2 place high, 3 quinella
// popularity) and content (0 odds, 1 popularity).
inline constexpr IntKey kMatrixNin{"Matrix", "Nin", 0};
inline constexpr IntKey kMatrixOzOrNin{"Matrix", "OzOrNin", 0};

// Standard deviation: 0 sample, any other value population.
inline constexpr IntKey kStdDevKind{"StdDev", "kind", 0};

// Gap table threshold ratios, stored as the edit boxes' texts.
inline constexpr TextKey kDansoBorderRatio{"Danso", "BorderRatio", "1.5"};
inline constexpr TextKey kDansoBorderRatioF1{"Danso", "BorderRatioF1", "1.5"};
inline constexpr TextKey kDansoBorderRatioF2{"Danso", "BorderRatioF2", "1.5"};
inline constexpr TextKey kDansoBorderRatioUR{"Danso", "BorderRatioUR", "1.5"};

// Specific-time odds export: the time "hhmm", minutes before post time, time
// kind (0 race day, 1 day before, 2 before post time) and content (0 odds,
// 1 popularity order).
inline constexpr TextKey kCsvTimeTokutei{"CSVTime", "tokutei", "0930"};
inline constexpr IntKey kCsvTimeB4hasso{"CSVTime", "b4hasso", 10};
inline constexpr IntKey kCsvTimeProperty{"CSVTime", "property", 0};
inline constexpr IntKey kCsvTimeOzOrNin{"CSVTime", "OzOrNin", 0};

int Read(const IniFile& ini, const IntKey& key);
bool Read(const IniFile& ini, const BoolKey& key);
std::string Read(const IniFile& ini, const TextKey& key);

io::Status Write(IniFile& ini, const IntKey& key, int value);
io::Status Write(IniFile& ini, const BoolKey& key, bool value);
io::Status Write(IniFile& ini, const TextKey& key, std::string_view value);

using AnyKey = std::variant<IntKey, BoolKey, TextKey>;

// Every constant above, in the order of this file.
std::span<const AnyKey> AllKeys();

}  // namespace app::settings
