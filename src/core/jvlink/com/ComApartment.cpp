/*
 * Joins a single-threaded apartment on construction, and leaves it on destruction only when the
 * join succeeded and was not abandoned.
 */
#include "jvlink/com/ComApartment.h"

#include <objbase.h>

namespace jvlink::com {

// joined_ is computed from joinResult_, which is declared first and so initialised first. S_OK and
// S_FALSE both count as joined, and each needs its own CoUninitialize.
ComApartment::ComApartment()
    : joinResult_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)),
      joined_(SUCCEEDED(joinResult_)),
      owner_(std::this_thread::get_id()) {}

ComApartment::~ComApartment() {
  if (joined_) CoUninitialize();
}

// RPC_E_CHANGED_MODE means the thread was already initialised in the other mode: COM is usable,
// but there is nothing to undo.
bool ComApartment::Usable() const { return joined_ || joinResult_ == RPC_E_CHANGED_MODE; }

}  // namespace jvlink::com
