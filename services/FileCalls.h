#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

// The system calls that fill the program's files, replaceable for tests: a stand-in may fail one
// as a read-only or full disk would, or look at a file as it is when its first byte is written.
struct FileCalls {
    // Creates path, which must not exist yet, open for writing, with the permission bits mode
    // less the umask. A descriptor, or -1 with errno set.
    std::function<int(const std::filesystem::path& path, unsigned mode)> createExclusively;
    // Writes at most size bytes of data to fd: how many were written, or -1 with errno set.
    std::function<std::ptrdiff_t(int fd, const char* data, std::size_t size)> writeSome;
};

// Who a file belongs to, where the file system says.
struct FileOwner {
    unsigned user = 0;
    unsigned group = 0;
};

// The owner of the file or folder at path; nothing where it cannot be had or files have none.
std::optional<FileOwner> OwnerOfPath(const std::filesystem::path& path);

// The system's own calls.
FileCalls SystemFileCalls();

// Writes all of contents to fd through calls, and flushes the file to the disk. False when a
// write or the flush failed.
bool WriteAllToDisk(const FileCalls& calls, int fd, std::string_view contents);

// Closes a descriptor of the calls above.
void CloseFile(int fd);

// The path of a UTF-8 text. (On Windows a narrow text would be read in the ANSI code page, which
// turns a folder such as 测试 into question marks.)
std::filesystem::path PathFromUtf8(std::string_view text);

// Opens a file for reading in binary. On Windows others may meanwhile write, rename or delete
// it, so that a reader never stops another program's replacement of the file.
std::FILE* OpenForReading(const std::filesystem::path& path);
