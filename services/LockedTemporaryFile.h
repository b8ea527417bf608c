#pragma once

#include "services/FileCalls.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

// A new file beside a target, filled and then renamed over it. For as long as it is open it
// holds an exclusive lock: so every other running instance of the program knows that it is
// still being written. A temporary that nobody holds is one that a killed writer left behind,
// and any writer may remove it. (Windows needs no lock: it deletes no file that is open.)
class LockedTemporaryFile {
public:
    // A file of a fresh name beside target (its file name, ".tmp-" and 12 hexadecimal digits),
    // created exclusively with the permission bits mode (less the umask) and locked, written
    // through calls. Nothing, with errno set, when no such file can be made.
    static std::optional<LockedTemporaryFile> CreateBeside(const std::filesystem::path& target,
                                                           unsigned mode, const FileCalls& calls);

    LockedTemporaryFile(LockedTemporaryFile&& other) noexcept;
    LockedTemporaryFile& operator=(LockedTemporaryFile&&) = delete;
    LockedTemporaryFile(const LockedTemporaryFile&) = delete;
    LockedTemporaryFile& operator=(const LockedTemporaryFile&) = delete;
    // Lets the lock go, and removes the file unless it was renamed into place.
    ~LockedTemporaryFile();

    // Gives the file owner's user and group where they differ from the creator's; false when the
    // writer may not (only root gives a file away, and a user only to a group of their own).
    // Before the permission bits are set: a change of owner clears the set-id bits.
    bool GiveTo(const FileOwner& owner);
    // Its owner now; nothing where files have none.
    std::optional<FileOwner> Owner() const;

    // Gives the file exactly the permission bits mode, whatever the umask took away; before the
    // first byte is written, so that nobody reads the contents whom the mode keeps out.
    bool SetPermissions(unsigned mode);

    // Writes all of contents and flushes them to the disk.
    bool Write(std::string_view contents);

    // Renames the file over target; the lock stays held until the object goes, so no other
    // writer can take the file for a stale one before it has its new name.
    bool RenameOver(const std::filesystem::path& target);

    const std::filesystem::path& Path() const { return m_path; }

private:
    LockedTemporaryFile(std::filesystem::path path, int fd, FileCalls calls)
        : m_path(std::move(path)), m_calls(std::move(calls)), m_fd(fd) {}

    std::filesystem::path m_path;
    FileCalls m_calls;
    int m_fd = -1;
    bool m_ownsName = true; // the name is this object's to remove: not renamed, not taken away
};

// Removes the temporaries of target's naming that no running writer holds any more.
void RemoveStaleTemporaries(const std::filesystem::path& target);
