#include "jvlink/com/Variant.h"

#include <climits>

namespace jvlink::com {

namespace {

bool IsIntegerType(VARTYPE type) {
  switch (type) {
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_I8:
    case VT_INT:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_UI8:
    case VT_UINT:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<long> IntegerFromVariant(const VARIANT& value) {
  if (!IsIntegerType(V_VT(&value))) return std::nullopt;
  Variant converted;
  // Through 64 bits with the range checked here: not every system refuses an
  // unsigned 32-bit value above the signed range when asked for VT_I4. The
  // system header takes the source as non-const; it is only read.
  VARIANT* source = const_cast<VARIANT*>(&value);
  if (FAILED(VariantChangeType(converted.Get(), source, 0, VT_I8))) return std::nullopt;
  const LONGLONG wide = V_I8(converted.Get());
  if (wide < LONG_MIN || wide > LONG_MAX) return std::nullopt;
  return static_cast<long>(wide);
}

}  // namespace jvlink::com
