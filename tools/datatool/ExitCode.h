#pragma once

namespace datatool {

inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;      ///< the work could not be done (unreadable, damaged, unwritable)
inline constexpr int kUsageError = 2;  ///< the command line was wrong

}  // namespace datatool
