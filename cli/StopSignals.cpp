#include "cli/StopSignals.h"

#include <atomic>
#include <csignal>
#include <cstdlib>

#if !defined(_WIN32)
#include <signal.h>
#include <unistd.h>
#endif

namespace {

// What a signal handler may touch: a lock-free atomic, process-wide by necessity. Read once a
// read or a write of a block, so the batch pays nothing for it.
std::atomic<int> g_stopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr int kStopSignals[] = {
    SIGINT,
    SIGTERM,
#if !defined(_WIN32)
    SIGHUP,
#endif
};

void NoteStopSignal(int signal) {
    g_stopSignal.store(signal, std::memory_order_relaxed);
}

} // namespace

#if defined(_WIN32)

void CatchStopSignals() {
    for (const int signal : kStopSignals) {
        if (std::signal(signal, NoteStopSignal) == SIG_IGN) {
            std::signal(signal, SIG_IGN);
        }
    }
}

void EndByStopSignal(int signal) {
    std::_Exit(128 + signal);
}

#else

void CatchStopSignals() {
    for (const int signal : kStopSignals) {
        struct sigaction previous {};
        if (sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) {
            continue;
        }
        // Without SA_RESTART: a read that waits for input returns at once with EINTR. Caught
        // once: a second signal, while a reader that takes nothing holds up the line's end,
        // ends the tool at once.
        struct sigaction caught {};
        caught.sa_handler = NoteStopSignal;
        caught.sa_flags = SA_RESETHAND;
        sigemptyset(&caught.sa_mask);
        sigaction(signal, &caught, nullptr);
    }
}

void EndByStopSignal(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    _exit(128 + signal); // not reached: the default action ends the process
}

#endif

int PendingStopSignal() {
    return g_stopSignal.load(std::memory_order_relaxed);
}
