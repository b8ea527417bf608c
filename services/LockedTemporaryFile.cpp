#include "services/LockedTemporaryFile.h"

#include "services/FileCalls.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <chrono>
#include <thread>
#include <vector>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMarker = ".tmp-";
constexpr std::size_t kDigits = 12;

enum class LockOutcome {
    Held,        // locked, and the name leads to the file
    Unavailable, // the file system takes no locks: the file is used without one
    NameGone,    // removed by another writer before the lock was had
};

bool IsLowerHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// name is prefix followed by exactly the random digits of a temporary.
bool IsPrefixAndDigits(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + kDigits || !name.starts_with(prefix)) {
        return false;
    }
    for (const char c : name.substr(prefix.size())) {
        if (!IsLowerHexDigit(c)) {
            return false;
        }
    }
    return true;
}

#if defined(_WIN32)

// Windows refuses to delete a file that another process has open, which is all the protection a
// temporary being written needs there: no lock is taken.
LockOutcome LockWhileNamed(int) {
    return LockOutcome::Unavailable;
}
// Windows files have no owner to give.
bool GiveOwner(int, const FileOwner&) {
    return true;
}
// Windows has no permission bits beyond read-only, which the creation gave already.
bool SetPermissionBits(int, unsigned) {
    return true;
}
void RemoveIfStale(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}
template <typename Visit> void ForEachName(const fs::path& directory, Visit visit) {
    std::error_code error;
    fs::directory_iterator entries(directory, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        visit(entries->path().filename().string());
    }
}

#else

// Takes the lock, and checks that the name still leads to the file: between the creation and the
// lock another writer may have taken it for a stale one and removed it. Where the file system
// has no locks, no writer can take the lock to remove the file either.
LockOutcome LockWhileNamed(int fd) {
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            return LockOutcome::Unavailable;
        }
    }
    struct stat info {};
    return ::fstat(fd, &info) == 0 && info.st_nlink == 0 ? LockOutcome::NameGone
                                                         : LockOutcome::Held;
}

// Only what differs is changed: a user may keep their own name on a file but give it no other.
bool GiveOwner(int fd, const FileOwner& owner) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return false;
    }
    const auto user = static_cast<uid_t>(owner.user);
    const auto group = static_cast<gid_t>(owner.group);
    if (info.st_uid == user && info.st_gid == group) {
        return true;
    }
    return ::fchown(fd, info.st_uid == user ? static_cast<uid_t>(-1) : user,
                    info.st_gid == group ? static_cast<gid_t>(-1) : group) == 0;
}

bool SetPermissionBits(int fd, unsigned mode) {
    return ::fchmod(fd, static_cast<mode_t>(mode)) == 0;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A temporary is stale when its lock can be had: its writer is gone. It is removed only while
// that lock is held and the name still leads to the same file, so a writer that created it a
// moment ago and is about to lock it finds it gone and starts afresh.
void RemoveIfStale(const fs::path& path) {
    // Never block on a named pipe, never follow a link; any way in that is allowed serves the
    // lock, also for a temporary as private as a write-only file.
    int fd = -1;
    for (const int access : {O_RDWR, O_RDONLY, O_WRONLY}) {
        fd = ::open(path.c_str(), access | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0 || errno != EACCES) {
            break;
        }
    }
    if (fd < 0) {
        return;
    }
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &named) == 0 &&
        SameFile(opened, named)) {
        ::unlink(path.c_str());
    }
    ::close(fd);
}

// The names in a folder, read without building a path for each: the folder beside a portable
// copy may hold thousands of files, and this runs after every calculation.
template <typename Visit> void ForEachName(const fs::path& directory, Visit visit) {
    DIR* const listing = ::opendir(directory.c_str());
    if (listing == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        visit(std::string_view(entry->d_name));
    }
    ::closedir(listing);
}

#endif

std::string RandomDigits(std::mt19937_64& generator) {
    char digits[kDigits + 1];
    std::snprintf(digits, sizeof(digits), "%012llx",
                  static_cast<unsigned long long>(generator() & 0xffffffffffffULL));
    return digits;
}

} // namespace

std::optional<LockedTemporaryFile>
LockedTemporaryFile::CreateBeside(const fs::path& target, unsigned mode, const FileCalls& calls) {
    std::random_device entropy;
    std::mt19937_64 generator((static_cast<std::uint64_t>(entropy()) << 32) ^ entropy());
    for (int attempt = 0; attempt < 16; ++attempt) {
        fs::path path = target;
        path += std::string(kMarker) + RandomDigits(generator);
        const int fd = calls.createExclusively(path, mode);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return std::nullopt;
        }
        LockedTemporaryFile file(std::move(path), fd, calls);
        if (LockWhileNamed(fd) != LockOutcome::NameGone) {
            return file;
        }
        // Removed by another writer before it was locked: the name is free again, and the
        // object must not remove what may by now be someone else's file.
        file.m_ownsName = false;
    }
    return std::nullopt;
}

LockedTemporaryFile::LockedTemporaryFile(LockedTemporaryFile&& other) noexcept
    : m_path(std::move(other.m_path)), m_calls(std::move(other.m_calls)),
      m_fd(std::exchange(other.m_fd, -1)), m_ownsName(std::exchange(other.m_ownsName, false)) {}

LockedTemporaryFile::~LockedTemporaryFile() {
    if (m_fd >= 0) {
        CloseFile(m_fd);
    }
    if (m_ownsName) {
        std::error_code ignored;
        fs::remove(m_path, ignored);
    }
}

bool LockedTemporaryFile::GiveTo(const FileOwner& owner) {
    return GiveOwner(m_fd, owner);
}

std::optional<FileOwner> LockedTemporaryFile::Owner() const {
    return OwnerOfPath(m_path);
}

bool LockedTemporaryFile::SetPermissions(unsigned mode) {
    return SetPermissionBits(m_fd, mode);
}

bool LockedTemporaryFile::Write(std::string_view contents) {
    return WriteAllToDisk(m_calls, m_fd, contents);
}

#if defined(_WIN32)
namespace {

// Renames the open temporary through its own handle, which alone may delete it, so that no other
// writer's clean-up can take it away between its closing and its renaming. Windows 10 replaces
// a file that others hold open (sharing its deletion) at once, as POSIX does; older systems, and
// Wine, refuse while anybody has it open, so a reader of another instance holds the replacement
// up for a moment: it is tried again for up to two seconds.
bool RenameOpenFile(int fd, const fs::path& target) {
    std::error_code error;
    const std::wstring name = fs::absolute(target, error).wstring();
    if (error) {
        return false;
    }
    std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
    auto* const info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
    std::copy(name.begin(), name.end(), info->FileName);
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    const auto size = static_cast<DWORD>(buffer.size());
    // FileRenameInfoEx, which the headers name only for newer targets.
    constexpr auto kRenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);
    bool posixRename = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (int attempt = 0;; ++attempt) {
        if (posixRename) {
            info->Flags = FILE_RENAME_FLAG_REPLACE_IF_EXISTS | FILE_RENAME_FLAG_POSIX_SEMANTICS;
            if (SetFileInformationByHandle(handle, kRenameInfoEx, info, size)) {
                return true;
            }
            const DWORD failure = GetLastError();
            posixRename = failure != ERROR_INVALID_PARAMETER && failure != ERROR_NOT_SUPPORTED &&
                          failure != ERROR_INVALID_FUNCTION &&
                          failure != ERROR_CALL_NOT_IMPLEMENTED;
        }
        if (!posixRename) {
            info->Flags = 0;
            info->ReplaceIfExists = TRUE;
            if (SetFileInformationByHandle(handle, FileRenameInfo, info, size)) {
                return true;
            }
        }
        const DWORD failure = GetLastError();
        if ((failure != ERROR_SHARING_VIOLATION && failure != ERROR_ACCESS_DENIED &&
             failure != ERROR_LOCK_VIOLATION) ||
            std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(attempt < 10 ? 1 : 10));
    }
}

} // namespace
#endif

bool LockedTemporaryFile::RenameOver(const fs::path& target) {
#if defined(_WIN32)
    const bool renamed = RenameOpenFile(m_fd, target);
#else
    std::error_code error;
    fs::rename(m_path, target, error);
    const bool renamed = !error;
#endif
    m_ownsName = m_ownsName && !renamed;
    return renamed;
}

void RemoveStaleTemporaries(const fs::path& target) {
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = target.filename().string() + std::string(kMarker);
    ForEachName(directory, [&](std::string_view name) {
        if (IsPrefixAndDigits(name, prefix)) {
            RemoveIfStale(directory / name);
        }
    });
}
