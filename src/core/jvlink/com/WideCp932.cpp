/*
 * Converts records between UTF-16 and CP932 with the system's code-page calls. Each conversion
 * runs twice: once to measure the result, once to write it.
 */
#include "jvlink/com/WideCp932.h"

#include <windows.h>

#include <climits>

namespace jvlink::com {

namespace {

constexpr UINT kCodePage932 = 932;

}  // namespace

std::optional<std::string> Cp932FromWide(std::wstring_view wide) {
  if (wide.empty()) return std::string();
  // Halving the limit keeps both the input length and a result of two bytes per character within
  // int.
  if (wide.size() > INT_MAX / 2) return std::nullopt;
  const int length = static_cast<int>(wide.size());
  BOOL usedDefault = FALSE;
  const int needed = WideCharToMultiByte(kCodePage932, WC_NO_BEST_FIT_CHARS, wide.data(), length,
                                         nullptr, 0, nullptr, &usedDefault);
  // With WC_NO_BEST_FIT_CHARS, usedDefault reports any character without a CP932 form, so the
  // conversion fails instead of writing a look-alike.
  if (needed <= 0 || usedDefault) return std::nullopt;
  std::string bytes(static_cast<size_t>(needed), '\0');
  const int written = WideCharToMultiByte(kCodePage932, WC_NO_BEST_FIT_CHARS, wide.data(), length,
                                          bytes.data(), needed, nullptr, &usedDefault);
  if (written != needed || usedDefault) return std::nullopt;
  return bytes;
}

std::wstring WideFromCp932(std::string_view bytes) {
  // Empty or overlong input, or bytes the system cannot measure, give an empty wide string rather
  // than an error.
  if (bytes.empty() || bytes.size() > INT_MAX) return {};
  const int length = static_cast<int>(bytes.size());
  const int needed = MultiByteToWideChar(kCodePage932, 0, bytes.data(), length, nullptr, 0);
  if (needed <= 0) return {};
  std::wstring wide(static_cast<size_t>(needed), L'\0');
  MultiByteToWideChar(kCodePage932, 0, bytes.data(), length, wide.data(), needed);
  return wide;
}

}  // namespace jvlink::com
