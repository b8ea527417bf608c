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

    void Append(std::string_view text) { m_strPending.append(text); }
    void EndLine();
    void Flush();

    bool Failed() const { return m_bFailed; }

private:
    std::string m_strPending;
    bool m_bWriteEachLine;
    bool m_bFailed = false;
};
