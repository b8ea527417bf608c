#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// `piece` written `count` times: the long and deeply nested texts of the engine's tests and
// benchmarks.
inline std::string Repeat(std::string_view piece, std::size_t count) {
    if (piece.size() == 1) {
        return std::string(count, piece[0]); // in one go: the deepest texts are millions long
    }
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}
