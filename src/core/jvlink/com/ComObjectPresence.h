#pragma once
// The start-up check for a COM control: can an object of its ProgID be made
// here? The object is released at once.
#include <string>

namespace jvlink::com {

struct ComObjectPresence {
  bool present = false;
  std::string reason;  // why not, for the error log (UTF-8)
};

// Joins the calling thread to a single-threaded apartment for the check and
// leaves it again only if it joined here.
ComObjectPresence CheckComObjectPresent(const std::string& progId);

}  // namespace jvlink::com
