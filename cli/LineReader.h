#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A line without the CR of its CR LF end.
inline std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

// Splits standard input into lines of any length, reading it in large blocks.
class LineReader {
public:
    // beforeWait runs before a read that would wait for more input, so pending work and output
    // are not held back from whoever is feeding the input line by line.
    explicit LineReader(std::function<void()> beforeWait);

    // The next line without its LF or CR LF, valid until the next call; false at the end.
    bool Next(std::string_view& line);

    // The code of the read error that ended the input, 0 when it ended normally.
    int ReadError() const { return m_nReadError; }

private:
    bool Fill();

    std::function<void()> m_beforeWait;
    std::vector<char> m_buffer;
    std::size_t m_nStart = 0;
    std::size_t m_nEnd = 0;
    std::string m_strPartial; // the start of a line that runs past the buffer
    std::string m_strLine;    // a line pieced together from several blocks
    bool m_bAtEnd = false;
    int m_nReadError = 0;
};
