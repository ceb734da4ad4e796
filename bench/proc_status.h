// A process's memory as the kernel counts it, read from /proc/<pid>/status.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace tarvelo::bench {

// A "kB" field of the status file, such as "VmHWM" (peak resident set) or
// "VmRSS" (resident now), in KiB; nothing when the process or field is gone.
[[nodiscard]] std::optional<long> StatusKiB(pid_t pid, const std::string& field);
[[nodiscard]] std::optional<long> OwnStatusKiB(const std::string& field);

} // namespace tarvelo::bench
