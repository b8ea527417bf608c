#include "services/FileStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

bool FlushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0) {
        return false;
    }
#if defined(_WIN32)
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

// A name beside the target that no other writer uses: the target's name, a marker and random
// hex digits, created exclusively so an existing file is never reused.
FilePtr CreateTemporaryBeside(const std::string& path, std::string& tempPath) {
    std::random_device entropy;
    std::mt19937_64 generator((static_cast<std::uint64_t>(entropy()) << 32) ^ entropy());
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof(suffix), ".tmp-%012llx",
                      static_cast<unsigned long long>(generator() & 0xffffffffffffULL));
        tempPath = path + suffix;
        // "x" opens exclusively: it fails when the name exists.
        FilePtr file(std::fopen(tempPath.c_str(), "wbx"));
        if (file) {
            return file;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    tempPath.clear();
    return nullptr;
}

} // namespace

ReadOutcome ReadFileBounded(const std::string& path, std::size_t maxBytes, std::string& text) {
    text.clear();
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return ReadOutcome::Missing;
    }
    // Only plain files: opening a named pipe or a device could block or never end.
    if (error || status.type() != std::filesystem::file_type::regular) {
        return ReadOutcome::Failed;
    }
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed;
    }
    // Read in pieces rather than trusting a size taken beforehand: the file may be a pipe, or
    // grow or shrink meanwhile.
    char chunk[65536];
    while (text.size() < maxBytes) {
        const std::size_t wanted = std::min(sizeof(chunk), maxBytes - text.size());
        const std::size_t got = std::fread(chunk, 1, wanted, file.get());
        text.append(chunk, got);
        if (got < wanted) {
            return std::ferror(file.get()) ? ReadOutcome::Failed : ReadOutcome::Read;
        }
    }
    return std::fgetc(file.get()) == EOF && !std::ferror(file.get()) ? ReadOutcome::Read
                                                                     : ReadOutcome::TooLarge;
}

bool ReplaceFileAtomically(const std::string& linkOrPath, std::string_view contents) {
    std::error_code error;
    // A file the user keeps elsewhere through a symbolic link is replaced where it lives, and the
    // link stays.
    std::string path = linkOrPath;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(linkOrPath, error))) {
        path = std::filesystem::canonical(linkOrPath, error).string();
        if (error) {
            return false;
        }
    }
    const std::filesystem::file_status existing = std::filesystem::status(path, error);
    if (existing.type() == std::filesystem::file_type::directory) {
        return false;
    }
    std::string tempPath;
    FilePtr file = CreateTemporaryBeside(path, tempPath);
    if (!file) {
        return false;
    }
    bool written = std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size();
    written = written && FlushToDisk(file.get());
    written = (std::fclose(file.release()) == 0) && written;
    if (written && std::filesystem::exists(existing)) {
        std::filesystem::permissions(tempPath, existing.permissions(),
                                     std::filesystem::perm_options::replace, error);
    }
    if (written) {
        std::filesystem::rename(tempPath, path, error);
        written = !error;
    }
    if (!written) {
        std::filesystem::remove(tempPath, error);
    }
    return written;
}
