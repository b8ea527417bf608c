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
    std::string& Pending() { return m_strPending; }
    void Commit();
    void Flush();

    bool Failed() const { return m_bFailed; }

private:
    std::string m_strPending;
    bool m_bWriteEachLine;
    bool m_bFailed = false;
};
