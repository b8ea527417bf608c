/*
 * Parks a thread on a promise until Start sends true or the destructor sends false.
 */
#include "services/HistoryLoader.h"

#include <utility>

HistoryLoader::HistoryLoader(std::string path)
    : m_list(std::async(std::launch::async,
                        [path = std::move(path), go = m_go.get_future()]() mutable {
                            HistoryList list;
                            if (go.get()) {
                                list.LoadHistory(path);
                            }
                            return list;
                        })) {}

HistoryLoader::~HistoryLoader() {
    // m_list is destroyed before m_go and waits for the thread, so without this value go.get()
    // would block forever.
    if (!m_started) {
        m_go.set_value(false);
    }
    // The future, when still here, waits for the thread as it goes.
}

std::future<HistoryList> HistoryLoader::Start() {
    if (m_started) {
        return {};
    }
    m_started = true;
    m_go.set_value(true);
    // The returned future also waits for the thread when destroyed.
    return std::move(m_list);
}
