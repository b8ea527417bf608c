// What the end-to-end tests of the real quorvel binary share: starting programs without a
// shell, waiting for what they do, and a virtual X desktop (Xvfb on a display it picks itself,
// and on request a real window manager) with the X tools a person's actions and eyes stand in
// for: xdotool, xwininfo, xprop, xclip and ImageMagick's import.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {

// The rules of scripts/desktop-deadlines.env, which the shell and Python harnesses keep too:
// how long a test waits for a state before it gives up, how often it asks, how far apart two
// readings must agree to count as settled, how long a state is watched that must not change,
// and how far apart keys go out.
inline constexpr std::chrono::seconds kPatience{QUORVEL_DESKTOP_PATIENCE_S};
inline constexpr std::chrono::milliseconds kPollInterval{QUORVEL_DESKTOP_POLL_MS};
inline constexpr std::chrono::milliseconds kSettleInterval{QUORVEL_DESKTOP_SETTLE_MS};
inline constexpr std::chrono::milliseconds kHold{QUORVEL_DESKTOP_HOLD_MS};
inline constexpr int kKeyDelayMs = QUORVEL_DESKTOP_KEY_DELAY_MS;

// This process's environment with the overrides ("NAME=value") in place of its own values.
std::vector<std::string> Environment(const std::vector<std::string>& overrides);

// Starts a program without a shell; its standard output goes to outFd when given, also as
// descriptor extraFd, and its standard error to errFd when given. -1 when it could not start.
pid_t Spawn(std::vector<std::string> argv, std::vector<std::string> env, int outFd = -1,
            int extraFd = -1, int errFd = -1);

// A program run to its end: its exit status (-1 when it did not exit normally) and output.
struct Finished {
    int status = -1;
    std::string out;
    std::string err;
};
Finished RunProgram(std::vector<std::string> argv, std::vector<std::string> env);

// Its standard output when it exited with 0, otherwise nothing.
std::optional<std::string> RunToEnd(std::vector<std::string> argv, std::vector<std::string> env);

std::string Trimmed(std::string text);

// Asks again until the answer is there, for as long as the test is patient.
std::optional<std::string> Poll(const std::function<std::optional<std::string>()>& ask);

bool OnPath(const char* program);
std::string ReadFile(const std::filesystem::path& path);
// Writes an executable shell script (for stand-ins of desktop tools).
void WriteScript(const std::filesystem::path& path, const std::string& body);

// A fresh directory of the test's own, removed with it.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// A child process, stopped (SIGTERM, then reaped) when the object goes.
struct ChildProcess {
    pid_t pid = -1;
    void Stop();
    // Waits for the process to end by itself; its exit status, or nothing when it did not end.
    std::optional<int> WaitForExit();
    ~ChildProcess() { Stop(); }
};

// A screenshot as 8-bit RGB pixels.
struct Screen {
    int width = 0;
    int height = 0;
    std::string rgb;

    struct Rgb {
        int r, g, b;
        bool operator==(const Rgb&) const = default;
    };
    Rgb At(int x, int y) const;
};
void PrintTo(const Screen::Rgb& c, std::ostream* os);

// A binary PPM (P6) with 8-bit samples; nothing for anything else.
std::optional<Screen> ParsePpm(const std::string& bytes);

// A rectangle on the screen, in pixels.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
    // Twice the centre, so that odd sizes stay exact.
    int DoubleCentreX() const { return 2 * x + width; }
    int DoubleCentreY() const { return 2 * y + height; }
};
void PrintTo(const Rect& r, std::ostream* os);

// The bounding box of the pixels of one colour inside area; nothing when there is none.
std::optional<Rect> FindColour(const Screen& screen, const Rect& area, const Screen::Rgb& colour);

// Xvfb on a display it chooses itself, optionally with the openbox window manager on it.
class XDesktop {
public:
    XDesktop() = default;
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    // Starts the server; false (with the reason in Error()) when it could not.
    bool Start();
    // Starts openbox with a home of its own in configDir and waits until it manages the screen.
    bool StartWindowManager(const std::filesystem::path& configDir);
    const std::string& Error() const { return m_error; }
    const std::string& Display() const { return m_display; }

    // The environment of a program on this display, with the overrides.
    std::vector<std::string> Env(const std::vector<std::string>& overrides = {}) const;
    // An X tool run to its end on this display; its output when it succeeded.
    std::optional<std::string> X(std::vector<std::string> argv) const;
    bool Keys(const std::vector<std::string>& keys) const;
    bool Type(const std::string& text) const;
    // A real pointer click: the pointer moves there, then button 1 goes down and up.
    bool Click(int x, int y) const;

    // The visible top-level windows of the process, in the order xdotool lists them.
    std::vector<std::string> VisibleWindows(pid_t pid) const;
    // The first visible window of pid not in known, waited for; with dialogsOnly, windows that
    // a window manager would not manage (popups, tooltips) do not count.
    std::optional<std::string> NewWindow(pid_t pid, const std::vector<std::string>& known,
                                         bool dialogsOnly = false) const;
    // Waits until the window is no longer shown.
    bool WindowGone(const std::string& window) const;

    // The window's own area on the screen, and the area of its frame: the window manager's
    // decoration around it, or the window itself where there is none.
    std::optional<Rect> ClientRect(const std::string& window) const;
    std::optional<Rect> FrameRect(const std::string& window) const;
    // The frame once it has stopped moving: two readings a moment apart agree.
    std::optional<Rect> SettledFrameRect(const std::string& window) const;

    std::optional<Screen> Screenshot() const;
    // Saves a screenshot where QUORVEL_E2E_SHOTS names a directory, for a person to look at.
    void KeepScreenshot(const std::string& name) const;
    std::optional<std::string> Clipboard() const;
    // Waits until the clipboard holds text.
    bool ClipboardBecomes(const std::string& text) const;

private:
    std::string m_display;
    std::string m_error;
    ChildProcess m_server;
    ChildProcess m_windowManager;
};

} // namespace e2e
