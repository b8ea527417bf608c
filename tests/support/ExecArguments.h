#pragma once

#include <string>
#include <vector>

// The texts as the null-terminated array that exec and posix_spawn take; valid while the texts
// live unchanged.
inline std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}
