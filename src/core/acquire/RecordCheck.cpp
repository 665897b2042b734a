/*
 * Checks records before they are stored. CheckRecord takes a delivered record and CheckStoredLine
 * takes a line already in a file. Both return a Corrupt status whose Japanese message names the
 * record type. Both end in the same body check for embedded line breaks and text that does not
 * decode as CP932.
 */
#include "acquire/RecordCheck.h"

#include <string>

#include "keiba/Cp932.h"

namespace acquire {

namespace {

// The type id for a message; bytes that are not printable ASCII are not shown.
std::string ShownType(std::string_view record) {
  std::string id(record.substr(0, 2));
  for (char c : id) {
    // Any byte outside 0x21-0x7E shows the id as "?"; high bytes are excluded whether char is
    // signed or not.
    if (c < 0x21 || c > 0x7E) return "?";
  }
  return id;
}

// A line break inside the body would split the line when the file is read back.
io::Status CheckBody(std::string_view body, std::string_view type) {
  if (body.find_first_of("\r\n") != std::string_view::npos) {
    return io::Status::Corrupt(std::string(type) + " レコードの途中に改行があります。");
  }
  if (!cp932::Decode(body).valid) {
    return io::Status::Corrupt(std::string(type) + " レコードに Shift-JIS でない文字があります。");
  }
  return io::Status::Ok();
}

}  // namespace

io::Status CheckRecord(std::string_view record) {
  const int length = KeibaFunc::RecordLength(record);
  // A length of 0 rejects the record by its type, before its size is compared.
  if (length == 0) {
    return io::Status::Corrupt("レコード種別 \"" + ShownType(record) + "\" は保存できません。");
  }
  const std::string type = ShownType(record);
  if (record.size() != static_cast<size_t>(length)) {
    return io::Status::Corrupt(type + " レコードの長さが " + std::to_string(record.size()) +
                               " バイトです (正しくは " + std::to_string(length) + " バイト)。");
  }
  if (record.substr(record.size() - 2) != "\r\n") {
    return io::Status::Corrupt(type + " レコードが CR LF で終わっていません。");
  }
  // Only the body without CR LF is checked, so the record's own terminator is not taken for an
  // embedded break.
  return CheckBody(record.substr(0, record.size() - 2), type);
}

io::Status CheckStoredLine(std::string_view line, const KeibaFunc::RecordType& type) {
  if (line.substr(0, 2) != type.id) {
    return io::Status::Corrupt(std::string(type.id) + " の行に " + ShownType(line) +
                               " レコードがあります。");
  }
  // A stored line has no CR LF. Its id must match exactly before the length is compared.
  const size_t length = static_cast<size_t>(KeibaFunc::StoredLineLength(type));
  if (line.size() != length) {
    return io::Status::Corrupt(std::string(type.id) + " の行の長さが " +
                               std::to_string(line.size()) + " バイトです (正しくは " +
                               std::to_string(length) + " バイト)。");
  }
  return CheckBody(line, type.id);
}

}  // namespace acquire
