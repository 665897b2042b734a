#pragma once
// Injected failures of the stored-data service, so that every result code of
// every operation can be provoked from tests and from outside the program.
//
// A rule names an operation, the code it returns and the conditions under
// which it does; a rule without conditions fires on every call. When a rule
// fires the operation does nothing else: no stream opens, none closes, no
// record is consumed. Text form (several entries separated by ";"):
//
//   JVRTOpen=-504@key:2026121205050101;JVRead=-402@record:500;JVClose=-201@call:1
//
// Conditions, all of which must hold: call:k (the k-th call of the operation),
// from:k (the k-th call and every later one), key:K (the JVRTOpen key, or the
// key of the open stream), dataspec:S (the dataspec of the call, or of the open
// stream), record:r (JVRead only: the call that would hand out the stream's
// r-th record; fires once per stream).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/Status.h"

namespace jvlink {

enum class Operation { Init, SetUIProperties, Open, Status, Read, RTOpen, Cancel, Close };

// "JVInit", "JVSetUIProperties", ...
std::string_view OperationName(Operation operation);

struct FaultRule {
  Operation operation = Operation::Init;
  int code = 0;
  std::optional<int> atCall;
  std::optional<int> fromCall;
  std::optional<std::string> key;
  std::optional<std::string> dataspec;
  std::optional<int> atRecord;
};

// What a call is about: its own dataspec and key, or those of the open stream.
struct CallContext {
  std::string dataspec;
  std::string key;
};

class FaultPlan {
 public:
  void Add(FaultRule rule);

  // Adds the entries of the text form. Entries that cannot be read are left
  // out and named in the returned status; the others are added.
  io::Status AddText(std::string_view text);

  // Counts a call of operation and gives the code it must return, if any
  // rule without a record condition fires.
  std::optional<int> OnCall(Operation operation, const CallContext& context);

  // For the JVRead call just counted by OnCall that is about to hand out the
  // stream's record number recordNumber (1-based).
  std::optional<int> OnRecord(const CallContext& context, int recordNumber);

  // A new stream opened: record conditions may fire again.
  void OnStreamOpened();

  bool empty() const { return rules_.empty(); }

 private:
  bool Matches(const FaultRule& rule, const CallContext& context) const;

  std::vector<FaultRule> rules_;
  std::vector<bool> firedInStream_;
  long long calls_[8] = {};
};

// One entry of the text form, or an explanation of what is wrong with it.
std::optional<FaultRule> ParseFaultEntry(std::string_view entry, std::string& error);

}  // namespace jvlink
