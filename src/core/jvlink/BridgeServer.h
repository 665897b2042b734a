#pragma once
// The bridge's side of the exchange: answers the hello, then each request by
// calling the served JV-Link, until the input ends.
#include <string>
#include <utility>
#include <vector>

#include "io/Status.h"
#include "jvlink/BridgeFrame.h"
#include "jvlink/JvLink.h"

namespace jvlink::bridge {

// Problems the served JV-Link reports between two replies (give Add to its
// problem reporter); the next reply carries them to the program.
class PendingProblems {
 public:
  void Add(std::string problem) { problems_.push_back(std::move(problem)); }
  std::vector<std::string> Take() { return std::exchange(problems_, {}); }

 private:
  std::vector<std::string> problems_;
};

class BridgeServer {
 public:
  BridgeServer(JvLink& link, PendingProblems& problems) : link_(link), problems_(problems) {}

  // Ok when the input ends between two requests. Otherwise what stopped the
  // exchange: a message that cannot be read, a hello of another protocol
  // version (answered first, so the program can name it), or output that
  // cannot be written.
  io::Status Serve(ByteSource& input, ByteSink& output);

 private:
  JvLink& link_;
  PendingProblems& problems_;
};

}  // namespace jvlink::bridge
