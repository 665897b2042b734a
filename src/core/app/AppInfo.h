#pragma once
// The program's fixed identity.
namespace app {

inline constexpr const char* kTitle = "Palisandro２";
inline constexpr const char* kVersionText = "Ver.2.80";
// Passed to JVInit: the 30-character ID followed by the version text.
inline constexpr const char* kSoftwareIdStem = "SA000001/SD000002/Vantelscope/";
inline constexpr const char* kExecutableName = "Vantelscope2";

}  // namespace app
