#pragma once
// JV-Link through its COM automation object: the installed control, or any
// object offering the same eight methods with the same arguments. Methods are
// called by name through IDispatch; records arrive as wide strings and are
// handed on as CP932 bytes, so every layer above sees what the stored-data
// service gives. A call that fails in COM (dispatch failure, an exception the
// control raised, a result that makes no sense) returns -401 and is reported
// once in words, never thrown.
//
// The object belongs to the single-threaded apartment of the thread that
// created it; calls from any other thread are refused the same way, and it
// must be destroyed on that thread too (elsewhere it is leaked, not released).
// This header is free of system headers, so the program's choice of JV-Link
// can include it.
#include <functional>
#include <memory>
#include <string>

#include "jvlink/JvLink.h"
#include "jvlink/JvLinkSource.h"

namespace jvlink::com {

inline constexpr const char* kJvLinkProgId = kControlProgId;

// Receives one UTF-8 text per problem, "JV-Linkの呼び出しに失敗しました（JVRead）：…".
using ProblemReporter = std::function<void(const std::string&)>;

struct ComJvLinkCreation {
  std::unique_ptr<JvLink> jvLink;  // null when it could not be made
  std::string problem;             // then why (UTF-8)
};

// Joins the calling thread to a single-threaded apartment, makes the object of
// progId and looks up its eight methods. The reporter is called for problems
// of later calls only; a failed creation is described in problem.
ComJvLinkCreation CreateComJvLink(const std::string& progId, ProblemReporter reporter);

}  // namespace jvlink::com
