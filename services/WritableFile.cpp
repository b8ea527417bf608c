#include "services/WritableFile.h"

#include <cerrno>
#include <system_error>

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

// Shared with every other access, deletion and renaming included: while this handle is open,
// this writer or another may still replace the file (Windows renames nothing over an open file
// that does not share its deletion).
int OpenForWriting(const std::filesystem::path& path) {
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = GetLastError() == ERROR_FILE_NOT_FOUND ? ENOENT : EACCES;
        return -1;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        errno = EMFILE;
    }
    return fd;
}

bool Truncate(int fd) {
    return _chsize_s(fd, 0) == 0;
}

// The permission bits of a plain file, or nothing.
std::optional<unsigned> PlainFileMode(int fd) {
    struct _stat64 info {};
    if (_fstat64(fd, &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG) {
        return std::nullopt;
    }
    return static_cast<unsigned>(info.st_mode & 0777);
}

// Windows files have no owner and group for a writer to keep.
std::optional<FileOwner> OwnerOf(int) {
    return std::nullopt;
}

#else

// Never blocks on a named pipe that took the file's place meanwhile.
int OpenForWriting(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

bool Truncate(int fd) {
    return ::ftruncate(fd, 0) == 0;
}

std::optional<unsigned> PlainFileMode(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return static_cast<unsigned>(info.st_mode & 07777);
}

std::optional<FileOwner> OwnerOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return std::nullopt;
    }
    return FileOwner{static_cast<unsigned>(info.st_uid), static_cast<unsigned>(info.st_gid)};
}

#endif

} // namespace

std::optional<WritableFile> WritableFile::Open(const std::filesystem::path& path) {
    // Only a plain file is opened at all: opening a device for writing may do something.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        errno = EINVAL;
        return std::nullopt;
    }
    const int fd = OpenForWriting(path);
    if (fd < 0) {
        return std::nullopt;
    }
    const std::optional<unsigned> mode = PlainFileMode(fd);
    if (!mode) {
        CloseFile(fd);
        errno = EINVAL;
        return std::nullopt;
    }
    return WritableFile(fd, *mode, OwnerOf(fd));
}

WritableFile::~WritableFile() {
    if (m_fd >= 0) {
        CloseFile(m_fd);
    }
}

bool WritableFile::Overwrite(std::string_view contents, const FileCalls& calls) {
    return Truncate(m_fd) && WriteAllToDisk(calls, m_fd, contents);
}
