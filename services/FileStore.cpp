#include "services/FileStore.h"

#include "services/LockedTemporaryFile.h"
#include "services/WritableFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

namespace fs = std::filesystem;

// Where a write through path lands: the end of its chain of symbolic links, which need not exist
// yet (a dotfile manager's link to a file still to be made). Nothing for a chain that loops or
// cannot be read.
std::optional<fs::path> WriteDestination(const fs::path& path) {
    constexpr int kMostLinks = 40; // as the system's own limit on following links
    fs::path current = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(current, error);
        if (status.type() == fs::file_type::not_found) {
            return current;
        }
        if (error) {
            return std::nullopt;
        }
        if (status.type() != fs::file_type::symlink) {
            return current;
        }
        const fs::path target = fs::read_symlink(current, error);
        if (error) {
            return std::nullopt;
        }
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return std::nullopt;
}

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

} // namespace

ReadOutcome ReadFileBounded(const std::string& path, std::size_t maxBytes, std::string& text) {
    text.clear();
    std::error_code error;
    const fs::path name = PathFromUtf8(path);
    const std::filesystem::file_status status = std::filesystem::status(name, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return ReadOutcome::Missing;
    }
    // Only plain files: opening a named pipe or a device could block or never end.
    if (error || status.type() != std::filesystem::file_type::regular) {
        return ReadOutcome::Failed;
    }
    FilePtr file(OpenForReading(name));
    if (!file) {
        return errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed;
    }
    // Read in pieces rather than trusting a size taken beforehand: the file may grow or shrink
    // meanwhile. The size taken is only a hint for the room, so that a large file is read
    // straight into its place without the text growing and moving step by step.
    const std::uintmax_t sizeHint = std::filesystem::file_size(path, error);
    if (!error) {
        text.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(sizeHint, maxBytes)) + 1);
    }
    constexpr std::size_t kPiece = 1 << 20;
    while (text.size() < maxBytes) {
        const std::size_t had = text.size();
        const std::size_t wanted = std::min(kPiece, maxBytes - had);
        text.resize(had + wanted);
        const std::size_t got = std::fread(text.data() + had, 1, wanted, file.get());
        text.resize(had + got);
        if (got < wanted) {
            return std::ferror(file.get()) ? ReadOutcome::Failed : ReadOutcome::Read;
        }
    }
    return std::fgetc(file.get()) == EOF && !std::ferror(file.get()) ? ReadOutcome::Read
                                                                     : ReadOutcome::TooLarge;
}

bool ReplaceFileAtomically(const std::string& path, std::string_view contents) {
    return ReplaceFileAtomicallyWith(SystemFileCalls(), path, contents);
}

bool ReplaceFileAtomicallyWith(const FileCalls& calls, const std::string& linkOrPath,
                               std::string_view contents) {
    // No name is no file: its temporary would land in whatever folder is current.
    if (linkOrPath.empty()) {
        return false;
    }
    // A file the user keeps elsewhere through a symbolic link is replaced where it lives, or
    // created there, and the link stays.
    const std::optional<fs::path> path = WriteDestination(PathFromUtf8(linkOrPath));
    if (!path) {
        return false;
    }
    std::error_code error;
    const fs::file_status existing = fs::status(*path, error);
    if (error && existing.type() != fs::file_type::not_found) {
        return false;
    }
    // A file's own "do not write me" holds: a read-only file stays as it is, as does anything
    // that is no plain file. Opened without truncating, it is left unchanged by the check.
    const bool exists = fs::exists(existing);
    std::optional<WritableFile> file = exists ? WritableFile::Open(*path) : std::nullopt;
    if (exists && !file) {
        return false;
    }
    constexpr unsigned kNewFileMode = 0600;
    const unsigned mode = file ? file->Mode() : kNewFileMode;
    std::optional<LockedTemporaryFile> temporary =
        LockedTemporaryFile::CreateBeside(*path, mode, calls);
    if (!temporary) {
        // The folder takes no new file, yet the file itself may be written.
        const bool folderRefuses = errno == EACCES || errno == EROFS;
        return file && folderRefuses && file->Overwrite(contents, calls);
    }
    if (file) {
        // The file stays its owner's and its group's, whoever saves it: root saving a user's
        // file must not take it from them. A writer who may not give the temporary away writes
        // the file where it is, which keeps both.
        if (file->Owner() && !temporary->GiveTo(*file->Owner())) {
            temporary.reset();
            return file->Overwrite(contents, calls);
        }
        // The umask may have taken bits away that the file has; a new file keeps what it left.
        // Where the file system has no such bits to set, the temporary stays as the creation
        // left it, never more open than the file.
        temporary->SetPermissions(mode);
    } else if (const std::optional<FileOwner> folder = OwnerOfPath(FolderOf(*path));
               folder && temporary->Owner() && temporary->Owner()->user != folder->user) {
        // Root making a file in a user's folder (a portable copy, a home reached through sudo):
        // the file is the folder owner's, or the user could not read it the next time. A writer
        // who may not give it away keeps it.
        static_cast<void>(temporary->GiveTo(*folder));
    }
    if (!temporary->Write(contents)) {
        return false;
    }
    // Windows replaces no file that this or another handle holds open: the old file is let go
    // first (the temporary is whole by now, so nothing needs the way in place any more).
    file.reset();
    if (!temporary->RenameOver(*path)) {
        return false;
    }
    temporary.reset();
    // What an earlier writer left behind when it was killed mid-write; never one still being
    // written by another running instance, which holds its lock.
    RemoveStaleTemporaries(*path);
    return true;
}
