// Records between wide strings and CP932 bytes by the system's code page 932:
// what has a CP932 form round-trips byte for byte; what has none is refused
// rather than handed on as something else.
#include <gtest/gtest.h>

#include "jvlink/com/WideCp932.h"

namespace {

using jvlink::com::Cp932FromWide;
using jvlink::com::WideFromCp932;

TEST(WideCp932Test, RecordTextRoundTripsByteForByte) {
  const std::string records[] = {
      "O112026110705050101\r\n",
      "SE\x83\x41\x83\x43\x83\x5c\x83\x8b\x81\x40\x94\x6e\x96\xbc\r\n",  // アイソル　馬名 (0x5C
                                                                         // trail byte)
      "\xb6\xde\xd9\xcc\xdf\r\n",  // half-width katakana
      std::string("A\0B\r\n", 5),  // an embedded NUL
      "",
  };
  for (const std::string& record : records) {
    SCOPED_TRACE(record);
    EXPECT_EQ(Cp932FromWide(WideFromCp932(record)), record);
  }
}

TEST(WideCp932Test, TextWithoutACp932FormIsRefused) {
  const std::wstring texts[] = {
      L"\xD83D\xDE00 record\r\n",  // U+1F600
      L"record \xD800\r\n",        // a lone surrogate
      L"\x00E9t\x00E9\r\n",        // é has no CP932 form (no best-fit "e")
  };
  for (const std::wstring& text : texts) EXPECT_EQ(Cp932FromWide(text), std::nullopt);
}

}  // namespace
