// The real quorvel binary on a virtual desktop, used as a person uses it: the drop-down list
// opened with a real pointer click, Tab walked through a collapsed and an expanded window, the
// dialogs' places measured by their frames with and without a window manager, the window's class
// read with xprop against the desktop entry, and Help > Update without a usable module.
#include "tests/e2e/XDesktop.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using e2e::Rect;
using e2e::Screen;

// The expression box's one-pixel frame, and its button image: 15 x 18 pixels, 2 pixels in from
// the right and the top.
const Screen::Rgb kComboFrame{120, 160, 180};
constexpr int kButtonWidth = 15;
constexpr int kButtonHeight = 18;
constexpr int kButtonMargin = 2;
// The colour of a link not visited yet.
const Screen::Rgb kLinkBlue{0, 0, 238};

bool IsDark(const Screen::Rgb& c) {
    return c.r + c.g + c.b < 3 * 100;
}

class QuorvelDesktop : public testing::Test {
protected:
    void SetUp() override {
        if (!e2e::OnPath("Xvfb")) {
            GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb); the end-to-end test "
                            "of the quorvel window needs it";
        }
        for (const char* tool : {"xdotool", "xclip", "xwininfo", "xprop", "import"}) {
            ASSERT_TRUE(e2e::OnPath(tool)) << tool << " is missing";
        }
        ASSERT_FALSE(m_dir.Path().empty());
        ASSERT_TRUE(m_desktop.Start()) << m_desktop.Error();
    }
    void TearDown() override { m_program.Stop(); }

    const fs::path& Dir() const { return m_dir.Path(); }

    // Copies the binary into the test's directory under name and starts it there; waits for
    // its window and gives it the keyboard. An ordinary user, where the test runs as root (who
    // may read any file), owns the directory and runs the calculator.
    void StartCalculator(const std::string& name = "quorvel",
                         const std::vector<std::string>& env = {}, bool ordinaryUser = false) {
        const fs::path binary = Dir() / name;
        if (!fs::exists(binary)) {
            fs::copy_file(QUORVEL_BINARY, binary);
        }
        std::vector<std::string> argv;
        if (ordinaryUser && geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            ASSERT_EQ(chown(Dir().c_str(), kNobody, kNobody), 0);
            argv = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
        }
        argv.push_back(binary.string());
        m_program.pid = e2e::Spawn(argv, m_desktop.Env(env));
        ASSERT_GT(m_program.pid, 0);
        const auto window = m_desktop.NewWindow(m_program.pid, {});
        ASSERT_TRUE(window) << "the calculator window never showed";
        m_main = *window;
        ASSERT_TRUE(m_desktop.X({"xdotool", "windowfocus", "--sync", m_main}));
        // The pointer rests where no window opens, so it hovers over nothing.
        ASSERT_TRUE(m_desktop.X({"xdotool", "mousemove", "0", "0"}));
    }

    // The program is still running and its window still shown.
    bool StillRunning() {
        int status = 0;
        const auto windows = m_desktop.VisibleWindows(m_program.pid);
        return waitpid(m_program.pid, &status, WNOHANG) == 0 &&
               std::find(windows.begin(), windows.end(), m_main) != windows.end();
    }

    // Types an expression over the text of the focused control and presses Enter; true when the
    // result reached the clipboard, so the expression box had the keyboard and calculated.
    bool Calculates(const std::string& expression, const std::string& result) {
        return m_desktop.Keys({"ctrl+a"}) && m_desktop.Type(expression) &&
               m_desktop.Keys({"Return"}) && m_desktop.ClipboardBecomes(result);
    }

    e2e::ScratchDir m_dir;
    e2e::XDesktop m_desktop;
    e2e::ChildProcess m_program;
    std::string m_main;
};

// Where the expression box's drop-down button is on the screen, found as a person finds it: by
// looking at the window for the box's frame.
std::optional<std::pair<int, int>> ComboButtonCentre(const e2e::XDesktop& desktop,
                                                     const std::string& window) {
    const auto client = desktop.ClientRect(window);
    const auto screen = desktop.Screenshot();
    if (!client || !screen) {
        return std::nullopt;
    }
    const auto combo = e2e::FindColour(*screen, *client, kComboFrame);
    if (!combo) {
        return std::nullopt;
    }
    return std::pair(combo->x + combo->width - kButtonMargin - kButtonWidth / 2 - 1,
                     combo->y + kButtonMargin + kButtonHeight / 2);
}

TEST_F(QuorvelDesktop, AClickOnTheDropDownButtonOpensTheHistoryListAndKeepsItOpen) {
    StartCalculator();
    ASSERT_TRUE(Calculates("1+1", "2"));
    ASSERT_TRUE(Calculates("6*7", "42"));
    const auto button = ComboButtonCentre(m_desktop, m_main);
    ASSERT_TRUE(button) << "no expression box on the screen";
    const auto [x, y] = *button;

    // Press and release: the list opens and is still there a moment after the release.
    ASSERT_TRUE(m_desktop.Click(x, y));
    const auto list = m_desktop.NewWindow(m_program.pid, {m_main});
    ASSERT_TRUE(list) << "the click opened no list";
    std::this_thread::sleep_for(e2e::kHold);
    const auto shown = m_desktop.VisibleWindows(m_program.pid);
    ASSERT_NE(std::find(shown.begin(), shown.end(), *list), shown.end())
        << "the list closed when the button was released";
    m_desktop.KeepScreenshot("combo-list-open");

    // The list holds the history, the most recent first: a click on the second entry puts 1+1
    // into the edit field and closes the list.
    const auto area = m_desktop.ClientRect(*list);
    ASSERT_TRUE(area);
    ASSERT_TRUE(m_desktop.Click(area->x + area->width / 2, area->y + area->height * 3 / 4));
    EXPECT_TRUE(m_desktop.WindowGone(*list)) << "choosing an entry left the list open";
    EXPECT_TRUE(m_desktop.Keys({"Return"}) && m_desktop.ClipboardBecomes("2"))
        << "the chosen entry is not in the edit field; the clipboard holds "
        << m_desktop.Clipboard().value_or("(nothing)");

    // Esc closes the list and leaves the calculator open.
    ASSERT_TRUE(m_desktop.Click(x, y));
    const auto again = m_desktop.NewWindow(m_program.pid, {m_main});
    ASSERT_TRUE(again) << "the second click opened no list";
    std::this_thread::sleep_for(e2e::kHold);
    ASSERT_TRUE(m_desktop.Keys({"Escape"}));
    EXPECT_TRUE(m_desktop.WindowGone(*again)) << "Esc left the list open";
    EXPECT_TRUE(StillRunning()) << "Esc on the list ended the calculator";

    // So does a click outside the list and the window.
    ASSERT_TRUE(m_desktop.Click(x, y));
    const auto third = m_desktop.NewWindow(m_program.pid, {m_main});
    ASSERT_TRUE(third) << "the third click opened no list";
    std::this_thread::sleep_for(e2e::kHold);
    ASSERT_TRUE(m_desktop.Click(5, 5));
    EXPECT_TRUE(m_desktop.WindowGone(*third)) << "a click outside left the list open";
    EXPECT_TRUE(StillRunning());
}

TEST_F(QuorvelDesktop, TabSkipsTheOtherFormatsBoxOnlyWhileTheWindowHidesIt) {
    const auto formatsOf = [](const std::string& expression) {
        // The box shows the lines quorvel-eval prints after the result.
        const auto lines =
            e2e::RunToEnd({QUORVEL_EVAL_BINARY, "--formats", expression}, e2e::Environment({}))
                .value_or("");
        return e2e::Trimmed(lines.substr(lines.find('\n') + 1));
    };
    StartCalculator();
    const auto collapsed = m_desktop.SettledFrameRect(m_main);
    ASSERT_TRUE(collapsed);

    // Collapsed: from the expression box past Calculate, Exit, the result and the two options,
    // the next Tab comes back to the expression box.
    ASSERT_TRUE(m_desktop.Keys({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab"}));
    EXPECT_TRUE(Calculates("2+3", "5")) << "Tab stopped on a control the window does not show";

    // Expanded: Tab stops on the box, whose text can be copied from the keyboard.
    ASSERT_TRUE(m_desktop.Keys({"Tab", "Tab", "Tab", "Tab", "Tab", "space"}));
    const auto expanded = e2e::Poll([&]() -> std::optional<std::string> {
        const auto now = m_desktop.FrameRect(m_main);
        return now && now->height > collapsed->height ? std::optional<std::string>("grown")
                                                      : std::nullopt;
    });
    ASSERT_TRUE(expanded) << "the window did not grow";
    const auto full = m_desktop.SettledFrameRect(m_main);
    ASSERT_TRUE(full);
    m_desktop.KeepScreenshot("tab-expanded");
    ASSERT_TRUE(m_desktop.Keys({"Tab", "ctrl+a", "ctrl+c"}));
    EXPECT_TRUE(m_desktop.ClipboardBecomes(formatsOf("2+3")))
        << "Tab did not reach the other formats; the clipboard holds "
        << m_desktop.Clipboard().value_or("(nothing)");

    // Collapsed again from the check box before it, Tab leaves the box out once more.
    ASSERT_TRUE(m_desktop.Keys({"shift+Tab", "space"}));
    const auto shrunk = e2e::Poll([&]() -> std::optional<std::string> {
        const auto now = m_desktop.FrameRect(m_main);
        return now && *now == *collapsed ? std::optional<std::string>("collapsed") : std::nullopt;
    });
    ASSERT_TRUE(shrunk) << "the window did not collapse to its first size";
    ASSERT_TRUE(m_desktop.Keys({"Tab"}));
    EXPECT_TRUE(Calculates("7*8", "56")) << "Tab stopped on the hidden box after collapsing";

    // Expanded again, the box is back in its place in the Tab order, in a window of the same
    // size, and it got the last result while it was hidden.
    ASSERT_TRUE(m_desktop.Keys({"Tab", "Tab", "Tab", "Tab", "Tab", "space"}));
    const auto regrown = e2e::Poll([&]() -> std::optional<std::string> {
        const auto now = m_desktop.FrameRect(m_main);
        return now && *now == *full ? std::optional<std::string>("full") : std::nullopt;
    });
    EXPECT_TRUE(regrown) << "the window did not grow back to its full size";
    ASSERT_TRUE(m_desktop.Keys({"Tab", "ctrl+a", "ctrl+c"}));
    EXPECT_TRUE(m_desktop.ClipboardBecomes(formatsOf("7*8")))
        << "the clipboard holds " << m_desktop.Clipboard().value_or("(nothing)");
}

// A text copied elsewhere with its line break, pasted with Ctrl+V and calculated with Enter.
struct PasteCase {
    const char* name;
    const char* clipboard;
    const char* history; // history.ini afterwards: what the box held
    const char* result;  // copied after calculating, for a result that succeeds
};

void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << c.name;
}

class PasteALine : public QuorvelDesktop, public testing::WithParamInterface<PasteCase> {};

TEST_P(PasteALine, KeepsTheTextUpToItsFirstLineBreak) {
    const PasteCase& c = GetParam();
    StartCalculator();
    const fs::path text = Dir() / "clipboard.txt";
    std::ofstream(text, std::ios::binary) << c.clipboard;
    // xclip keeps the selection from the background until the calculator copies its result; the
    // part left in the background holds no pipe of the test's.
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(nowhere, 0);
    e2e::ChildProcess xclip;
    xclip.pid = e2e::Spawn({"xclip", "-selection", "clipboard", "-i", text.string()},
                           m_desktop.Env(), nowhere, -1, nowhere);
    close(nowhere);
    ASSERT_EQ(xclip.WaitForExit(), std::optional<int>(0)) << "xclip did not start";
    ASSERT_TRUE(m_desktop.ClipboardBecomes(c.clipboard)) << "xclip did not take the clipboard";
    ASSERT_TRUE(m_desktop.Keys({"ctrl+v", "Return"}));
    const fs::path history = Dir() / "history.ini";
    const auto written = e2e::Poll([&]() -> std::optional<std::string> {
        return fs::exists(history) ? std::optional(e2e::ReadFile(history)) : std::nullopt;
    });
    EXPECT_EQ(written.value_or("(not written)"), c.history);
    if (c.result != nullptr) {
        EXPECT_TRUE(m_desktop.ClipboardBecomes(c.result))
            << "the clipboard holds " << m_desktop.Clipboard().value_or("(nothing)");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PasteALine,
    testing::Values(PasteCase{"Lf", "0x1F+1\n", "0x1F+1\r\n", "32"},
                    PasteCase{"CrLf", "1+2\r\n", "1+2\r\n", "3"},
                    PasteCase{"TwoLines", "1+2\n3+4\n", "1+2\r\n", "3"},
                    PasteCase{"NameBeforeALineBreak", "a\nb", "a\r\n", nullptr},
                    PasteCase{"NoBreak", "6*7", "6*7\r\n", "42"}),
    [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

// The bit-width dialog from the keyboard only: Ctrl+B, then the keys.
struct WidthKeysCase {
    const char* name;
    std::vector<std::string> keys;
    const char* config;  // config.ini afterwards, nullptr for none
    const char* wrapped; // what 2147483647+1 gives then
};

void PrintTo(const WidthKeysCase& c, std::ostream* os) {
    *os << c.name;
}

class WidthByKeyboard : public QuorvelDesktop, public testing::WithParamInterface<WidthKeysCase> {};

TEST_P(WidthByKeyboard, ChoosesOrKeepsTheWidth) {
    const WidthKeysCase& c = GetParam();
    StartCalculator();
    ASSERT_TRUE(m_desktop.Keys({"ctrl+b"}));
    const auto dialog = m_desktop.NewWindow(m_program.pid, {m_main}, true);
    ASSERT_TRUE(dialog) << "Ctrl+B showed nothing";
    ASSERT_TRUE(m_desktop.Keys(c.keys));
    ASSERT_TRUE(m_desktop.WindowGone(*dialog)) << "the keys left the dialog open";
    ASSERT_TRUE(m_desktop.X({"xdotool", "windowfocus", "--sync", m_main}));
    // The calculation shows the width in use, and that the dialog's work is done.
    EXPECT_TRUE(Calculates("2147483647+1", c.wrapped))
        << "the clipboard holds " << m_desktop.Clipboard().value_or("(nothing)");
    const fs::path config = Dir() / "config.ini";
    EXPECT_EQ(fs::exists(config) ? e2e::ReadFile(config) : "(none)",
              c.config != nullptr ? c.config : "(none)");
}

INSTANTIATE_TEST_SUITE_P(
    Table, WidthByKeyboard,
    testing::Values(WidthKeysCase{"TabDownEnterChoosesTheOtherWidth",
                                  {"Tab", "Down", "Return"},
                                  "[Option]\r\nBit=32\r\n",
                                  "-2147483648"},
                    WidthKeysCase{
                        "EscapeKeepsTheWidth", {"Tab", "Down", "Escape"}, nullptr, "2147483648"}),
    [](const testing::TestParamInfo<WidthKeysCase>& info) { return std::string(info.param.name); });

TEST_F(QuorvelDesktop, TheAboutBoxsLinkOpensByTabAndSpace) {
    // A stand-in for the desktop's opener, first on PATH: it records its arguments.
    const fs::path bin = Dir() / "bin";
    fs::create_directory(bin);
    const fs::path record = Dir() / "opened.txt";
    e2e::WriteScript(bin / "xdg-open", "printf '%s\\n' \"$@\" > '" + record.string() +
                                           ".part' && mv '" + record.string() + ".part' '" +
                                           record.string() + "'\n");
    const char* path = std::getenv("PATH");
    StartCalculator("quorvel", {"PATH=" + bin.string() + ":" + (path ? path : "/usr/bin:/bin")});
    ASSERT_TRUE(m_desktop.Keys({"alt+h", "Return"}));
    const auto about = m_desktop.NewWindow(m_program.pid, {m_main}, true);
    ASSERT_TRUE(about) << "Help > About showed nothing";
    ASSERT_TRUE(m_desktop.SettledFrameRect(*about));
    ASSERT_TRUE(m_desktop.Keys({"Tab"}));
    m_desktop.KeepScreenshot("about-link-focused");
    ASSERT_TRUE(m_desktop.Keys({"space"}));
    const auto opened = e2e::Poll([&]() -> std::optional<std::string> {
        return fs::exists(record) ? std::optional(e2e::ReadFile(record)) : std::nullopt;
    });
    EXPECT_EQ(opened.value_or("(never opened)"), "http://quorvel.example/\n");
    // Tab back to OK, and Enter there closes the box.
    ASSERT_TRUE(m_desktop.Keys({"Tab", "Return"}));
    EXPECT_TRUE(m_desktop.WindowGone(*about)) << "Enter on OK left the about box open";
    EXPECT_TRUE(StillRunning());
}

// Alt+H and Esc leave the keyboard with the menu bar; an item chosen after Alt+H again must
// give it back to the window, so that Esc closes the about box and then ends the program.
TEST_F(QuorvelDesktop, EscEndsTheProgramAfterAMenuItemChosenByKeyboard) {
    StartCalculator();
    ASSERT_TRUE(m_desktop.Keys({"alt+h"}));
    const auto menu = m_desktop.NewWindow(m_program.pid, {m_main});
    ASSERT_TRUE(menu) << "Alt+H opened no menu";
    ASSERT_TRUE(m_desktop.Keys({"Escape"}));
    ASSERT_TRUE(m_desktop.WindowGone(*menu));
    ASSERT_TRUE(m_desktop.Keys({"alt+h", "Return"}));
    const auto about = m_desktop.NewWindow(m_program.pid, {m_main}, true);
    ASSERT_TRUE(about) << "Help > About showed nothing";
    ASSERT_TRUE(m_desktop.Keys({"Escape"}));
    ASSERT_TRUE(m_desktop.WindowGone(*about));
    ASSERT_TRUE(m_desktop.X({"xdotool", "windowfocus", "--sync", m_main}));
    ASSERT_TRUE(m_desktop.Keys({"Escape"}));
    EXPECT_EQ(m_program.WaitForExit(), std::optional<int>(0)) << "Esc did not end the program";
}

// The StartupWMClass of the desktop entry the package installs.
std::string DesktopEntryWindowClass() {
    std::ifstream entry(QUORVEL_DESKTOP_ENTRY);
    const std::string key = "StartupWMClass=";
    for (std::string line; std::getline(entry, line);) {
        if (line.starts_with(key)) {
            return line.substr(key.size());
        }
    }
    return "(none)";
}

TEST_F(QuorvelDesktop, TheWindowClassIsTheOneTheLauncherEntryNames) {
    // Renamed, as a packager or a user may; a dock still ties the window to the entry.
    StartCalculator("my-calculator");
    const auto property = m_desktop.X({"xprop", "-id", m_main, "WM_CLASS"});
    ASSERT_TRUE(property);
    EXPECT_EQ(e2e::Trimmed(*property),
              "WM_CLASS(STRING) = \"my-calculator\", \"" + DesktopEntryWindowClass() + "\"");
    EXPECT_EQ(DesktopEntryWindowClass(), "quorvel");
}

// Help > Update with a module that cannot be used: what lies where the module is looked for.
struct UnusableModule {
    const char* name;
    // nullptr: no file; "foreign": a shared module without the entry; "unreadable": the real
    // module, which the user may not read; "cut": the real module's first 100,000 bytes, as an
    // interrupted upgrade leaves it; "fifo": a named pipe
    const char* content;
    const char* reason; // part of what the message says about the file
};

void PrintTo(const UnusableModule& c, std::ostream* os) {
    *os << c.name;
}

class UpdateWithoutItsModule : public QuorvelDesktop,
                               public testing::WithParamInterface<UnusableModule> {};

TEST_P(UpdateWithoutItsModule, SaysWhichFileItLookedForAndTheCalculatorGoesOn) {
    const fs::path module = Dir() / "quorvel-update.so";
    const std::string content = GetParam().content != nullptr ? GetParam().content : "";
    const bool unreadable = content == "unreadable";
    if (content == "foreign") {
        fs::copy_file(QUORVEL_FOREIGN_MODULE, module);
    } else if (unreadable) {
        fs::copy_file(QUORVEL_UPDATE_MODULE, module);
        fs::permissions(module, fs::perms::none);
    } else if (content == "cut") {
        fs::copy_file(QUORVEL_UPDATE_MODULE, module);
        fs::resize_file(module, 100'000);
    } else if (content == "fifo") {
        ASSERT_EQ(0, mkfifo(module.c_str(), 0600));
    } else if (GetParam().content != nullptr) {
        std::ofstream(module) << content;
    }
    StartCalculator("quorvel", {}, unreadable);
    ASSERT_TRUE(m_desktop.Keys({"alt+h", "Down", "Return"}));
    const auto box = m_desktop.NewWindow(m_program.pid, {m_main}, true);
    ASSERT_TRUE(box) << "Help > Update showed nothing";
    const auto area = m_desktop.SettledFrameRect(*box);
    ASSERT_TRUE(area);
    m_desktop.KeepScreenshot(std::string("update-without-module-") + GetParam().name);

    // The text is selectable: a click on it, then Ctrl+A and Ctrl+C, copy it as a person would
    // who wants the file's name.
    const auto screen = m_desktop.Screenshot();
    ASSERT_TRUE(screen);
    std::optional<std::pair<int, int>> text;
    for (int y = area->y + 10; y < area->y + area->height / 2 && !text; ++y) {
        for (int x = area->x + area->width / 3; x < area->x + area->width - 10 && !text; ++x) {
            if (IsDark(screen->At(x, y))) {
                text = std::pair(x, y);
            }
        }
    }
    ASSERT_TRUE(text) << "no text in the message box";
    ASSERT_TRUE(m_desktop.Click(text->first, text->second));
    ASSERT_TRUE(m_desktop.Keys({"ctrl+a", "ctrl+c"}));
    const auto message = e2e::Poll([&]() -> std::optional<std::string> {
        auto now = m_desktop.Clipboard();
        return now && now->find(module.string()) != std::string::npos ? now : std::nullopt;
    });
    ASSERT_TRUE(message) << "the message does not name " << module << "; the clipboard holds "
                         << m_desktop.Clipboard().value_or("(nothing)");
    EXPECT_NE(message->find(module.string() + ": " + GetParam().reason), std::string::npos)
        << *message;

    ASSERT_TRUE(m_desktop.Keys({"Return"}));
    EXPECT_TRUE(m_desktop.WindowGone(*box));
    EXPECT_TRUE(Calculates("2+2", "4")) << "the calculator did not go on after the message";
}

INSTANTIATE_TEST_SUITE_P(
    Table, UpdateWithoutItsModule,
    testing::Values(UnusableModule{"Missing", nullptr, "cannot open shared object file"},
                    UnusableModule{"NotAModule",
                                   "This is a text file, not a shared module "
                                   "of the calculator or of any program.\n",
                                   "invalid ELF header"},
                    UnusableModule{"AnotherProgramsModule", "foreign", "not an update module"},
                    UnusableModule{"Unreadable", "unreadable",
                                   "cannot open shared object file: "
                                   "Permission denied"},
                    UnusableModule{"CutShort", "cut", "file too short"},
                    UnusableModule{"NamedPipe", "fifo", "not a regular file"}),
    [](const testing::TestParamInfo<UnusableModule>& info) {
        return std::string(info.param.name);
    });

// Every dialog opens centred over the main window, measured by the frames a person sees.
class DialogPlacement : public QuorvelDesktop, public testing::WithParamInterface<bool> {};

TEST_P(DialogPlacement, DialogsOpenCentredOverTheMainWindowByTheirFrames) {
    const bool withWindowManager = GetParam();
    if (withWindowManager) {
        ASSERT_TRUE(e2e::OnPath("openbox")) << "openbox is missing";
        ASSERT_TRUE(m_desktop.StartWindowManager(Dir() / "wm")) << m_desktop.Error();
    }
    fs::copy_file(QUORVEL_UPDATE_MODULE, Dir() / "quorvel-update.so");
    // The link's page cannot be opened, so its message box shows.
    const fs::path bin = Dir() / "bin";
    fs::create_directory(bin);
    e2e::WriteScript(bin / "xdg-open", "exit 3\n");
    e2e::WriteScript(bin / "xdg-mime", "exit 1\n");
    const char* path = std::getenv("PATH");
    StartCalculator("quorvel", {"PATH=" + bin.string() + ":" + (path ? path : "/usr/bin:/bin")});

    const auto main = m_desktop.SettledFrameRect(m_main);
    ASSERT_TRUE(main);
    if (withWindowManager) {
        const auto client = m_desktop.ClientRect(m_main);
        ASSERT_TRUE(client);
        ASSERT_NE(*client, *main) << "openbox gave the window no frame";
    }
    // The main window itself is centred on the screen.
    EXPECT_NEAR(main->DoubleCentreX(), 1024, 2) << testing::PrintToString(*main);
    EXPECT_NEAR(main->DoubleCentreY(), 768, 2) << testing::PrintToString(*main);

    const auto expectCentred = [&](const std::string& name, const std::string& window) {
        const auto frame = m_desktop.SettledFrameRect(window);
        ASSERT_TRUE(frame) << name;
        m_desktop.KeepScreenshot(std::string(withWindowManager ? "openbox-" : "bare-") + name);
        EXPECT_NEAR(frame->DoubleCentreX(), main->DoubleCentreX(), 2)
            << name << " at " << testing::PrintToString(*frame) << " over "
            << testing::PrintToString(*main);
        EXPECT_NEAR(frame->DoubleCentreY(), main->DoubleCentreY(), 2)
            << name << " at " << testing::PrintToString(*frame) << " over "
            << testing::PrintToString(*main);
    };
    const auto closeWithEscape = [&](const std::string& window, const std::string& below) {
        ASSERT_TRUE(m_desktop.Keys({"Escape"}));
        ASSERT_TRUE(m_desktop.WindowGone(window));
        // Without a window manager nothing gives the keyboard back to the window below.
        ASSERT_TRUE(m_desktop.X({"xdotool", "windowfocus", "--sync", below}));
    };

    ASSERT_TRUE(m_desktop.Keys({"alt+h", "Return"}));
    const auto about = m_desktop.NewWindow(m_program.pid, {m_main}, true);
    ASSERT_TRUE(about) << "Help > About showed nothing";
    expectCentred("about", *about);

    // The link in the about box, clicked where it shows; its failure message box.
    const auto aboutArea = m_desktop.ClientRect(*about);
    const auto screen = m_desktop.Screenshot();
    ASSERT_TRUE(aboutArea && screen);
    const auto link = e2e::FindColour(*screen, *aboutArea, kLinkBlue);
    ASSERT_TRUE(link) << "no link in the about box";
    ASSERT_TRUE(m_desktop.Click(link->x + link->width / 2, link->y + link->height / 2));
    ASSERT_TRUE(m_desktop.X({"xdotool", "mousemove", "0", "0"}));
    const auto failure = m_desktop.NewWindow(m_program.pid, {m_main, *about}, true);
    ASSERT_TRUE(failure) << "the failed link showed no message";
    expectCentred("link-message", *failure);
    closeWithEscape(*failure, *about);
    closeWithEscape(*about, m_main);

    ASSERT_TRUE(m_desktop.Keys({"ctrl+b"}));
    const auto width = m_desktop.NewWindow(m_program.pid, {m_main}, true);
    ASSERT_TRUE(width) << "Ctrl+B showed nothing";
    expectCentred("integer-width", *width);
    closeWithEscape(*width, m_main);

    ASSERT_TRUE(m_desktop.Keys({"alt+h", "Down", "Return"}));
    const auto update = m_desktop.NewWindow(m_program.pid, {m_main}, true);
    ASSERT_TRUE(update) << "Help > Update showed nothing";
    expectCentred("update", *update);
    closeWithEscape(*update, m_main);
    EXPECT_TRUE(StillRunning());
}

INSTANTIATE_TEST_SUITE_P(Desktops, DialogPlacement, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "UnderOpenbox"
                                                           : "WithoutWindowManager");
                         });

// A history.ini close to the 64 MiB the calculator reads of it: sixteen entries, the first
// of them again on almost all of its sixteen million lines, and last a line found nowhere else,
// which only a reading of the whole file finds. Reading it takes a good part of a second on a
// slow machine, so keys typed as soon as the window shows arrive while it is being read.
std::string LongHistory() {
    std::string bytes;
    for (int entry = 10; entry <= 25; ++entry) {
        bytes += std::to_string(entry) + "\r\n";
    }
    constexpr std::size_t kRepeats = 16'000'000;
    bytes.reserve(bytes.size() + 4 * kRepeats + 16);
    for (std::size_t i = 0; i < kRepeats; ++i) {
        bytes += "10\r\n";
    }
    return bytes + "7*191\r\n";
}

// Keys typed right after the window showed, with that history beside the program.
struct EarlyKeysCase {
    const char* name;
    std::vector<std::string> keys;
    const char* result;  // on the clipboard afterwards; none when the keys end the program
    const char* written; // history.ini afterwards; none when it must stay as it was
};

void PrintTo(const EarlyKeysCase& c, std::ostream* os) {
    *os << c.name;
}

class EarlyKeys : public QuorvelDesktop, public testing::WithParamInterface<EarlyKeysCase> {};

TEST_P(EarlyKeys, ActOnTheWholeHistory) {
    const EarlyKeysCase& c = GetParam();
    ASSERT_TRUE(e2e::OnPath("openbox")) << "openbox is missing";
    ASSERT_TRUE(m_desktop.StartWindowManager(Dir() / "wm")) << m_desktop.Error();
    const std::string history = LongHistory();
    const fs::path file = Dir() / "history.ini";
    std::ofstream(file, std::ios::binary) << history;
    StartCalculator();
    ASSERT_TRUE(m_desktop.Keys(c.keys));
    if (c.result != nullptr) {
        EXPECT_TRUE(m_desktop.ClipboardBecomes(c.result))
            << "the clipboard holds " << m_desktop.Clipboard().value_or("(nothing)");
        m_desktop.KeepScreenshot(std::string("long-history-") + c.name);
    } else {
        EXPECT_EQ(m_program.WaitForExit(), std::optional<int>(0)) << "the program did not end";
    }
    const std::string after = e2e::ReadFile(file);
    if (c.written == nullptr) {
        EXPECT_EQ(after.size(), history.size());
        EXPECT_TRUE(after == history) << "history.ini changed";
    } else {
        EXPECT_EQ(after, c.written);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, EarlyKeys,
    testing::Values(
        // 7 completes to the last line, which Enter puts first: the file holds all 17 entries.
        EarlyKeysCase{"TypedTextCompletesFromTheLastLine",
                      {"7", "Return"},
                      "1337",
                      "7*191\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n16\r\n17\r\n18\r\n19\r\n"
                      "20\r\n21\r\n22\r\n23\r\n24\r\n25\r\n"},
        // A run that ends before the reading did leaves the file whole.
        EarlyKeysCase{"EscapeLeavesTheFileAsItWas", {"Escape"}, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
