#pragma once

#include "services/HistoryList.h"

#include <future>
#include <string>

// Reads a history file on a thread of its own that is made at once but reads only once told
// to: the program makes it before the window system starts and lets it read once its window is
// on the screen, so that the reading takes nothing from the start-up.
class HistoryLoader {
public:
    explicit HistoryLoader(std::string path);
    // A reading never started is called off; the thread ends either way.
    ~HistoryLoader();
    HistoryLoader(const HistoryLoader&) = delete;
    HistoryLoader& operator=(const HistoryLoader&) = delete;

    // Lets the thread read the file, as HistoryList::LoadHistory reads it; the list it reads.
    // Only the first call starts anything: later ones give an invalid future.
    std::future<HistoryList> Start();

private:
    std::promise<bool> m_go;
    bool m_started = false;
    std::future<HistoryList> m_list;
};
