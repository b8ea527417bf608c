#include "update/SharedObjectCheck.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The header of the program's own executable, which the linker places for it: the class, byte
// order and machine a module must share.
extern "C" const ElfW(Ehdr) __ehdr_start;

namespace {

// A module with more program headers than this is no module of ours.
constexpr unsigned kMostProgramHeaders = 256;

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::string& path)
        : m_fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
    ~ReadOnlyFile() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    int Fd() const { return m_fd; }

    // Reads exactly size bytes at offset.
    bool ReadAt(void* buffer, std::size_t size, off_t offset) const {
        auto* bytes = static_cast<char*>(buffer);
        while (size > 0) {
            const ssize_t got = ::pread(m_fd, bytes, size, offset);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                return false;
            }
            bytes += got;
            size -= static_cast<std::size_t>(got);
            offset += got;
        }
        return true;
    }

private:
    int m_fd;
};

// start + length lies within size, without overflowing.
bool Within(std::uint64_t start, std::uint64_t length, std::uint64_t size) {
    return start <= size && length <= size - start;
}

} // namespace

std::string SharedObjectProblem(const std::string& path) {
    const ReadOnlyFile file(path);
    if (file.Fd() < 0) {
        return std::string("cannot open shared object file: ") + std::strerror(errno);
    }
    struct stat info {};
    if (::fstat(file.Fd(), &info) != 0) {
        return std::strerror(errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return std::strerror(EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
        return "not a regular file";
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);
    ElfW(Ehdr) header{};
    if (size < sizeof(header) || !file.ReadAt(&header, sizeof(header), 0)) {
        return "file too short";
    }
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        return "invalid ELF header";
    }
    const ElfW(Ehdr)& own = __ehdr_start;
    if (header.e_ident[EI_CLASS] != own.e_ident[EI_CLASS] ||
        header.e_ident[EI_DATA] != own.e_ident[EI_DATA] || header.e_machine != own.e_machine) {
        return "not built for this machine";
    }
    if (header.e_type != ET_DYN) {
        return "not a shared object";
    }
    if (header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0 ||
        header.e_phnum > kMostProgramHeaders ||
        !Within(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr)), size)) {
        return "invalid program headers";
    }
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (!file.ReadAt(segments.data(), segments.size() * sizeof(ElfW(Phdr)),
                     static_cast<off_t>(header.e_phoff))) {
        return "file too short";
    }
    bool loadable = false;
    for (const ElfW(Phdr) & segment : segments) {
        if (segment.p_type != PT_LOAD) {
            continue;
        }
        loadable = true;
        if (!Within(segment.p_offset, segment.p_filesz, size)) {
            return "file too short: a loadable segment lies past its end";
        }
    }
    return loadable ? std::string() : "no loadable segment";
}
