/*
 * Reads and writes the arguments of one IDispatch::Invoke by declaration index. Check must run
 * first: it refuses named arguments and wrong counts, converts in-arguments into texts_ and
 * integers_, and makes sure each out-argument is a by-reference slot. Text and Integer read the
 * converted values, and the Set methods write results back into the caller's slots. Each slot is
 * either typed (VT_BYREF with VT_I4 or VT_BSTR) or a referenced VARIANT that can hold anything.
 */
#include "DispatchArguments.h"

#include "jvlink/com/Variant.h"
#include "os/WideText.h"

namespace standin {

using jvlink::com::Variant;

namespace {

VARIANT* ReferencedVariant(VARIANTARG& argument) {
  // Only VT_BYREF|VT_VARIANT counts; the caller's VARIANT it points to may hold any type.
  return V_VT(&argument) == (VT_BYREF | VT_VARIANT) ? V_VARIANTREF(&argument) : nullptr;
}

// A by-reference slot of type (VT_BYREF | type) with somewhere to write, or a
// referenced VARIANT.
bool IsOutSlot(VARIANTARG& argument, VARTYPE type) {
  // A referenced VARIANT is accepted whatever it holds, because the result replaces its contents.
  if (ReferencedVariant(argument) != nullptr) return true;
  return V_VT(&argument) == (VT_BYREF | type) && V_BYREF(&argument) != nullptr;
}

}  // namespace

VARIANTARG& DispatchArguments::At(size_t index) const {
  // DISPPARAMS stores arguments reversed: with cArgs 6, index 0 is rgvarg[5] and index 5 is
  // rgvarg[0].
  return parameters_.rgvarg[parameters_.cArgs - 1 - index];
}

HRESULT DispatchArguments::Check(std::span<const Argument> signature, UINT* badArgument) {
  if (parameters_.cNamedArgs != 0) return DISP_E_NONAMEDARGS;
  if (parameters_.cArgs != signature.size()) return DISP_E_BADPARAMCOUNT;
  // Sized to the signature, so indexes line up and values from an earlier Check do not survive.
  texts_.assign(signature.size(), std::string());
  integers_.assign(signature.size(), 0);
  for (size_t i = 0; i < signature.size(); ++i) {
    const HRESULT hr = Read(i, signature[i]);
    if (FAILED(hr)) {
      // Reported in rgvarg order: the sixth declared argument (i = 5) of six gives 6 - 1 - 5 = 0.
      if (badArgument != nullptr) *badArgument = parameters_.cArgs - 1 - static_cast<UINT>(i);
      return hr;
    }
  }
  return S_OK;
}

HRESULT DispatchArguments::Read(size_t index, Argument kind) {
  VARIANTARG& argument = At(index);
  switch (kind) {
    case Argument::InText:
    case Argument::InInteger: {
      Variant converted;
      const VARTYPE type = kind == Argument::InText ? VT_BSTR : VT_I4;
      // Converted the way automation converts, so for example a number given as text is accepted
      // for an integer.
      if (FAILED(VariantChangeType(converted.Get(), &argument, 0, type))) {
        return DISP_E_TYPEMISMATCH;
      }
      if (kind == Argument::InText) {
        const BSTR text = V_BSTR(converted.Get());
        texts_[index] = os::Utf8FromWide(
            text == nullptr ? std::wstring_view() : std::wstring_view(text, SysStringLen(text)));
      } else {
        integers_[index] = V_I4(converted.Get());
      }
      return S_OK;
    }
    case Argument::OutInteger:
      return IsOutSlot(argument, VT_I4) ? S_OK : DISP_E_TYPEMISMATCH;
    case Argument::OutText:
      return IsOutSlot(argument, VT_BSTR) ? S_OK : DISP_E_TYPEMISMATCH;
  }
  // Reached only for a value outside the enumerators.
  return DISP_E_TYPEMISMATCH;
}

long DispatchArguments::OutInteger(size_t index) const {
  VARIANTARG& argument = At(index);
  if (VARIANT* referenced = ReferencedVariant(argument)) {
    Variant converted;
    // A referenced value that cannot become an integer reads as 0.
    if (FAILED(VariantChangeType(converted.Get(), referenced, 0, VT_I4))) return 0;
    return V_I4(converted.Get());
  }
  // Check has already ensured that this is a non-null VT_I4 reference.
  return *V_I4REF(&argument);
}

void DispatchArguments::SetInteger(size_t index, long value) {
  VARIANTARG& argument = At(index);
  if (VARIANT* referenced = ReferencedVariant(argument)) {
    // Frees whatever the caller's VARIANT held before, such as an earlier BSTR, before it is
    // overwritten.
    VariantClear(referenced);
    V_VT(referenced) = VT_I4;
    V_I4(referenced) = value;
    return;
  }
  *V_I4REF(&argument) = value;
}

void DispatchArguments::SetText(size_t index, std::wstring_view text) {
  // The explicit length keeps embedded NULs in the copy.
  Place(index, SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
}

void DispatchArguments::SetNullText(size_t index) { Place(index, nullptr); }

void DispatchArguments::Place(size_t index, BSTR value) {
  VARIANTARG& argument = At(index);
  if (VARIANT* referenced = ReferencedVariant(argument)) {
    VariantClear(referenced);
    V_VT(referenced) = VT_BSTR;
    V_BSTR(referenced) = value;
    return;
  }
  // The caller's old string is freed before it is replaced; SysFreeString does nothing on null.
  SysFreeString(*V_BSTRREF(&argument));
  *V_BSTRREF(&argument) = value;
}

}  // namespace standin
