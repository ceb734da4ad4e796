/*
 * Scans a process's status file line by line and parses the number of the first line that carries
 * the field; the two public functions differ only in the path.
 */
#include "bench/proc_status.h"

#include <fstream>
#include <sstream>

namespace tarvelo::bench {
namespace {

[[nodiscard]] std::optional<long> ReadField(const std::string& path, const std::string& field)
{
    std::ifstream status(path);
    // The colon stops a field from matching a longer name that begins with it.
    const std::string key = field + ":";
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, key.size(), key) != 0)
            continue;
        // Extraction skips the padding before the number and leaves the unit unread.
        std::istringstream value(line.substr(key.size()));
        long kib = 0;
        if (value >> kib)
            return kib;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<long> StatusKiB(pid_t pid, const std::string& field)
{
    return ReadField("/proc/" + std::to_string(pid) + "/status", field);
}

std::optional<long> OwnStatusKiB(const std::string& field)
{
    return ReadField("/proc/self/status", field);
}

} // namespace tarvelo::bench
