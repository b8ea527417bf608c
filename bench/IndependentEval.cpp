// independent_eval: quorvel-eval's batch (64-bit, standard input to standard output, one line
// out for each line in) done by IndependentEvaluator on one thread, so that the two programs
// can be timed on the same input and their outputs compared byte for byte. A measuring stick:
// the program never calls it.

#include "bench/IndependentEvaluator.h"

#include <string>
#include <string_view>
#include <unistd.h>

namespace {

bool WriteAll(const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t written = ::write(1, text.data() + done, text.size() - done);
        if (written <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

int main() {
    std::string input;
    for (;;) {
        constexpr std::size_t kRead = 1 << 20;
        const std::size_t size = input.size();
        input.resize(size + kRead);
        const ssize_t got = ::read(0, input.data() + size, kRead);
        input.resize(size + (got > 0 ? static_cast<std::size_t>(got) : 0));
        if (got <= 0) {
            break;
        }
    }
    IndependentEvaluator evaluator;
    std::string out;
    out.reserve(1 << 17);
    bool allEvaluated = true;
    std::string_view rest = input;
    while (!rest.empty()) {
        const std::size_t feed = rest.find('\n');
        std::string_view line = rest.substr(0, feed);
        rest.remove_prefix(feed == std::string_view::npos ? rest.size() : feed + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        allEvaluated = evaluator.Evaluate(line, out) && allEvaluated;
        out += '\n';
        if (out.size() >= (1 << 16)) {
            if (!WriteAll(out)) {
                return 3;
            }
            out.clear();
        }
    }
    if (!WriteAll(out)) {
        return 3;
    }
    return allEvaluated ? 0 : 1;
}
