/*
 * Parses the environment text into a list of pairs, each a record number and a kind of
 * misbehaviour; AtRecord returns the kind for a given record. Entries that are malformed or belong
 * to other methods are skipped without a word. For example, "JVRead:3;JVRead:5:nullrecord" gives
 * Exception at record 3 and NullRecord at record 5.
 */
#include "Misbehaviour.h"

#include <charconv>
#include <string>

#include "os/Environment.h"

namespace standin {

namespace {

std::optional<Misbehaviour> KindFromName(std::string_view name) {
  // A missing kind, as in "JVRead:3" or "JVRead:3:", means an exception.
  if (name.empty() || name == "exception") return Misbehaviour::Exception;
  if (name == "nullrecord") return Misbehaviour::NullRecord;
  if (name == "textresult") return Misbehaviour::TextResult;
  if (name == "shortresult") return Misbehaviour::ShortResult;
  if (name == "unmappable") return Misbehaviour::Unmappable;
  if (name == "wronglength") return Misbehaviour::WrongLength;
  return std::nullopt;
}

}  // namespace

MisbehaviourPlan MisbehaviourPlan::FromText(std::string_view text) {
  MisbehaviourPlan plan;
  constexpr std::string_view kPrefix = "JVRead:";
  while (!text.empty()) {
    const size_t end = text.find(';');
    std::string_view entry = text.substr(0, end);
    // The last entry has no ';' after it, so the remaining text becomes empty and the loop ends.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Entries that do not start with "JVRead:" are skipped.
    if (entry.substr(0, kPrefix.size()) != kPrefix) continue;
    entry.remove_prefix(kPrefix.size());
    const size_t colon = entry.find(':');
    const std::string_view number = entry.substr(0, colon);
    const std::string_view kind =
        colon == std::string_view::npos ? std::string_view() : entry.substr(colon + 1);
    int call = 0;
    const auto parsed = std::from_chars(number.data(), number.data() + number.size(), call);
    const auto misbehaviour = KindFromName(kind);
    // The whole number must parse and be at least 1: "3x", "0" and "-1" are all dropped, as is an
    // unknown kind.
    if (parsed.ec != std::errc() || parsed.ptr != number.data() + number.size() || call < 1 ||
        !misbehaviour) {
      continue;
    }
    plan.entries_.push_back({call, *misbehaviour});
  }
  return plan;
}

MisbehaviourPlan MisbehaviourPlan::FromEnvironment() {
  const auto text = os::EnvironmentVariable(kMisbehaviourEnvironmentVariable);
  // If the variable is not set, the plan is empty and nothing misbehaves.
  return text ? FromText(*text) : MisbehaviourPlan();
}

std::optional<Misbehaviour> MisbehaviourPlan::AtRecord(int record) const {
  for (const Entry& entry : entries_) {
    // With duplicate record numbers, the first entry wins.
    if (entry.record == record) return entry.misbehaviour;
  }
  return std::nullopt;
}

}  // namespace standin
