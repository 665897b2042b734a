#include "app/OptionalFile.h"

#include <system_error>

#include "io/FileIo.h"

namespace app {

namespace fs = std::filesystem;

io::Status ReadOptionalFile(const fs::path& path, std::string& bytes) {
  bytes.clear();
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) return io::Status::Ok();
  if (ec) return io::Status::IoError(io::PathText(path) + " を調べられません: " + ec.message());
  // Checked here because reading a folder as a file is not reported as an error.
  if (status.type() != fs::file_type::regular) {
    return io::Status::IoError(io::PathText(path) + " はファイルではありません。");
  }
  io::Status read = io::ReadFile(path, bytes);
  if (read.IsNotFound()) return io::Status::Ok();  // removed in the meantime
  return read;
}

}  // namespace app
