#pragma once
// Checks that a UTF-8 text is exactly width bytes wide in CP932 and that every
// character of it exists in CP932 (an unmappable one would be counted as "?").
#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

#include "keiba/Cp932.h"

inline ::testing::AssertionResult HasCp932Width(std::string_view utf8, size_t width) {
  if (!cp932::Encode(utf8).valid) {
    return ::testing::AssertionFailure() << '"' << utf8 << "\" has a character CP932 lacks";
  }
  const size_t actual = cp932::ByteWidth(utf8);
  if (actual != width) {
    return ::testing::AssertionFailure()
           << '"' << utf8 << "\" is " << actual << " bytes, expected " << width;
  }
  return ::testing::AssertionSuccess();
}
