#include "cli/StreamIo.h"

#include "cli/StopSignals.h"

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
std::ptrdiff_t ReadFd(int fd, char* buffer, std::size_t size) {
    return _read(fd, buffer, static_cast<unsigned>(size > 0x40000000 ? 0x40000000 : size));
}
std::ptrdiff_t WriteFd(int fd, const char* data, std::size_t size) {
    return _write(fd, data, static_cast<unsigned>(size > 0x40000000 ? 0x40000000 : size));
}
bool IsTerminal(int fd) {
    return _isatty(fd) != 0;
}
#else
std::ptrdiff_t ReadFd(int fd, char* buffer, std::size_t size) {
    return ::read(fd, buffer, size);
}
std::ptrdiff_t WriteFd(int fd, const char* data, std::size_t size) {
    return ::write(fd, data, size);
}
bool IsTerminal(int fd) {
    return ::isatty(fd) != 0;
}
#endif

// A stop signal that came during a write is answered once the line being written is whole:
// the rest of it is written first, then the process ends.
[[noreturn]] void StopAfterTheLine(int fd, std::string_view rest, bool atLineStart) {
    const int signal = PendingStopSignal();
    if (!atLineStart) {
        rest = rest.substr(0, rest.find('\n') + 1);
        while (!rest.empty()) {
            const std::ptrdiff_t written = WriteFd(fd, rest.data(), rest.size());
            if (written <= 0 && errno != EINTR) {
                break; // nowhere to finish it; what is there is all there can be
            }
            rest.remove_prefix(static_cast<std::size_t>(std::max<std::ptrdiff_t>(written, 0)));
        }
    }
    EndByStopSignal(signal);
}

// Writes data, which holds whole lines; with watchStop, a stop signal ends the process between
// two lines.
int WriteAll(int fd, std::string_view data, bool watchStop) {
    if (watchStop && PendingStopSignal() != 0) {
        StopAfterTheLine(fd, data, true);
    }
    bool atLineStart = true;
    while (!data.empty()) {
        const std::ptrdiff_t written = WriteFd(fd, data.data(), data.size());
        if (written > 0) {
            atLineStart = data[static_cast<std::size_t>(written) - 1] == '\n';
        }
        if (watchStop && PendingStopSignal() != 0) {
            StopAfterTheLine(
                fd, data.substr(static_cast<std::size_t>(std::max<std::ptrdiff_t>(written, 0))),
                atLineStart);
        }
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return errno;
        }
        if (written == 0) {
            return EIO; // nothing taken and no reason given: trying again would never end
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

} // namespace

std::ptrdiff_t ReadInput(char* buffer, std::size_t size, int& error) {
    for (;;) {
        // Every line written so far is whole: a stop signal ends the process here.
        if (const int signal = PendingStopSignal(); signal != 0) {
            EndByStopSignal(signal);
        }
        const std::ptrdiff_t count = ReadFd(0, buffer, size);
        if (count >= 0) {
            return count;
        }
        if (errno != EINTR) {
            error = errno;
            return -1;
        }
    }
}

int WriteOutput(std::string_view data) {
    return WriteAll(1, data, true);
}

void WriteError(std::string_view data) {
    WriteAll(2, data, false);
}

bool OutputIsTerminal() {
    return IsTerminal(1);
}

bool InputReady() {
#ifdef _WIN32
    return false; // unknown: take every read as one that may wait
#else
    pollfd input{0, POLLIN, 0};
    return ::poll(&input, 1, 0) > 0;
#endif
}

void UseBinaryStreams() {
#ifdef _WIN32
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
#endif
}
