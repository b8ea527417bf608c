// The calculator's windows on an X desktop whose font the desktop sets, as Plasma does in
// kdeglobals: the dialogs take its size (or the templates' 9 points where the desktop names no
// size), and at that size every text of every window fits the control that shows it, measured
// with the font metrics of the real widgets. The first argument is the desktop font's point
// size, or "none" for a desktop that names no font.
#include "app/CAboutDlg.h"
#include "app/CQuorvelDlg.h"
#include "app/CSetBitDlg.h"
#include "controls/CSimpleDlg.h"
#include "controls/CSmartCombo.h"
#include "services/ModuleDir.h"
#include "tests/e2e/XDesktop.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Set once in main before the tests run; the tests and KeepPicture only read it.
int g_desktopPointSize = 0; // 0: the desktop names no font

std::string Describe(const QWidget* widget, const QString& text) {
    return std::string(widget->metaObject()->className()) + " \"" + text.toStdString() + "\"";
}

std::string Size(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// Whether room (the part of the control its text is drawn in) holds a text of the size.
void Need(std::vector<std::string>& overflows, const QWidget* widget, const QString& text,
          const QRect& room, int width, int height) {
    // A text exactly as large as its room fits. A width of 0 checks the height alone. A 41x10 text
    // in a 40x12 room is reported as "needs 41x10, has 40x12".
    if (room.width() < width || room.height() < height) {
        overflows.push_back(Describe(widget, text) + " needs " + Size(width, height) + ", has " +
                            Size(room.width(), room.height()));
    }
}

// The ampersand marks the shortcut letter and is not drawn, so measuring it would make the text
// seem wider than it is.
QString WithoutMnemonic(QString text) {
    return text.remove(u'&');
}

// Every text of the window that does not fit where its control draws it.
std::vector<std::string> Overflows(const QWidget& window) {
    std::vector<std::string> overflows;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Skips controls hidden within the window, whose texts nobody sees. The test is relative
        // to the window, so it does not depend on the window itself being shown.
        if (!widget->isVisibleTo(&window)) {
            continue;
        }
        // Each control is measured with its own font, which may differ from the window's.
        const QFontMetrics metrics(widget->font());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            const QString text = WithoutMnemonic(button->text());
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = text;
            // The style knows where each kind of button draws its text, beside the indicator or
            // inside the frame. A button that is neither a push button nor a check box is measured
            // as a radio button.
            const QStyle::SubElement contents = qobject_cast<const QPushButton*>(widget) != nullptr
                                                    ? QStyle::SE_PushButtonContents
                                                : qobject_cast<const QCheckBox*>(widget) != nullptr
                                                    ? QStyle::SE_CheckBoxContents
                                                    : QStyle::SE_RadioButtonContents;
            QRect room = widget->style()->subElementRect(contents, &option, widget);
            // The style's rectangle may reach past the control, where drawing is clipped, so only
            // the part inside counts as room.
            room = room.intersected(widget->rect());
            Need(overflows, widget, text, room, metrics.horizontalAdvance(text), metrics.height());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            // The title is drawn one average character in, with two pixels either side.
            const QRect room = widget->rect().adjusted(metrics.averageCharWidth(), 0, 0, 0);
            // With a title 80 pixels long, an average character of 7 and a box 100 wide, 84 pixels
            // are needed and 93 are there.
            Need(overflows, widget, group->title(), room,
                 metrics.horizontalAdvance(group->title()) + 4, metrics.height());
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // An empty label draws no text, yet the height check could still report it.
            if (label->text().isEmpty()) {
                continue;
            }
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                // The text is wrapped at the room's width. Too many lines make the result too
                // high, and a word that cannot be broken makes it too wide.
                const QRect needed = metrics.boundingRect(
                    room, Qt::TextWordWrap | label->alignment(), label->text());
                Need(overflows, widget, label->text(), room, needed.width(), needed.height());
            } else {
                Need(overflows, widget, label->text(), room,
                     metrics.horizontalAdvance(label->text()), metrics.height());
            }
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            // A line edit scrolls sideways, so a long text is no overflow and only the line's
            // height must fit.
            Need(overflows, widget, edit->text(), edit->contentsRect(), 0, metrics.height());
        } else if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget)) {
            // The box does not scroll up and down: all its lines must show.
            const int lines = box->document()->blockCount();
            // Five lines at a line spacing of 15 need 75 pixels of the viewport. Their width is
            // not checked.
            Need(overflows, widget, QStringLiteral("%1 lines").arg(lines), box->viewport()->rect(),
                 0, lines * QFontMetrics(box->font()).lineSpacing());
        }
    }
    return overflows;
}

// Saves a picture only when the variable names a directory. The size is part of the file name, as
// in font-9-About.png or font-none-About.png, so runs at different sizes do not overwrite each
// other.
void KeepPicture(QWidget& window, const std::string& name) {
    const char* dir = std::getenv("QUORVEL_E2E_SHOTS");
    if (dir != nullptr && *dir != '\0') {
        const std::string size =
            g_desktopPointSize > 0 ? std::to_string(g_desktopPointSize) : "none";
        window.grab().save(QString::fromStdString(
            (fs::path(dir) / ("font-" + size + "-" + name + ".png")).string()));
    }
}

// Returns void because ASSERT_TRUE can only be used in a function that does.
void Show(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

TEST(DesktopFont, TheDialogsTakeTheDesktopsSizeOrNine) {
    const int expected = g_desktopPointSize > 0 ? g_desktopPointSize : 9;
    EXPECT_EQ(CSimpleDlg::DialogFont().pointSize(), expected);
    CAboutDlg about;
    ASSERT_TRUE(about.Create());
    EXPECT_EQ(about.font().pointSize(), expected);
    // The layout grows with the font, as dialog units do.
    EXPECT_EQ(about.ClientArea()->width(), about.MapDialogRect(0, 0, 235, 0).width());
}

// Holds a function that makes the window, not the window: GoogleTest collects these values before
// main has built the QApplication, and no widget may exist without one.
struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<CSimpleDlg>()> make;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class TextsFit : public testing::TestWithParam<WindowCase> {};

TEST_P(TextsFit, EveryTextFitsItsControl) {
    const std::unique_ptr<CSimpleDlg> window = GetParam().make();
    ASSERT_TRUE(window->Create());
    Show(*window);
    // Only the main window has a calculation to run; for the other dialogs the cast gives null.
    if (auto* main = dynamic_cast<CQuorvelDlg*>(window.get())) {
        // The other formats of a long result fill the expanded window's box.
        main->GetDlgItemAs<CSmartCombo>(IDC_EXPRESSION)->lineEdit()->setText(QStringLiteral("-1"));
        main->OnCalculate();
    }
    KeepPicture(*window, GetParam().name);
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // every text that does not fit.
    EXPECT_EQ(Overflows(*window), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TextsFit,
    testing::Values(WindowCase{"Main", [] { return std::make_unique<CQuorvelDlg>(); }},
                    WindowCase{"About", [] { return std::make_unique<CAboutDlg>(); }},
                    WindowCase{"IntegerWidth", [] { return std::make_unique<CSetBitDlg>(); }}),
    [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

TEST(DesktopFont, TheHelpPopupsItemsHoldTheirTexts) {
    CQuorvelDlg window;
    ASSERT_TRUE(window.Create());
    Show(window);
    auto* bar = window.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(bar->actions().isEmpty());
    const QString title = WithoutMnemonic(bar->actions().front()->text());
    const QFontMetrics barMetrics(bar->font());
    const QRect titleRoom = bar->actionGeometry(bar->actions().front());
    EXPECT_GE(titleRoom.width(), barMetrics.horizontalAdvance(title)) << title.toStdString();
    EXPECT_GE(titleRoom.height(), barMetrics.height());

    QMenu* popup = bar->actions().front()->menu();
    ASSERT_NE(popup, nullptr);
    // Unlike exec, popup returns at once, so the test can go on to measure the open menu.
    popup->popup(window.mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    KeepPicture(*popup, "help-popup");
    const QFontMetrics metrics(popup->font());
    constexpr int kTextLeft = 30; // where an item's text begins
    for (QAction* action : popup->actions()) {
        const QString text = WithoutMnemonic(action->text());
        const QRect room = popup->actionGeometry(action);
        // The item's rectangle includes the space left of its text, so a text 80 pixels long needs
        // an item at least 110 wide.
        EXPECT_GE(room.width(), kTextLeft + metrics.horizontalAdvance(text)) << text.toStdString();
        EXPECT_GE(room.height(), metrics.height()) << text.toStdString();
    }
    popup->hide();
}

} // namespace

int main(int argc, char** argv) {
    // Removes GoogleTest's own flags from argv, so that argv[1] is the point size afterwards.
    testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s POINT-SIZE|none\n", argv[0]);
        return 2;
    }
    g_desktopPointSize = std::string(argv[1]) == "none" ? 0 : std::atoi(argv[1]);
    if (!e2e::OnPath("Xvfb")) {
        std::puts("skipped: Xvfb is not installed (Debian package xvfb)");
        // A status of its own, so that a runner can tell a skipped run from a failed one; 77 is
        // the customary value.
        return 77;
    }
    // The desktop and the scratch directory are declared before the QApplication and so outlive
    // it: locals are destroyed in reverse order.
    e2e::XDesktop desktop;
    if (!desktop.Start()) {
        std::fprintf(stderr, "%s\n", desktop.Error().c_str());
        return 1;
    }
    const e2e::ScratchDir scratch;
    const fs::path config = scratch.Path() / "config";
    const fs::path app = scratch.Path() / "app";
    fs::create_directories(config);
    fs::create_directories(app);
    std::ofstream(app / "config.ini") << "[Option]\r\nShowDetail=1\r\n";
    // Points the program at the scratch directory, where the config.ini just written lies, instead
    // of a real user's files.
    std::snprintf(g_szAppDir, sizeof g_szAppDir, "%s", app.c_str());
    // A Plasma session's settings, which the toolkit reads itself.
    std::ofstream kdeglobals(config / "kdeglobals");
    kdeglobals << "[General]\n";
    if (g_desktopPointSize > 0) {
        // The fields follow QFont's text form: family, point size, then a pixel size of -1 for
        // unset. With no size given, the file has no font line at all.
        kdeglobals << "font=DejaVu Sans," << g_desktopPointSize << ",-1,5,50,0,0,0,0,0\n";
    }
    // Writes out the buffered text now; the stream lives to the end of main, but the toolkit reads
    // the file earlier.
    kdeglobals.close();
    // The environment must be complete before the QApplication is constructed, which picks its
    // platform and desktop theme from it. Removing WAYLAND_DISPLAY keeps the developer's own
    // session out of the run.
    setenv("DISPLAY", desktop.Display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("XDG_CURRENT_DESKTOP", "KDE", 1);
    setenv("KDE_SESSION_VERSION", "5", 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    // Qt sees the program's name only, not the point size. QApplication keeps a reference to this
    // variable, so it must live as long as the application.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    return RUN_ALL_TESTS();
}
