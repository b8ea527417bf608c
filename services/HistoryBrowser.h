#pragma once

#include "services/HistoryList.h"

#include <optional>
#include <string>
#include <string_view>

// Up and Down in the expression box, as a shell recalls its commands: the first Up shows the
// newest entry, each further Up an older one, Down a newer one, and Down past the newest brings
// back the text that was there before browsing began. Any edit and every calculation end the
// browsing, so the next Up starts at the newest entry again.
class HistoryBrowser {
public:
    // The text to show after Up, or none when there is nothing older (the oldest entry stays).
    std::optional<std::string> Older(const HistoryList& history, std::string_view current);
    // The text to show after Down, or none when no browsing is going on.
    std::optional<std::string> Newer(const HistoryList& history);
    // Forgets the position and the text kept from before browsing: the text was edited, or the
    // history changed.
    void Reset();

    bool IsBrowsing() const { return m_position >= 0; }

private:
    int m_position = -1; // the entry shown, -1 while not browsing
    std::string m_typed; // the text before the first Up
};
