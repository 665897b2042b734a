/*
 * Resolves the application directory once and derives every file and folder path from it by
 * joining fixed names. It also checks for the developer marker file, makes the directory current
 * and creates the Data and CSV folders. Filesystem calls use the error_code overloads, so failures
 * come back as io::Status texts holding the path and the system message.
 */
#include "app/AppPaths.h"

#include <string_view>
#include <system_error>

#include "app/AppInfo.h"
#include "io/FileIo.h"
#include "os/ExecutablePath.h"

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDeveloperMarkerName = "WuqfTzfmnqoulhMWyPrdvggiuPwax.azo";

// The root path has no relative path, so it keeps its separator.
fs::path WithoutTrailingSeparator(fs::path path) {
  path = path.lexically_normal();
  // "/opt/app/" normalises to "/opt/app/" with an empty file name; drop it.
  if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
  return path;
}

// An existing directory returns Ok without further calls. create_directories also makes any
// missing parent folders.
io::Status CreateFolder(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return io::Status::Ok();
  fs::create_directories(folder, ec);
  if (ec) {
    return io::Status::IoError(io::PathText(folder) + " を作成できません: " + ec.message());
  }
  return io::Status::Ok();
}

}  // namespace

AppPaths::AppPaths(fs::path directory)
    : directory_(WithoutTrailingSeparator(std::move(directory))) {}

// When the executable's path is unknown, the current directory is used, and "." if even that
// cannot be read.
AppPaths AppPaths::ForExecutable() {
  std::error_code ec;
  const auto executable = os::ExecutablePath();
  if (executable && executable->has_parent_path()) return AppPaths(executable->parent_path());
  fs::path current = fs::current_path(ec);
  return AppPaths(ec ? fs::path(".") : current);
}

std::string AppPaths::DirectoryText() const { return io::PathText(directory_); }

fs::path AppPaths::SettingsFile() const {
  return directory_ / (std::string(kExecutableName) + ".ini");
}
fs::path AppPaths::ErrorLogFile() const { return directory_ / "ErrorLog.txt"; }
fs::path AppPaths::DataFolder() const { return directory_ / "Data"; }
fs::path AppPaths::CsvFolder() const { return directory_ / "CSV"; }
fs::path AppPaths::DeveloperMarkerFile() const { return directory_ / kDeveloperMarkerName; }
fs::path AppPaths::HelpDocument() const {
  return directory_ / (std::string(kExecutableName) + ".pdf");
}

// An error while checking counts as the file being absent.
bool AppPaths::DeveloperMenuEnabled() const {
  std::error_code ec;
  return fs::exists(DeveloperMarkerFile(), ec);
}

io::Status AppPaths::EnterDirectory() const {
  std::error_code ec;
  fs::current_path(directory_, ec);
  if (ec) {
    return io::Status::IoError(io::PathText(directory_) + " に移動できません: " + ec.message());
  }
  return io::Status::Ok();
}

// Data is created first; if that fails, CSV is not attempted and Data's error is returned.
io::Status AppPaths::CreateFolders() const {
  io::Status status = CreateFolder(DataFolder());
  if (!status.ok()) return status;
  return CreateFolder(CsvFolder());
}

}  // namespace app
