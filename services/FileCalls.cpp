/*
 * Gives creating, writing, flushing and opening files one set of names, with a Windows and a POSIX
 * body behind each. SystemFileCalls bundles creation and writing into a replaceable table, and
 * WriteAllToDisk drives the table it is given until the text is written, then flushes. Failed
 * creation or opening leaves its reason in errno on both systems, so callers compare the same
 * codes.
 */
#include "services/FileCalls.h"

#include <cerrno>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#if defined(_WIN32)

// The codes matter to callers: ReplaceFileAtomicallyWith takes EACCES and EROFS as a folder that
// refuses new files, and ReadFileBounded takes ENOENT as a missing file. Errors not listed become
// EIO.
int ErrnoOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    default:
        return EIO;
    }
}

// Windows knows only read-only or not: a file the owner may write is created writable. Others
// may read and write it but not delete it, and its own handle may rename it (LockedTemporaryFile):
// once renamed it is the program's file, which another instance may want to write a moment later.
int CreateExclusively(const std::filesystem::path& path, unsigned mode) {
    const HANDLE handle = CreateFileW(
        path.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
        CREATE_NEW, (mode & 0200) != 0 ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = ErrnoOf(GetLastError());
        return -1;
    }
    // On success the descriptor owns the handle, and closing the descriptor closes both. Only on
    // failure must the handle be closed here.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        errno = EMFILE;
    }
    return fd;
}

std::ptrdiff_t WriteSome(int fd, const char* data, std::size_t size) {
    // _write takes an unsigned count, so one call is capped at 1 GiB; WriteAllToDisk comes back
    // for the rest.
    return _write(fd, data, static_cast<unsigned>(size > 0x40000000 ? 0x40000000 : size));
}

bool FlushToDisk(int fd) {
    return _commit(fd) == 0;
}

#else

int CreateExclusively(const std::filesystem::path& path, unsigned mode) {
    // O_EXCL makes an existing name fail with EEXIST, even a dangling symbolic link. O_CLOEXEC
    // keeps the descriptor out of programs started meanwhile.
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
        // A write may take less than offered: if 4096 of 10000 bytes are taken, the next round
        // offers the remaining 5904.
        const std::ptrdiff_t count = calls.writeSome(fd, contents.data(), contents.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as failure too, since repeating a write that makes no progress could loop
        // forever.
        if (count <= 0) {
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(count));
    }
    // The flush is the system's own even when calls is replaced, so fd must be a real descriptor.
    // Empty contents are flushed as well.
    return FlushToDisk(fd);
}

void CloseFile(int fd) {
#if defined(_WIN32)
    _close(fd);
#else
    ::close(fd);
#endif
}

std::filesystem::path PathFromUtf8(std::string_view text) {
#if defined(_WIN32)
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
#else
    return std::filesystem::path(text);
#endif
}

std::FILE* OpenForReading(const std::filesystem::path& path) {
#if defined(_WIN32)
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = ErrnoOf(GetLastError());
        return nullptr;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        errno = EMFILE;
        return nullptr;
    }
    // Ownership moves from handle to descriptor to stream, and each failing step closes what the
    // one before it gave. After success fclose releases all three.
    std::FILE* const file = _fdopen(fd, "rb");
    if (file == nullptr) {
        _close(fd);
    }
    return file;
#else
    return std::fopen(path.c_str(), "rb");
#endif
}
