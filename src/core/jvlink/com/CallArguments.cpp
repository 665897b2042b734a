/*
 * Builds the VARIANTARGs passed to IDispatch calls. Each starts from an initialised empty
 * VARIANTARG, then gets its type and either a value or a pointer to the caller's storage.
 */
#include "jvlink/com/CallArguments.h"

namespace jvlink::com {

namespace {

VARIANTARG Argument(VARTYPE type) {
  VARIANTARG argument;
  // VariantInit clears the remaining fields before the type is set.
  VariantInit(&argument);
  V_VT(&argument) = type;
  return argument;
}

}  // namespace

VARIANTARG TextArgument(const Bstr& text) {
  VARIANTARG argument = Argument(VT_BSTR);
  // The Bstr keeps ownership. VariantClear on this argument would free the string under the Bstr,
  // which would later free it again.
  V_BSTR(&argument) = text.Get();
  return argument;
}

VARIANTARG IntegerArgument(LONG value) {
  VARIANTARG argument = Argument(VT_I4);
  V_I4(&argument) = value;
  return argument;
}

VARIANTARG IntegerOutArgument(LONG& value) {
  VARIANTARG argument = Argument(VT_BYREF | VT_I4);
  V_I4REF(&argument) = &value;
  return argument;
}

VARIANTARG TextOutArgument(Bstr& text) {
  VARIANTARG argument = Argument(VT_BYREF | VT_BSTR);
  // Points at the Bstr's own slot, so any string the callee writes there is freed by that Bstr.
  V_BSTRREF(&argument) = text.Slot();
  return argument;
}

VARIANTARG VariantOutArgument(VARIANT& value) {
  VARIANTARG argument = Argument(VT_BYREF | VT_VARIANT);
  V_VARIANTREF(&argument) = &value;
  return argument;
}

}  // namespace jvlink::com
