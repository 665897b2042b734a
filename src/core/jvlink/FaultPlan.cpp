/*
 * Parses the text form of injected faults and decides, at each call, whether a rule fires. AddText
 * splits the text into entries, ParseFaultEntry reads "operation=code" and its "@" conditions, and
 * ParseCondition fills the optional fields of the rule. At run time OnCall counts each call per
 * operation and returns the code of the first matching rule that has no record condition. OnRecord
 * handles record rules, each at most once per stream, tracked in firedInStream_, which
 * OnStreamOpened resets and which Add keeps aligned with rules_ by index.
 */
#include "jvlink/FaultPlan.h"

#include <charconv>

namespace jvlink {

namespace {

// Lists every enumerator so that ParseOperation can find each one by its OperationName.
constexpr Operation kOperations[] = {Operation::Init,   Operation::SetUIProperties,
                                     Operation::Open,   Operation::Status,
                                     Operation::Read,   Operation::RTOpen,
                                     Operation::Cancel, Operation::Close};

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Text made only of spaces, tabs and line ends trims to an empty view.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "12x" is refused, and an empty text is refused as well.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  return value;
}

std::optional<int> ParseCount(std::string_view text) {
  auto value = ParseInt(text);
  // Counts start at 1, so "call:0" and negative values are refused.
  if (!value || *value < 1) return {};
  return value;
}

std::optional<Operation> ParseOperation(std::string_view name) {
  for (Operation op : kOperations) {
    if (OperationName(op) == name) return op;
  }
  return {};
}

// Reads one "name:value" condition into rule; false when it is not one.
bool ParseCondition(std::string_view condition, FaultRule& rule, std::string& error) {
  // Without a colon the whole condition is the name and the value is empty, so a bare "call" fails
  // the count check and a bare "key" fails the empty check.
  const auto colon = condition.find(':');
  const std::string_view name = Trim(condition.substr(0, colon));
  const std::string_view value =
      colon == std::string_view::npos ? std::string_view() : Trim(condition.substr(colon + 1));
  if (name == "call" || name == "from" || name == "record") {
    const auto count = ParseCount(value);
    if (!count) {
      error = std::string(name) + ": には 1 以上の整数が必要です";
      return false;
    }
    // A condition given twice keeps its last value.
    if (name == "call") rule.atCall = count;
    if (name == "from") rule.fromCall = count;
    if (name == "record") rule.atRecord = count;
    return true;
  }
  if (name == "key" || name == "dataspec") {
    if (value.empty()) {
      error = std::string(name) + ": の値がありません";
      return false;
    }
    (name == "key" ? rule.key : rule.dataspec) = std::string(value);
    return true;
  }
  error = "条件 \"" + std::string(condition) + "\" は使えません";
  return false;
}

}  // namespace

std::string_view OperationName(Operation operation) {
  switch (operation) {
    case Operation::Init: return "JVInit";
    case Operation::SetUIProperties: return "JVSetUIProperties";
    case Operation::Open: return "JVOpen";
    case Operation::Status: return "JVStatus";
    case Operation::Read: return "JVRead";
    case Operation::RTOpen: return "JVRTOpen";
    case Operation::Cancel: return "JVCancel";
    case Operation::Close: return "JVClose";
  }
  return "";
}

std::optional<FaultRule> ParseFaultEntry(std::string_view entry, std::string& error) {
  entry = Trim(entry);
  const auto equals = entry.find('=');
  if (equals == std::string_view::npos) {
    error = "\"操作=コード\" の形ではありません";
    return {};
  }
  FaultRule rule;
  const auto operation = ParseOperation(Trim(entry.substr(0, equals)));
  if (!operation) {
    error = "操作 \"" + std::string(Trim(entry.substr(0, equals))) + "\" はありません";
    return {};
  }
  rule.operation = *operation;
  std::string_view rest = entry.substr(equals + 1);
  // Example: "JVRead=-402@record:500" leaves rest "-402@record:500"; at is 4, so the code is -402
  // and the loop reads "record:500".
  auto at = rest.find('@');
  const auto code = ParseInt(Trim(rest.substr(0, at)));
  if (!code) {
    error = "コードが整数ではありません";
    return {};
  }
  rule.code = *code;
  // Each pass takes the text after one '@' up to the next; a trailing '@' gives an empty
  // condition, which is refused as unknown.
  while (at != std::string_view::npos) {
    rest = rest.substr(at + 1);
    at = rest.find('@');
    if (!ParseCondition(rest.substr(0, at), rule, error)) return {};
  }
  // Record conditions are checked only by OnRecord, which looks only at JVRead rules.
  if (rule.atRecord && rule.operation != Operation::Read) {
    error = "record: は JVRead にだけ使えます";
    return {};
  }
  return rule;
}

void FaultPlan::Add(FaultRule rule) {
  rules_.push_back(std::move(rule));
  firedInStream_.push_back(false);
}

io::Status FaultPlan::AddText(std::string_view text) {
  std::string problems;
  size_t start = 0;
  // Using <= lets the last entry after the final separator be read; start becomes size + 1 after
  // it and the loop ends.
  while (start <= text.size()) {
    auto end = text.find_first_of(";\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view entry = Trim(text.substr(start, end - start));
    if (!entry.empty()) {
      std::string error;
      if (auto rule = ParseFaultEntry(entry, error)) {
        Add(std::move(*rule));
      } else {
        // Bad entries are gathered into one message while the good ones are already added.
        if (!problems.empty()) problems += " / ";
        problems += "\"" + std::string(entry) + "\": " + error;
      }
    }
    start = end + 1;
  }
  if (problems.empty()) return io::Status::Ok();
  return io::Status::InvalidArgument("障害指定を読めません: " + problems);
}

bool FaultPlan::Matches(const FaultRule& rule, const CallContext& context) const {
  // OnCall counts before matching, so call:1 matches the first call; OnRecord does not count, so
  // it compares against the JVRead count that OnCall just raised.
  const long long calls = calls_[static_cast<int>(rule.operation)];
  if (rule.atCall && calls != *rule.atCall) return false;
  if (rule.fromCall && calls < *rule.fromCall) return false;
  if (rule.key && context.key != *rule.key) return false;
  if (rule.dataspec && context.dataspec != *rule.dataspec) return false;
  return true;
}

std::optional<int> FaultPlan::OnCall(Operation operation, const CallContext& context) {
  // Every call is counted, whether or not a rule fires, and counts are never reset.
  ++calls_[static_cast<int>(operation)];
  for (const auto& rule : rules_) {
    // Rules are tried in the order added, so an earlier match hides later rules for the same call.
    if (rule.operation == operation && !rule.atRecord && Matches(rule, context)) return rule.code;
  }
  return {};
}

std::optional<int> FaultPlan::OnRecord(const CallContext& context, int recordNumber) {
  for (size_t i = 0; i < rules_.size(); ++i) {
    const auto& rule = rules_[i];
    if (rule.operation != Operation::Read || !rule.atRecord || firedInStream_[i]) continue;
    if (*rule.atRecord == recordNumber && Matches(rule, context)) {
      // Marking the rule fired stops it firing again until OnStreamOpened clears the marks.
      firedInStream_[i] = true;
      return rule.code;
    }
  }
  return {};
}

void FaultPlan::OnStreamOpened() { firedInStream_.assign(rules_.size(), false); }

}  // namespace jvlink
