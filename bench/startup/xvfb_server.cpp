#include "bench/startup/xvfb_server.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvelo::bench {
namespace {

constexpr auto kStartTimeout = std::chrono::seconds(10);

// Xvfb writes the display number it took, then a newline, once it listens.
// Returns the display as DISPLAY names it, ":N".
[[nodiscard]] std::string ReadDisplay(int fd)
{
    std::string display = ":";
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    // The bytes "99\n" build ":99\n", and dropping the newline leaves ":99". The deadline is fixed
    // up front, so slow bytes cannot stretch the wait.
    while (display.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            throw std::runtime_error("Xvfb did not report a display in time");
        char c = 0;
        const ssize_t got = read(fd, &c, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            throw std::runtime_error("Xvfb ended before it took a display (is it installed?)");
        display += c;
    }
    display.pop_back();
    return display;
}

} // namespace

XvfbServer::XvfbServer()
{
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        close(fds[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        const std::string fd = std::to_string(fds[1]);
        // Never reset: the server would start over each time a measured
        // start ends, and refuse the next one's connection meanwhile.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    try {
        display_ = ReadDisplay(fds[0]);
    } catch (...) {
        close(fds[0]);
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        throw;
    }
    close(fds[0]);
}

XvfbServer::~XvfbServer()
{
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

} // namespace tarvelo::bench
