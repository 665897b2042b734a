/*
 * Drives a JV-Link COM control through late-bound IDispatch calls. CreateComJvLink keeps a
 * ComJvLink only if Connect gets a usable apartment, creates the object and binds one dispatch
 * method per Operation. Each JV method packs its arguments as VARIANTARGs that point at local Bstr
 * and LONG values, then calls Invoke. Outputs are copied back only when the call succeeded. Invoke
 * refuses calls from any thread but the creating one, and each failure is reported through the
 * reporter and surfaces as kInternalError.
 */
#include <vector>

#include "jvlink/com/Bstr.h"
#include "jvlink/com/CallArguments.h"
#include "jvlink/com/ComErrorText.h"
#include "jvlink/com/ComJvLinkObject.h"
#include "jvlink/com/DispatchObjectCreation.h"
#include "jvlink/com/WideCp932.h"
#include "os/WideText.h"

namespace jvlink::com {

namespace {

// Method i of the dispatch caller is operation i.
std::vector<std::wstring> MethodNames() {
  std::vector<std::wstring> names;
  // Relies on Operation values running from 0 up to Close without gaps, so a bound method's index
  // equals its Operation value.
  for (int i = 0; i <= static_cast<int>(Operation::Close); ++i) {
    names.push_back(os::WideFromUtf8(OperationName(static_cast<Operation>(i))));
  }
  return names;
}

Bstr WideArgument(const std::string& utf8) { return Bstr(os::WideFromUtf8(utf8)); }

}  // namespace

ComJvLinkCreation CreateComJvLink(const std::string& progId, ProblemReporter reporter) {
  auto jvLink = std::make_unique<ComJvLink>(std::move(reporter));
  ComJvLinkCreation creation;
  // On failure the half-made object is destroyed and only the problem is returned.
  if (jvLink->Connect(progId, creation.problem)) creation.jvLink = std::move(jvLink);
  return creation;
}

ComJvLink::ComJvLink(ProblemReporter reporter) : reporter_(std::move(reporter)) {}

bool ComJvLink::Connect(const std::string& progId, std::string& problem) {
  // Checked first, so a thread whose COM could not start reports the join result instead of a
  // creation error.
  if (!apartment_.Usable()) {
    problem = "COMを使えません：" + HresultText(apartment_.JoinResult());
    return false;
  }
  IDispatch* object = CreateDispatchObject(progId, problem);
  if (object == nullptr) return false;
  std::string missing;
  // Binding fails when any operation's method name is missing from the control, and missing then
  // lists them.
  if (!dispatch_.Bind(object, MethodNames(), missing)) {
    problem = progId + " はJV-Linkとして使えません：" + missing;
    return false;
  }
  return true;
}

ComJvLink::~ComJvLink() {
  // Another thread must neither release the object nor leave the owner's
  // apartment: the object is leaked instead of touched from the wrong place.
  if (!apartment_.OnOwnerThread()) {
    dispatch_.Abandon();
    apartment_.Abandon();
  }
}

void ComJvLink::Report(const std::string& text) const {
  // An empty reporter silently drops the text.
  if (reporter_) reporter_(text);
}

void ComJvLink::ReportFailure(Operation operation, const std::string& what) const {
  Report("JV-Linkの呼び出しに失敗しました（" + std::string(OperationName(operation)) + "）：" +
         what);
}

std::optional<int> ComJvLink::Invoke(Operation operation, std::span<VARIANTARG> arguments) {
  // A call from another thread is refused before the object is touched, since the apartment ties
  // the object to its creating thread.
  if (!apartment_.OnOwnerThread()) {
    ReportFailure(operation, "JV-Linkを作成したスレッドとは別のスレッドからの呼び出しです");
    return std::nullopt;
  }
  Variant returned;
  std::string problem;
  if (!dispatch_.Call(static_cast<size_t>(operation), arguments, returned, problem)) {
    ReportFailure(operation, problem);
    return std::nullopt;
  }
  // The control's return must convert to an integer; otherwise its VARIANT type number is
  // reported.
  const auto value = IntegerFromVariant(returned.Value());
  if (!value) {
    ReportFailure(operation, "戻り値が整数ではありません（VARIANT型 " +
                                 std::to_string(V_VT(&returned.Value())) + "）");
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

int ComJvLink::Result(Operation operation, std::span<VARIANTARG> arguments) {
  // Every failure in Invoke collapses into kInternalError, and its cause has already been
  // reported.
  return Invoke(operation, arguments).value_or(result::kInternalError);
}

int ComJvLink::JVInit(const std::string& softwareId) {
  // The Bstr must live until Result returns, since the argument only points at it.
  const Bstr id = WideArgument(softwareId);
  VARIANTARG arguments[] = {TextArgument(id)};
  return Result(Operation::Init, arguments);
}

int ComJvLink::JVSetUIProperties() { return Result(Operation::SetUIProperties, {}); }

int ComJvLink::JVOpen(const std::string& dataspec, const std::string& fromtime, int option,
                      int& readcount, int& downloadcount, std::string& lastfiletimestamp) {
  const Bstr dataspecText = WideArgument(dataspec);
  const Bstr fromtimeText = WideArgument(fromtime);
  LONG reads = 0;
  LONG downloads = 0;
  Bstr timestamp;
  VARIANTARG arguments[] = {TextArgument(dataspecText),    TextArgument(fromtimeText),
                            IntegerArgument(option),       IntegerOutArgument(reads),
                            IntegerOutArgument(downloads), TextOutArgument(timestamp)};
  // Reset for each new stream, so a length mismatch is noted once per open rather than once per
  // session.
  lengthMismatchReported_ = false;
  const std::optional<int> returned = Invoke(Operation::Open, arguments);
  // Outputs are used only when the call returned a value; otherwise they stay zero and empty.
  readcount = returned ? static_cast<int>(reads) : 0;
  downloadcount = returned ? static_cast<int>(downloads) : 0;
  lastfiletimestamp = returned ? os::Utf8FromWide(timestamp.View()) : std::string();
  return returned.value_or(result::kInternalError);
}

int ComJvLink::JVStatus() { return Result(Operation::Status, {}); }

int ComJvLink::JVRead(std::string& buff, int& size, std::string& filename) {
  Bstr record;
  // The caller's size goes in as the value of the by-reference argument.
  LONG recordSize = size;
  Bstr file;
  VARIANTARG arguments[] = {TextOutArgument(record), IntegerOutArgument(recordSize),
                            TextOutArgument(file)};
  // Cleared after the arguments are built but before the call, so every failure path returns them
  // empty.
  buff.clear();
  size = 0;
  filename.clear();
  const std::optional<int> returned = Invoke(Operation::Read, arguments);
  if (!returned) return result::kInternalError;
  // Zero and negative codes pass through unchanged, with empty outputs.
  if (*returned <= 0) return *returned;
  const int taken = TakeRecord(*returned, record.View(), buff, size);
  // The file name is taken only for a record that converted.
  if (taken > 0) filename = os::Utf8FromWide(file.View());
  return taken;
}

int ComJvLink::TakeRecord(int returned, std::wstring_view record, std::string& buff, int& size) {
  // A positive return with an empty record is treated as a fault of the control.
  if (record.empty()) {
    ReportFailure(Operation::Read,
                  "戻り値 " + std::to_string(returned) + " なのにレコードが空です");
    return result::kInternalError;
  }
  auto bytes = Cp932FromWide(record);
  if (!bytes) {
    ReportFailure(Operation::Read, "シフトJISで表せない文字を含むレコードが返りました");
    return result::kInternalError;
  }
  // The record is what came back; its length is counted here. A control whose
  // count differs is noted once per stream, not once per record.
  if (static_cast<size_t>(returned) != bytes->size() && !lengthMismatchReported_) {
    lengthMismatchReported_ = true;
    Report("JV-Linkのレコード長が戻り値と違います（JVRead）：戻り値 " + std::to_string(returned) +
           "、レコード " + std::to_string(bytes->size()) + " バイト");
  }
  buff = std::move(*bytes);
  // size and the return value are the converted byte count, not the control's return: a return of
  // 100 with 98 bytes gives 98.
  size = static_cast<int>(buff.size());
  return size;
}

int ComJvLink::JVRTOpen(const std::string& dataspec, const std::string& key) {
  const Bstr dataspecText = WideArgument(dataspec);
  const Bstr keyText = WideArgument(key);
  VARIANTARG arguments[] = {TextArgument(dataspecText), TextArgument(keyText)};
  // A real-time open also starts a new stream, so the mismatch note is re-armed.
  lengthMismatchReported_ = false;
  return Result(Operation::RTOpen, arguments);
}

int ComJvLink::JVCancel() { return Result(Operation::Cancel, {}); }

int ComJvLink::JVClose() { return Result(Operation::Close, {}); }

}  // namespace jvlink::com
