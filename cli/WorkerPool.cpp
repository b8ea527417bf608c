#include "cli/WorkerPool.h"

#include <system_error>
#include <utility>

#if !defined(_WIN32)
#include <csignal>
#include <pthread.h>
#endif

namespace {

#if defined(_WIN32)

// Windows sends a console's Ctrl+C to a thread of its own; the workers need nothing.
class NoSignalsForNewThreads {
public:
    NoSignalsForNewThreads() {}
};

#else

// The workers take no signal meant for the process: the thread that made the pool answers
// them, also where it waits in a read. Faults stay with the thread that caused them.
class NoSignalsForNewThreads {
public:
    NoSignalsForNewThreads() {
        sigset_t blocked;
        sigfillset(&blocked);
        for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT}) {
            sigdelset(&blocked, fault);
        }
        pthread_sigmask(SIG_BLOCK, &blocked, &m_previous);
    }
    ~NoSignalsForNewThreads() { pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }
    NoSignalsForNewThreads(const NoSignalsForNewThreads&) = delete;
    NoSignalsForNewThreads& operator=(const NoSignalsForNewThreads&) = delete;

private:
    sigset_t m_previous;
};

#endif

} // namespace

WorkerPool::WorkerPool(unsigned threads) {
    const NoSignalsForNewThreads inheritedMask;
    try {
        m_threads.reserve(threads);
        for (unsigned i = 0; i < threads; ++i) {
            m_threads.emplace_back([this] { Work(); });
        }
    } catch (const std::system_error&) {
        // no more threads to be had (a process or memory limit): work with those there are
    }
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) {
        thread.join();
    }
}

void WorkerPool::Submit(std::function<void()> task) {
    if (m_threads.empty()) {
        task();
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    m_wake.notify_one();
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
            if (m_tasks.empty()) {
                return; // stopping, and nothing is left to do
            }
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        task();
    }
}
