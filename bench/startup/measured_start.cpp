/*
 * Times a program's start from outside, as a client of the X display it opens its window on. The
 * constructor subscribes to the root window's events and prepares the Damage extension. Measure
 * then launches the program, takes the times of its first mapped window and of that window's first
 * drawing, reads its peak memory and ends it. Both times count from a moment the child reports
 * through a pipe just before exec, so loading the program is included and the fork is not.
 */
#include "bench/startup/measured_start.h"

#include "bench/proc_status.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tarvelo::bench {
namespace {

constexpr auto kDrawTimeout = std::chrono::seconds(10);
constexpr auto kTermGrace = std::chrono::seconds(3);
constexpr auto kPollSlice = std::chrono::milliseconds(20);

// CLOCK_MONOTONIC is one clock for every process, so a time taken in the
// child just before exec compares with one taken here.
[[nodiscard]] std::int64_t NowNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// xcb hands out replies allocated with malloc, which the caller must release with free, not
// delete.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

// Reaps the child within the timeout: its wait status, or nothing while it
// still runs.
[[nodiscard]] std::optional<int> Reap(pid_t pid, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        int status = 0;
        // With WNOHANG, 0 means the child is still running, so the loop sleeps briefly and asks
        // again until the deadline.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return status;
        if (done < 0 && errno != EINTR)
            throw std::runtime_error("lost track of a child process");
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Forks and execs program; returns its pid and the time taken in the child
// just before exec. Everything the child needs is built before the fork.
[[nodiscard]] std::pair<pid_t, std::int64_t> Launch(const std::string& program,
                                                    const std::vector<std::string>& environment)
{
    // execve wants pointers to non-const characters but does not write to them. They point into
    // the caller's strings, which must stay unchanged until the fork.
    std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};
    std::vector<char*> envp;
    for (const std::string& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    int report[2];
    // Close-on-exec keeps the pipe out of the measured program and turns a successful exec into an
    // end of file for the parent.
    if (pipe2(report, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        close(report[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        const std::int64_t start = NowNanoseconds();
        (void)!write(report[1], &start, sizeof start);
        execve(program.c_str(), argv.data(), envp.data());
        const int error = errno;
        (void)!write(report[1], &error, sizeof error);
        // Leaves without running the exit handlers or flushing the stdio buffers copied from the
        // parent.
        _exit(127);
    }
    // While the parent held its own write end open, the second read below would never see the end
    // of file.
    close(report[1]);
    std::int64_t start = 0;
    int error = 0;
    const bool started = read(report[0], &start, sizeof start) == sizeof start;
    // The pipe closes on a successful exec; an errno arrives on a failed one.
    const bool failed = read(report[0], &error, sizeof error) > 0;
    close(report[0]);
    if (!started || failed) {
        // Collects the child that could not exec, so it does not stay behind as a zombie.
        waitpid(pid, nullptr, 0);
        throw std::runtime_error("cannot run " + program);
    }
    return {pid, start};
}

} // namespace

StartWatcher::StartWatcher(const std::string& display)
{
    int screenNumber = 0;
    connection_ = xcb_connect(display.c_str(), &screenNumber);
    // xcb_connect returns an object even when it fails, so the error has to be asked for and the
    // object still released.
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot connect to X display " + display);
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // The screen number comes from the display string: ":0.1" gives 1, so the iterator moves one
    // step past the first screen.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    root_ = screens.data->root;

    // On the root window this mask reports the creation and mapping of its direct children, the
    // top-level windows.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    const char name[] = "_NET_WM_PID";
    const XcbReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr));
    if (!atom)
        throw std::runtime_error("cannot intern _NET_WM_PID");
    pidAtom_ = atom->atom;

    // The extension must be told its client's version before it is used.
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    const XcbReply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
    if (!damage || !damage->present || !version)
        throw std::runtime_error("the X server lacks the Damage extension");
    // The server assigns an extension's event codes at run time, so the code to compare with is an
    // offset from its first event.
    damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
}

StartWatcher::~StartWatcher()
{
    xcb_disconnect(connection_);
}

// Compares the process id the window's own program stored in a property with the launched one. A
// window that is gone or has no such property counts as someone else's.
bool StartWatcher::IsOwnedBy(unsigned window, int pid)
{
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != sizeof(std::uint32_t))
        return false;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()))
           == static_cast<std::uint32_t>(pid);
}

// Works in three stages: wait for the map and the first drawing, let the program settle and read
// its memory, then ask it to quit. Failing to show or draw a window throws; a bad exit is only
// recorded in the figures.
StartFigures StartWatcher::Measure(const std::string& program,
                                   const std::vector<std::string>& environment,
                                   std::chrono::milliseconds settle)
{
    // Windows of the run before must not count for this one.
    while (xcb_generic_event_t* stale = xcb_poll_for_event(connection_))
        std::free(stale);

    const auto [pid, start] = Launch(program, environment);
    const auto deadline = std::chrono::steady_clock::now() + kDrawTimeout;
    // 0 stands for "not seen yet" in both times, which the conditions below rely on.
    std::int64_t mapped = 0;
    xcb_window_t window = XCB_WINDOW_NONE;
    std::int64_t drawn = 0;
    while (drawn == 0) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const std::int64_t received = NowNanoseconds();
            // The top bit only marks events sent by another client. Errors come through the same
            // queue with type 0 and match no branch.
            const std::uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Watched from its creation, long before the program can draw
                // in it: drawing is only seen once the window is mapped.
                const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
                if (created->parent == root_ && !created->override_redirect) {
                    // Nothing here empties the damage region again, so at this level a window
                    // reports its first drawing and not the later ones.
                    xcb_damage_create(connection_, xcb_generate_id(connection_), created->window,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    // Requests wait in a buffer until flushed; a late one could miss the first
                    // frame.
                    xcb_flush(connection_);
                }
            } else if (type == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
                // Keeps only the first matching window. Override-redirect windows, such as menus
                // and tooltips, do not count, nor do those of other processes.
                if (mapped == 0 && map->event == root_ && !map->override_redirect
                    && IsOwnedBy(map->window, pid)) {
                    mapped = received;
                    window = map->window;
                }
            } else if (type == damageNotify_) {
                // The first report of a window is its first frame, whole.
                const auto* damage = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
                if (mapped != 0 && drawn == 0 && damage->drawable == window)
                    drawn = received;
            }
            std::free(event);
        }
        // Comes before the failure checks, so a frame already seen counts even if the program has
        // ended since.
        if (drawn != 0)
            break;
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("lost the X display");
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            throw std::runtime_error(program + " ended without drawing a window");
        // One deadline covers both waits; whether the window was mapped only changes the message.
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            throw std::runtime_error(program + (mapped ? " drew nothing in its window in time"
                                                       : " showed no window in time"));
        }
        // Sleeps until the server sends something, but for 20 ms at most, so the child's end and
        // the deadline are noticed even when no event comes.
        pollfd ready{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&ready, 1, static_cast<int>(kPollSlice.count()));
    }

    std::this_thread::sleep_for(settle);
    StartFigures figures;
    // Nanoseconds to milliseconds: a window mapped 120,000,000 ns after the start gives 120.
    figures.mapMilliseconds = static_cast<double>(mapped - start) / 1e6;
    figures.drawnMilliseconds = static_cast<double>(drawn - start) / 1e6;
    // Must be read while the program runs, since the kernel drops the memory fields once it exits.
    // An unreadable field is reported as 0.
    figures.peakKiB = StatusKiB(pid, "VmHWM").value_or(0);

    kill(pid, SIGTERM);
    const std::optional<int> status = Reap(pid, kTermGrace);
    // True only for exit code 0 within the grace period; a program killed by the signal itself did
    // not exit normally and gives false.
    figures.exitedCleanly = status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
    if (!status) {
        // SIGKILL cannot be caught or ignored, so this wait needs no timeout.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    return figures;
}

} // namespace tarvelo::bench
