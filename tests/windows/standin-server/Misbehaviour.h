#pragma once
// Ways the stand-in can misbehave as a broken control would, so that tests can
// see the COM side cope. They come from the environment variable
// PALISANDRO_STANDIN_EXCEPTION, read when an object is made: entries
// "JVRead:k" or "JVRead:k:kind" separated by ";": the JVRead that would hand
// out the k-th record since the last JVOpen or JVRTOpen (1-based; file
// switches and "downloading" answers do not count) does, by kind,
//   exception    (default) the call fails with DISP_E_EXCEPTION and a filled EXCEPINFO
//   nullrecord   a positive result with buff left a null BSTR
//   textresult   the result comes back as a string, not an integer
//   shortresult  the result comes back as VT_I2 (a valid integer type)
//   unmappable   the record has a character without a CP932 form
//   wronglength  the result is one more than the record's byte count
// Entries that cannot be read are ignored.
#include <optional>
#include <string_view>
#include <vector>

namespace standin {

inline constexpr const char* kMisbehaviourEnvironmentVariable = "PALISANDRO_STANDIN_EXCEPTION";

enum class Misbehaviour { Exception, NullRecord, TextResult, ShortResult, Unmappable, WrongLength };

class MisbehaviourPlan {
 public:
  static MisbehaviourPlan FromText(std::string_view text);
  static MisbehaviourPlan FromEnvironment();

  // What the JVRead handing out the record-th record since the last open
  // must do, if anything.
  std::optional<Misbehaviour> AtRecord(int record) const;

 private:
  struct Entry {
    int record;
    Misbehaviour misbehaviour;
  };
  std::vector<Entry> entries_;
};

}  // namespace standin
