// Every code of code page 932, both ways, against the table the system itself
// gives on Windows (fixtures/cp932/windows-cp932.txt).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "keiba/Cp932.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct WindowsTable {
  std::map<std::string, char32_t> reads;   // code bytes -> character
  std::map<char32_t, std::string> writes;  // character -> code bytes
};

std::string BytesFromHex(const std::string& hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

std::string Hex(std::string_view bytes) {
  std::string text;
  for (unsigned char b : bytes) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", b);
    text += digits;
  }
  return text;
}

std::string Utf8(char32_t c) {
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

WindowsTable LoadWindowsTable() {
  WindowsTable table;
  std::ifstream file(TEST_FIXTURE_DIR "/cp932/windows-cp932.txt");
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string first, second, third;
    fields >> first >> second >> third;
    if (first == "write") {
      table.writes[std::stoul(second, nullptr, 16)] = BytesFromHex(third);
      continue;
    }
    const char32_t character = std::stoul(second, nullptr, 16);
    table.reads[BytesFromHex(first)] = character;
    table.writes.emplace(character, BytesFromHex(third.empty() ? first : third));
  }
  return table;
}

const WindowsTable& Table() {
  static const WindowsTable table = LoadWindowsTable();
  return table;
}

class Cp932Table : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(Table().reads.empty())
        << "cannot read " TEST_FIXTURE_DIR "/cp932/windows-cp932.txt";
  }

  // One line per mismatch, shown together (at most the first 20).
  static void ExpectNoMismatches(const std::vector<std::string>& mismatches) {
    std::string shown;
    for (size_t i = 0; i < mismatches.size() && i < 20; ++i) shown += mismatches[i] + "\n";
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " mismatches:\n" << shown;
  }

  // Windows says which codes are valid. A rejected code is one U+FFFD, but an
  // ASCII second byte is read on its own, so it is never lost.
  static cp932::Conversion ExpectedRead(const std::string& code) {
    if (code.size() == 1 && static_cast<unsigned char>(code[0]) < 0x80) return {code, true};
    const auto found = Table().reads.find(code);
    if (found != Table().reads.end()) return {Utf8(found->second), true};
    std::string text(kReplacement);
    if (code.size() == 2 && static_cast<unsigned char>(code[1]) < 0x80) text += code[1];
    return {text, false};
  }

  static void CheckRead(const std::string& code, std::vector<std::string>& mismatches) {
    const cp932::Conversion expected = ExpectedRead(code);
    const cp932::Conversion decoded = cp932::Decode(code);
    if (decoded.text != expected.text || decoded.valid != expected.valid) {
      mismatches.push_back(Hex(code) + " reads as " + Shown(decoded) + ", expected " +
                           Shown(expected));
    }
  }

  static std::string Shown(const cp932::Conversion& conversion) {
    return Hex(conversion.text) + (conversion.valid ? "" : " (invalid)");
  }
};

TEST_F(Cp932Table, EverySingleByteReadsAsWindowsReadsIt) {
  // A lone lead byte is a truncated character; 0xA0 and 0xFD-0xFF are rejected.
  std::vector<std::string> mismatches;
  for (int b = 0; b < 0x100; ++b) CheckRead(std::string(1, static_cast<char>(b)), mismatches);
  ExpectNoMismatches(mismatches);
}

TEST_F(Cp932Table, EveryDoubleByteCodeReadsAsWindowsReadsIt) {
  std::vector<std::string> mismatches;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!cp932::IsLeadByte(static_cast<unsigned char>(lead))) continue;
    for (int trail = 0; trail < 0x100; ++trail) {  // the trail byte range and all around it
      CheckRead(std::string{static_cast<char>(lead), static_cast<char>(trail)}, mismatches);
    }
  }
  ExpectNoMismatches(mismatches);
}

TEST_F(Cp932Table, EveryCharacterIsWrittenAsWindowsWritesIt) {
  // Characters the table lacks, such as the wave dash U+301C or the yen sign,
  // become "?" rather than a look-alike.
  std::vector<std::string> mismatches;
  for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const auto found = Table().writes.find(c);
    const cp932::Conversion expected = found != Table().writes.end()
                                           ? cp932::Conversion{found->second, true}
                                           : cp932::Conversion{"?", false};
    const cp932::Conversion encoded = cp932::Encode(Utf8(c));
    if (encoded.text != expected.text || encoded.valid != expected.valid) {
      char name[16];
      std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
      mismatches.push_back(std::string(name) + " is written as " + Shown(encoded) + ", expected " +
                           Shown(expected));
    }
  }
  ExpectNoMismatches(mismatches);
}

TEST_F(Cp932Table, TheWholeTableConvertsAsOneText) {
  // One long text crosses every internal piece boundary; the leading "A" puts
  // double-byte characters across even offsets.
  std::string codes = "A";
  std::string characters = "A";
  for (const auto& [code, character] : Table().reads) {
    codes += code;
    characters += Utf8(character);
  }
  const cp932::Conversion decoded = cp932::Decode(codes);
  EXPECT_TRUE(decoded.valid);
  EXPECT_TRUE(decoded.text == characters) << "the table read as one text differs";

  std::string written = "A";
  characters = "A";
  for (const auto& [character, code] : Table().writes) {
    written += code;
    characters += Utf8(character);
  }
  const cp932::Conversion encoded = cp932::Encode(characters);
  EXPECT_TRUE(encoded.valid);
  EXPECT_TRUE(encoded.text == written) << "the table written as one text differs";
}

}  // namespace
