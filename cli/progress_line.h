// How far a long simulation has got, on one line of the terminal that is
// rewritten in place and wiped at the end. Runs shorter than a second, and
// output that is not a terminal, get nothing.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace tarvelo::cli {

class ProgressLine {
public:
    // terminal: whether the stream is one (isatty on its descriptor).
    ProgressLine(std::FILE* stream, bool terminal, std::uint64_t total);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Show(std::uint64_t done, std::chrono::steady_clock::duration elapsed);
    // Wipes the line, so what follows starts on a clean one.
    void Clear();

private:
    std::FILE* stream_;
    bool terminal_;
    std::uint64_t total_;
    bool shown_ = false;
};

} // namespace tarvelo::cli
