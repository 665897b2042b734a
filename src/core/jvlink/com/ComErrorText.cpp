/*
 * Turns COM failures into log text. An HRESULT becomes the system's message with its hex code. A
 * control's EXCEPINFO becomes source, description and code. TakeExceptionText runs the deferred
 * fill-in, moves each string into a Bstr so it is freed once, then clears the rest.
 */
#include "jvlink/com/ComErrorText.h"

#include <cstdio>

#include "jvlink/com/Bstr.h"
#include "os/SystemError.h"
#include "os/WideText.h"

namespace jvlink::com {

namespace {

std::string HexCode(HRESULT hr) {
  char text[16];
  // Eight upper-case hex digits, so E_FAIL becomes 0x80004005.
  std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(hr));
  return text;
}

// Takes the string out of the slot, so that it is freed exactly once.
std::string TakeText(BSTR& slot) {
  Bstr owner;
  *owner.Slot() = slot;
  // Nulling the slot keeps a later ClearExceptionInfo from freeing the same string again.
  slot = nullptr;
  return os::Utf8FromWide(owner.View());
}

}  // namespace

std::string HresultText(HRESULT hr) {
  const std::string code = HexCode(hr);
  const std::string text = os::SystemErrorText(static_cast<long>(hr));
  // When the system text is only the code, it is not repeated in brackets.
  if (text == code) return code;
  return text + "（" + code + "）";
}

std::string TakeExceptionText(EXCEPINFO& info) {
  if (info.pfnDeferredFillIn != nullptr) {
    info.pfnDeferredFillIn(&info);
    // Cleared after running, so a second pass over the same info does not fill it in again.
    info.pfnDeferredFillIn = nullptr;
  }
  const std::string source = TakeText(info.bstrSource);
  const std::string description = TakeText(info.bstrDescription);
  ClearExceptionInfo(info);
  // A control gives either its own code (wCode) or an SCODE, never both.
  const HRESULT code = info.wCode != 0 ? static_cast<HRESULT>(info.wCode) : info.scode;
  std::string text = source.empty() ? std::string() : source + "：";
  // Without a description, the code's system text is used; a zero code falls back to
  // DISP_E_EXCEPTION.
  if (description.empty()) return text + HresultText(code != 0 ? code : DISP_E_EXCEPTION);
  return text + description + "（" + HexCode(code) + "）";
}

void ClearExceptionInfo(EXCEPINFO& info) {
  SysFreeString(info.bstrSource);
  SysFreeString(info.bstrDescription);
  SysFreeString(info.bstrHelpFile);
  // SysFreeString ignores null, and nulling the fields here makes a repeat call harmless.
  info.bstrSource = nullptr;
  info.bstrDescription = nullptr;
  info.bstrHelpFile = nullptr;
}

}  // namespace jvlink::com
