#include "sample/ServiceFolderWriter.h"

#include <fstream>
#include <system_error>

#include "io/FileIo.h"

namespace sample {

io::Status ServiceFolderWriter::WriteText(const std::string& relative, const std::string& text) {
  const std::filesystem::path path = root_ / relative;
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) {
    return io::Status::IoError("cannot create the folder " + io::PathText(path.parent_path()) +
                               ": " + ec.message());
  }
  // A new file in a fresh folder: written beside its name and renamed, so no
  // half-written file ever carries the final name. No flush to disk per file:
  // a year of sample data is thousands of files, and an interrupted run is
  // simply run again into a new folder.
  std::filesystem::path part = path;
  part += ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
      std::filesystem::remove(part, ec);
      return io::Status::IoError("cannot write " + io::PathText(path));
    }
  }
  std::filesystem::rename(part, path, ec);
  if (ec) return io::Status::IoError("cannot rename " + io::PathText(part) + ": " + ec.message());
  ++files_;
  bytes_ += text.size();
  return io::Status::Ok();
}

io::Status ServiceFolderWriter::WriteRecords(const std::string& relative,
                                             const std::vector<std::string>& records) {
  size_t size = 0;
  for (const std::string& r : records) size += r.size();
  std::string text;
  text.reserve(size);
  for (const std::string& r : records) text += r;
  return WriteText(relative, text);
}

io::Status ServiceFolderWriter::WriteReleases(const std::string& relative,
                                              const std::vector<std::string>& moments) {
  return WriteText(relative, io::JoinLinesCrLf(moments));
}

std::string AccumulatedFile(const std::string& dataspec, const std::string& timestamp,
                            const std::string& name) {
  return "accumulated/" + dataspec + "/" + timestamp + "-" + name + ".jvd";
}

std::string RealtimeFile(const std::string& dataspec, const std::string& key) {
  return "realtime/" + dataspec + "/" + key + ".jvd";
}

std::string ReleaseFile(const std::string& dataspec, const std::string& key) {
  return "realtime/" + dataspec + "/" + key + ".release";
}

}  // namespace sample
