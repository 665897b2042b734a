#pragma once
// Reaching the chosen JV-Link: the start-up's presence check and the one
// instance the program then talks to.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Clock.h"
#include "jvlink/JvLink.h"
#include "jvlink/JvLinkSource.h"

namespace jvlink {

// Receives worded problems of a JV-Link that are not result codes (COM
// failures, a bridge that died); the program writes them to the error log.
using ProblemReporter = std::function<void(const std::string&)>;

// True when the JV-Link can be reached: a service folder with its
// service.conf, a ProgID that resolves to an object that can be created, a
// bridge program and a Wine loader that exist. why says what is missing.
bool JvLinkPresent(const JvLinkSource& source, const std::filesystem::path& appDir,
                   std::string& why);

struct OpenedJvLink {
  std::unique_ptr<JvLink> jvLink;     // nothing: see error
  std::string error;
  std::vector<std::string> problems;  // refused lines of a service.conf and the like
};

// clock must outlive the JV-Link (the stored-data service's live mode reads it).
OpenedJvLink OpenJvLink(const JvLinkSource& source, const std::filesystem::path& appDir,
                        const app::Clock& clock, ProblemReporter report);

}  // namespace jvlink
