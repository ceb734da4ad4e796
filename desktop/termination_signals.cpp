#include "desktop/termination_signals.h"

#include "desktop/widgets/program.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace tarvelo::desktop {

namespace {

// A signal handler may call next to nothing, so it only writes a byte into
// one end of this pair; the event loop notices the other end becoming
// readable and ends the program from there, where anything may be called.
int signalPair[2] = {-1, -1};
constexpr int writeEnd = 0;
constexpr int readEnd = 1;

void OnTerminationSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // A full pair means an end is already on its way, so a lost byte is fine.
    [[maybe_unused]] const ssize_t written = ::write(signalPair[writeEnd], &byte, 1);
    errno = savedErrno;
}

void EndOnSignalByte()
{
    char byte = 0;
    while (::read(signalPair[readEnd], &byte, 1) > 0) {
    }
    desktop::widgets::EndProgram();
}

} // namespace

void QuitOnTerminationSignals()
{
    // Without the pair the signals keep their default action, which still
    // ends the program, only less tidily.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalPair) != 0)
        return;

    auto* const notifier = new QSocketNotifier(signalPair[readEnd], QSocketNotifier::Read,
                                               QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, &EndOnSignalByte);

    struct sigaction action {};
    action.sa_handler = &OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

} // namespace tarvelo::desktop
