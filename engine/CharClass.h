#pragma once

#include <array>

// What each byte of an expression can be to the scanner, looked up in one table. Only ASCII
// digits and letters count; every byte from 0x80 up is a character of its own.
namespace char_class {

inline constexpr unsigned char kDigit = 1;       // 0-9
inline constexpr unsigned char kHexLetter = 2;   // a-f, A-F
inline constexpr unsigned char kWord = 4;        // letters, digits and '_': identifier bytes
inline constexpr unsigned char kWordStart = 8;   // letters and '_'
inline constexpr unsigned char kBlank = 16;      // space and tab; nothing else
inline constexpr unsigned char kNumberTail = 32; // what may continue a decimal run: a-f, h, x, '.'
inline constexpr unsigned char kBracket = 64;    // ( and )
inline constexpr unsigned char kShift = 128;     // < and >, which begin the two-byte shifts

inline constexpr std::array<unsigned char, 256> kTable = [] {
    std::array<unsigned char, 256> table{};
    for (int c = '0'; c <= '9'; ++c) {
        table[c] = kDigit | kWord;
    }
    for (int c = 'a'; c <= 'z'; ++c) {
        table[c] = kWord | kWordStart;
        table[c - 'a' + 'A'] = kWord | kWordStart;
    }
    for (int c = 'a'; c <= 'f'; ++c) {
        table[c] |= kHexLetter | kNumberTail;
        table[c - 'a' + 'A'] |= kHexLetter | kNumberTail;
    }
    for (const char c : {'h', 'H', 'x', 'X'}) {
        table[static_cast<unsigned char>(c)] |= kNumberTail;
    }
    table['.'] = kNumberTail;
    table['_'] = kWord | kWordStart;
    table['('] = kBracket;
    table[')'] = kBracket;
    table['<'] = kShift;
    table['>'] = kShift;
    table[' '] = kBlank;
    table['\t'] = kBlank;
    return table;
}();

inline bool Is(char c, unsigned char classes) {
    return (kTable[static_cast<unsigned char>(c)] & classes) != 0;
}

} // namespace char_class
