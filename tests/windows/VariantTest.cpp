// Reading a method's result from whatever VARIANT type a control chose: any
// integer type that fits, nothing else.
#include <gtest/gtest.h>

#include "jvlink/com/Bstr.h"
#include "jvlink/com/Variant.h"

namespace {

using jvlink::com::Bstr;
using jvlink::com::IntegerFromVariant;
using jvlink::com::Variant;

// Cases sit at the 32-bit edges: 0x7FFFFFFF fits, while 0x80000000 as VT_UI4 and -0x80000001 as
// VT_I8 are one step outside. VT_R8 12 shows that even a whole-numbered double is refused.
TEST(IntegerFromVariantTest, TakesIntegersThatFitAndRefusesEverythingElse) {
  const struct {
    VARTYPE type;
    LONGLONG value;
    std::optional<long> expected;
  } cases[] = {
      {VT_I4, -502, -502},
      {VT_I2, 1272, 1272},
      {VT_UI1, 200, 200},
      {VT_I8, -3, -3},
      {VT_UI4, 0x7FFFFFFF, 0x7FFFFFFF},
      {VT_I8, 0x100000000LL, std::nullopt},  // does not fit 32 bits
      {VT_UI4, 0x80000000LL, std::nullopt},
      {VT_I8, -0x80000001LL, std::nullopt},
      {VT_R8, 12, std::nullopt},
      {VT_BOOL, 0, std::nullopt},
      {VT_EMPTY, 0, std::nullopt},
      {VT_NULL, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    // Labels any failure with the VARTYPE of the case being checked.
    SCOPED_TRACE(c.type);
    Variant value;
    V_VT(value.Get()) = c.type;
    // Writes the value into the union member that matches the type; VT_EMPTY and VT_NULL carry no
    // value.
    switch (c.type) {
      case VT_I4:
        V_I4(value.Get()) = static_cast<LONG>(c.value);
        break;
      case VT_I2:
        V_I2(value.Get()) = static_cast<SHORT>(c.value);
        break;
      case VT_UI1:
        V_UI1(value.Get()) = static_cast<BYTE>(c.value);
        break;
      case VT_I8:
        V_I8(value.Get()) = c.value;
        break;
      case VT_UI4:
        V_UI4(value.Get()) = static_cast<ULONG>(c.value);
        break;
      case VT_R8:
        V_R8(value.Get()) = static_cast<double>(c.value);
        break;
      case VT_BOOL:
        // VARIANT_FALSE is 0, matching the value in the table.
        V_BOOL(value.Get()) = VARIANT_FALSE;
        break;
      default:
        break;
    }
    EXPECT_EQ(IntegerFromVariant(value.Value()), c.expected);
  }
}

TEST(IntegerFromVariantTest, RefusesTextThatSpellsANumber) {
  Variant value;
  V_VT(value.Get()) = VT_BSTR;
  // The text spells 123, yet no integer comes back: strings are not converted.
  V_BSTR(value.Get()) = SysAllocString(L"123");
  EXPECT_EQ(IntegerFromVariant(value.Value()), std::nullopt);
}

TEST(BstrTest, KeepsEmbeddedNulsAndTreatsNullAsEmpty) {
  // The explicit length of 5 keeps the embedded NUL and everything after it in the view.
  const Bstr text(std::wstring_view(L"A\0B\r\n", 5));
  EXPECT_EQ(text.View(), std::wstring_view(L"A\0B\r\n", 5));
  // A default Bstr is null, and its View is empty rather than failing.
  EXPECT_TRUE(Bstr().View().empty());
  EXPECT_TRUE(Bstr().IsNull());
}

}  // namespace
