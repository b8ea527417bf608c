#pragma once

#include <string>
#include <string_view>

// Collects the output lines and writes them in large blocks, or each line at once when
// someone is watching (a terminal).
class OutputBuffer {
public:
    explicit OutputBuffer(bool writeEachLine);
    ~OutputBuffer();
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    // Output lines are added here, then Commit() writes them when their time has come.
    std::string& Pending() { return m_pending; }
    void Commit();
    // Adds a whole piece of output: kept while it is small, else written at once after what
    // is pending, without being copied first.
    void Add(std::string_view text);
    void Flush();

    // After the first failed write nothing more is written: what follows is dropped.
    bool Failed() const { return m_writeError != 0; }
    int WriteError() const { return m_writeError; }

private:
    std::string m_pending;
    bool m_writeEachLine;
    int m_writeError = 0; // the code of the failed write, 0 while every write succeeded
};
