#include "services/FileCalls.h"

#include <cerrno>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#if defined(_WIN32)

// Windows knows only read-only or not: a file the owner may write is created writable.
int CreateExclusively(const std::filesystem::path& path, unsigned mode) {
    return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  (mode & 0200) != 0 ? _S_IREAD | _S_IWRITE : _S_IREAD);
}

std::ptrdiff_t WriteSome(int fd, const char* data, std::size_t size) {
    return _write(fd, data, static_cast<unsigned>(size > 0x40000000 ? 0x40000000 : size));
}

bool FlushToDisk(int fd) {
    return _commit(fd) == 0;
}

#else

int CreateExclusively(const std::filesystem::path& path, unsigned mode) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
}

std::ptrdiff_t WriteSome(int fd, const char* data, std::size_t size) {
    return ::write(fd, data, size);
}

bool FlushToDisk(int fd) {
    return ::fsync(fd) == 0;
}

#endif

} // namespace

std::optional<FileOwner> OwnerOfPath(const std::filesystem::path& path) {
#if defined(_WIN32)
    static_cast<void>(path);
    return std::nullopt;
#else
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return FileOwner{static_cast<unsigned>(info.st_uid), static_cast<unsigned>(info.st_gid)};
#endif
}

FileCalls SystemFileCalls() {
    return FileCalls{CreateExclusively, WriteSome};
}

bool WriteAllToDisk(const FileCalls& calls, int fd, std::string_view contents) {
    while (!contents.empty()) {
        const std::ptrdiff_t count = calls.writeSome(fd, contents.data(), contents.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(count));
    }
    return FlushToDisk(fd);
}

void CloseFile(int fd) {
#if defined(_WIN32)
    _close(fd);
#else
    ::close(fd);
#endif
}
