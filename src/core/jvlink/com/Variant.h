#pragma once
// A VARIANT with one owner, cleared when the owner goes; and the reading of a
// method's integer result from whatever type the control chose for it.
#include <ole2.h>

#include <optional>

namespace jvlink::com {

class Variant {
 public:
  Variant() { VariantInit(&value_); }
  ~Variant() { VariantClear(&value_); }
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;

  VARIANT* Get() { return &value_; }
  const VARIANT& Value() const { return value_; }

 private:
  VARIANT value_;
};

// The value of an integer VARIANT of any width that fits 32 bits; nullopt for
// any other type (a string "123" is not an integer result) or an overflow.
std::optional<long> IntegerFromVariant(const VARIANT& value);

}  // namespace jvlink::com
