#pragma once
// The program's title and version, shown by the splash and the about box.
namespace quobix::shell {

inline constexpr const char* kProgramTitle = "Quobix";
inline constexpr int kVersionMajor = 3;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 2;

}  // namespace quobix::shell
