/*
 * Reads a whole service-folder file into bytes and sorts every outcome into Ok, Missing or
 * Unreadable without letting an exception escape.
 */
#include "jvlink/ServiceFile.h"

#include <exception>

#include "io/FileIo.h"

namespace jvlink {

FileRead ReadServiceFile(const std::filesystem::path& path, std::string& bytes) {
  bytes.clear();
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  // Checked before the read, so a folder or other non-regular path is Unreadable rather than
  // Missing.
  if (status.type() == std::filesystem::file_type::not_found) return FileRead::Missing;
  if (ec || status.type() != std::filesystem::file_type::regular) return FileRead::Unreadable;
  try {
    const io::Status read = io::ReadFile(path, bytes);
    if (read.ok()) return FileRead::Ok;
    // The file can vanish between the status check and the read, so a not-found here is also
    // Missing.
    return read.IsNotFound() ? FileRead::Missing : FileRead::Unreadable;
  } catch (const std::exception&) {  // e.g. no memory for a huge file
    // Clears any partial content so a caller never sees half a file.
    bytes.clear();
    return FileRead::Unreadable;
  }
}

}  // namespace jvlink
