#pragma once

#include "services/FileCalls.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

// An existing plain file open for writing, its contents untouched: the proof that this user may
// write it, and the way to write it where it is when its folder takes no new file.
class WritableFile {
public:
    // Nothing, with errno set, when path is no plain file or cannot be opened for writing.
    static std::optional<WritableFile> Open(const std::filesystem::path& path);

    WritableFile(WritableFile&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1)), m_mode(other.m_mode), m_owner(other.m_owner) {}
    WritableFile& operator=(WritableFile&&) = delete;
    WritableFile(const WritableFile&) = delete;
    WritableFile& operator=(const WritableFile&) = delete;
    ~WritableFile();

    // The file's permission bits when it was opened.
    unsigned Mode() const { return m_mode; }
    // Its owner and group when it was opened; nothing where files have none to keep.
    const std::optional<FileOwner>& Owner() const { return m_owner; }

    // Truncates the file, writes contents and flushes them to the disk. Not atomic: a crash or a
    // full disk on the way leaves the file empty or cut short.
    bool Overwrite(std::string_view contents, const FileCalls& calls);

private:
    WritableFile(int fd, unsigned mode, std::optional<FileOwner> owner)
        : m_fd(fd), m_mode(mode), m_owner(owner) {}

    int m_fd = -1;
    unsigned m_mode = 0;
    std::optional<FileOwner> m_owner;
};
