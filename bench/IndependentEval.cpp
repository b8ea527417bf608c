// independent_eval: quorvel-eval's batch (64-bit, standard input to standard output, one line
// out for each line in) done by IndependentEvaluator on one thread, so that the two programs
// can be timed on the same input and their outputs compared byte for byte. A measuring stick:
// the program never calls it. It reads in blocks and writes as it goes, so its memory is that
// of the longest line, whatever the number of lines.

#include "independent/IndependentEvaluator.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

constexpr std::size_t kBlock = 1 << 20;

bool WriteAll(const char* data, std::size_t size) {
    for (std::size_t done = 0; done < size;) {
        const ssize_t written = ::write(1, data + done, size - done);
        if (written <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Room for bytes that are written before they are read.
class Buffer {
public:
    explicit Buffer(std::size_t size)
        : m_bytes(std::make_unique_for_overwrite<char[]>(size)), m_size(size) {}

    char* data() { return m_bytes.get(); }
    std::size_t size() const { return m_size; }
    // Grows to `size`, keeping the bytes it holds.
    void resize(std::size_t size) {
        auto bytes = std::make_unique_for_overwrite<char[]>(size);
        std::memcpy(bytes.get(), m_bytes.get(), m_size);
        m_bytes = std::move(bytes);
        m_size = size;
    }

private:
    std::unique_ptr<char[]> m_bytes;
    std::size_t m_size;
};

} // namespace

int main() {
    IndependentEvaluator<std::int64_t> evaluator;
    // Neither buffer is cleared first: what is read or written fills it.
    Buffer input(kBlock + 1); // one byte more, for the NUL behind a last line
    Buffer output(kBlock);
    std::size_t held = 0;    // bytes of input not evaluated yet
    std::size_t written = 0; // bytes of output not written yet
    bool allEvaluated = true;
    bool atEnd = false;
    while (!atEnd) {
        const ssize_t got = ::read(0, input.data() + held, input.size() - 1 - held);
        atEnd = got <= 0;
        held += got > 0 ? static_cast<std::size_t>(got) : 0;
        char* line = input.data();
        char* const end = line + held;
        while (line != end) {
            char* feed = static_cast<char*>(std::memchr(line, '\n', std::size_t(end - line)));
            if (feed == nullptr && !atEnd) {
                break; // the rest of the line is still to come
            }
            char* const next = feed != nullptr ? feed + 1 : end;
            char* lineEnd = feed != nullptr ? feed : end;
            if (lineEnd != line && lineEnd[-1] == '\r') {
                --lineEnd;
            }
            *lineEnd = '\0';
            const std::size_t room =
                IndependentEvaluator<std::int64_t>::RoomFor(std::size_t(lineEnd - line)) + 1;
            if (output.size() - written < room) {
                if (!WriteAll(output.data(), written)) {
                    return 3;
                }
                written = 0;
                if (output.size() < room) {
                    output.resize(room);
                }
            }
            bool evaluated = false;
            char* out = evaluator.Write(line, output.data() + written, evaluated);
            *out++ = '\n';
            written = std::size_t(out - output.data());
            allEvaluated = allEvaluated && evaluated;
            line = next;
        }
        // The line not ended yet goes to the front; a line longer than the block makes room.
        held = std::size_t(end - line);
        std::memmove(input.data(), line, held);
        if (held == input.size() - 1) {
            input.resize(2 * input.size());
        }
    }
    if (!WriteAll(output.data(), written)) {
        return 3;
    }
    return allEvaluated ? 0 : 1;
}
