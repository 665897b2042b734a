#pragma once
// The application directory (the executable's folder) and the files and
// folders the program keeps beside it.
#include <filesystem>
#include <string>

#include "io/Status.h"

namespace app {

class AppPaths {
 public:
  explicit AppPaths(std::filesystem::path directory);

  // The folder of the running executable; the current directory when it
  // cannot be found.
  static AppPaths ForExecutable();

  const std::filesystem::path& directory() const { return directory_; }
  // The directory as text without a trailing separator (UTF-8).
  std::string DirectoryText() const;

  std::filesystem::path SettingsFile() const;  // Vantelscope2.ini
  std::filesystem::path ErrorLogFile() const;  // ErrorLog.txt
  std::filesystem::path DataFolder() const;    // Data
  std::filesystem::path CsvFolder() const;     // CSV
  std::filesystem::path DeveloperMarkerFile() const;
  std::filesystem::path HelpDocument() const;  // Vantelscope2.pdf

  // The developer menu is shown exactly when the marker file exists; its
  // content is never read.
  bool DeveloperMenuEnabled() const;

  // Makes the directory the process's current directory.
  io::Status EnterDirectory() const;

  // Creates Data and CSV when missing; existing folders are left alone.
  io::Status CreateFolders() const;

 private:
  std::filesystem::path directory_;
};

}  // namespace app
