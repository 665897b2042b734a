/*
 * Each Read and Write overload passes its key's section, name and default to the matching IniFile
 * call, so the key's type picks the conversion.
 */
#include "app/SettingsKeys.h"

namespace app::settings {

int Read(const IniFile& ini, const IntKey& key) {
  return ini.ReadInteger(key.section, key.key, key.defaultValue);
}

bool Read(const IniFile& ini, const BoolKey& key) {
  return ini.ReadBool(key.section, key.key, key.defaultValue);
}

std::string Read(const IniFile& ini, const TextKey& key) {
  return ini.ReadString(key.section, key.key, key.defaultValue);
}

io::Status Write(IniFile& ini, const IntKey& key, int value) {
  return ini.WriteInteger(key.section, key.key, value);
}

io::Status Write(IniFile& ini, const BoolKey& key, bool value) {
  return ini.WriteBool(key.section, key.key, value);
}

io::Status Write(IniFile& ini, const TextKey& key, std::string_view value) {
  return ini.WriteString(key.section, key.key, value);
}

// Static storage keeps the span valid after return. "Time"/"First" appears twice, as kTimeFirst
// and kTimeFirstText, and "Time"/"AutoRdataGet" appears twice with defaults 15 and 10. So the same
// stored key occurs more than once here, each time with a different type or default.
std::span<const AnyKey> AllKeys() {
  // clang-format off
  static constexpr AnyKey kAll[] = {
      kLocateTop, kLocateLeft, kLocateWidth, kLocateHeight,
      kMaeUriIgnore,
      kTimeFirst, kTimeFirstText, kTimeIgnoFirstTime, kTimeSecond, kTimeThird, kTimeNotUse,
      kTimeAutoOzGet, kTimeAutoRdataGetDayLoad, kTimeAutoRdataGetDialog,
      kJvDataGetLastTime,
      kGraphYmax1, kGraphLogAxisY1, kGraphYmax2, kGraphLogAxisY2, kGraphLogAxisY3,
      kGraphLogAxisY4, kGraphYmax4,
      kGridFoldKenshu, kBakenshuHikakuSaHi,
      kMatrixNin, kMatrixOzOrNin,
      kStdDevKind,
      kDansoBorderRatio, kDansoBorderRatioF1, kDansoBorderRatioF2, kDansoBorderRatioUR,
      kCsvTimeTokutei, kCsvTimeB4hasso, kCsvTimeProperty, kCsvTimeOzOrNin,
  };
  // clang-format on
  return kAll;
}

}  // namespace app::settings
