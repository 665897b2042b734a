#pragma once
// Making the automation object registered under a ProgID, in the apartment of
// the calling thread (which must have joined one).
#include <ole2.h>

#include <string>

namespace jvlink::com {

// The object's IDispatch with one reference for the caller, or nullptr and the
// words: the ProgID is not registered, or the object cannot be made.
IDispatch* CreateDispatchObject(const std::string& progId, std::string& problem);

}  // namespace jvlink::com
