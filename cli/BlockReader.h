#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Bytes of standard input in one buffer that is not filled with zeros first.
struct InputBlock {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
    std::size_t capacity = 0;

    void Reserve(std::size_t bytes);
    void Append(std::string_view text);
    std::string_view Text() const { return {data.get(), size}; }
};

// Reads standard input in large blocks that end at a line end (the last one may end without
// one), so that the lines can be evaluated where they lie. A line longer than a block is kept
// only up to its first zero byte, where its expression ends.
class BlockReader {
public:
    // The next block, into `block`, whose buffer is reused; false at the end of input.
    bool Next(InputBlock& block);
    // The code of the read error that ended the input, 0 when it ended normally.
    int ReadError() const { return m_readError; }

private:
    // Reads until the block holds `wanted` bytes, the end comes, or a read would wait; at
    // least one read is made.
    void Fill(InputBlock& block, std::size_t wanted);
    // Drops what was read from `from` on up to the line's end; the line feed and what follows
    // it stay, and dropping ends with them.
    void DropToLineEnd(InputBlock& block, std::size_t from);

    std::string m_carry; // the start of a line that the last block did not hold whole
    bool m_atEnd = false;
    bool m_dropping = false; // behind a long line's first zero byte, up to its line feed
    int m_readError = 0;
};
