#pragma once
// Errors as values: an operation that can fail returns a Status that says, in
// words a user can act on, what failed.
#include <string>
#include <utility>

namespace io {

class Status {
 public:
  enum class Code { Ok, NotFound, IoError, Corrupt, InvalidArgument };

  Status() = default;
  static Status Ok() { return Status(); }
  static Status NotFound(std::string message) { return Status(Code::NotFound, std::move(message)); }
  static Status IoError(std::string message) { return Status(Code::IoError, std::move(message)); }
  static Status Corrupt(std::string message) { return Status(Code::Corrupt, std::move(message)); }
  static Status InvalidArgument(std::string message) {
    return Status(Code::InvalidArgument, std::move(message));
  }

  bool ok() const { return code_ == Code::Ok; }
  bool IsNotFound() const { return code_ == Code::NotFound; }
  Code code() const { return code_; }
  const std::string& message() const { return message_; }

 private:
  Status(Code code, std::string message) : code_(code), message_(std::move(message)) {}
  Code code_ = Code::Ok;
  std::string message_;
};

}  // namespace io
