/*
 * Builds an owned BSTR from wide text, and reads one back as a view without copying.
 */
#include "jvlink/com/Bstr.h"

#include <climits>

namespace jvlink::com {

Bstr::Bstr(std::wstring_view text) {
  // Text longer than a UINT can count leaves the Bstr null, as does a failed allocation.
  if (text.size() <= UINT_MAX) {
    value_ = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  }
}

std::wstring_view Bstr::View() const {
  if (value_ == nullptr) return {};
  // The length comes from SysStringLen, not a NUL search, so embedded NULs stay in the view.
  return std::wstring_view(value_, SysStringLen(value_));
}

}  // namespace jvlink::com
