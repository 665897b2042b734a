#pragma once
// Arguments of an IDispatch call as automation passes them. The VARIANTARGs
// only point at their values (no copy, nothing to free): the Bstr or integer
// named must outlive the call, and by-reference ones receive the callee's
// writes there.
#include <ole2.h>

#include "jvlink/com/Bstr.h"

namespace jvlink::com {

VARIANTARG TextArgument(const Bstr& text);      // VT_BSTR
VARIANTARG IntegerArgument(LONG value);         // VT_I4
VARIANTARG IntegerOutArgument(LONG& value);     // VT_BYREF | VT_I4
VARIANTARG TextOutArgument(Bstr& text);         // VT_BYREF | VT_BSTR
VARIANTARG VariantOutArgument(VARIANT& value);  // VT_BYREF | VT_VARIANT, as script engines pass

}  // namespace jvlink::com
