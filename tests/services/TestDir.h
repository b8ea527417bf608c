#pragma once

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

// A fresh directory under the system's temporary directory, removed with everything in it.
class TestDir {
public:
    // Named with a non-ASCII part (测试), so that every test that keeps files here also shows
    // that such a folder keeps them.
    TestDir() {
        std::random_device entropy;
        for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt) {
            const std::filesystem::path path =
                std::filesystem::temp_directory_path() /
                (u8"quorvel-测试-" + std::u8string(reinterpret_cast<const char8_t*>(
                                         std::to_string(entropy()).c_str())));
            std::error_code error;
            if (std::filesystem::create_directory(path, error)) {
                m_path = path;
            }
        }
        if (m_path.empty()) {
            ADD_FAILURE() << "no temporary directory";
        }
    }
    ~TestDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TestDir(const TestDir&) = delete;
    TestDir& operator=(const TestDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // The directory's path as UTF-8, as the services take it.
    std::string Text() const {
        const std::u8string text = m_path.u8string();
        return std::string(text.begin(), text.end());
    }
    // The file's path as UTF-8, as the services take it.
    std::string File(std::string_view name) const {
        const std::u8string text = (m_path / name).u8string();
        return std::string(text.begin(), text.end());
    }

    // The names in the directory, to see that nothing was left behind.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
            const std::u8string name = entry.path().filename().u8string();
            names.insert(std::string(name.begin(), name.end()));
        }
        return names;
    }

private:
    std::filesystem::path m_path;
};

// A UTF-8 path as the standard library takes it.
inline std::filesystem::path Utf8Path(const std::string& path) {
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

inline void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream file(Utf8Path(path), std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(file.good()) << path;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream file(Utf8Path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

#if !defined(_WIN32)
// Needs POSIX (fork, RLIMIT_FSIZE): left out of the Windows build with the tests that use it.
// Runs action in a child process that may not write files beyond limitBytes, as on a full
// disk. Returns 1 when action returned true, 0 when false, -1 when the child died.
inline int RunOnFullDisk(rlim_t limitBytes, const std::function<bool()>& action) {
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN); // a failing write returns EFBIG instead of killing
        const rlimit limit{limitBytes, limitBytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(action() ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Runs action in a child process as an ordinary user, for whom permissions hold (root reads a
// file of mode 000 all the same). As root the child becomes the user nobody (65534) first, and
// directory, the test's own, is handed over to that user. Returns 1 when action returned true,
// 0 when false, -1 when the child died or could not change its user.
inline int RunAsOrdinaryUser(const std::filesystem::path& directory,
                             const std::function<bool()>& action) {
    constexpr uid_t kNobody = 65534;
    const bool root = geteuid() == 0;
    if (root && chown(directory.c_str(), kNobody, kNobody) != 0) {
        return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        if (root && (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
                     setresuid(kNobody, kNobody, kNobody) != 0)) {
            _exit(2);
        }
        _exit(action() ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) > 1) {
        return -1;
    }
    return WEXITSTATUS(status);
}
#endif
