/*
 * Drives the About dialog as a user would and checks its version text, the address behind its
 * link, its colours and its keyboard handling. The tests share a fixture that points the global
 * g_szAppDir at a fresh temporary directory, so config.ini exists only where a test writes one.
 * Tests that open the link first give it a launcher that records the address in a local vector,
 * then call Create(), show the dialog and send it clicks or keys. The keyboard cases are rows of a
 * table, run through a parameterised form of the same fixture.
 */
#include "app/CAboutDlg.h"

#include "controls/CHyperLink.h"
#include "services/ModuleDir.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The program's directory is a fresh temporary one, so config.ini is the test's own.
class AboutFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        const QByteArray path = m_dir.path().toUtf8();
        // strcpy checks no bounds, so the length is checked first; strictly less leaves room for
        // the closing zero. A failed ASSERT here also keeps the test body from running.
        ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof g_szAppDir);
        std::strcpy(g_szAppDir, path.constData());
    }

    // The global outlives the fixture, so it is emptied before m_dir deletes the directory it
    // names.
    void TearDown() override { g_szAppDir[0] = '\0'; }

    // Closing the file on return flushes it, so the text is on disk before a dialog is created. A
    // failed ASSERT returns from this function only; the calling test goes on.
    void WriteConfig(const char* text) const {
        QFile file(m_dir.filePath(QStringLiteral("config.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir m_dir;
};

TEST_F(AboutFixture, ShowsTheDottedVersionOfTheProgram) {
    CAboutDlg dialog;
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Calculator"));
    auto* version = dialog.GetDlgItemAs<QLabel>(IDC_VERSION);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QStringLiteral("Calculator Version 2.2.2.4"));
}

struct SiteCase {
    const char* name;
    const char* config; // nullptr: no config.ini
    QString expected;
};

TEST_F(AboutFixture, LinkOpensTheSiteAddressSetting) {
    const std::vector<SiteCase> cases = {
        {"no_config_file_gives_the_default", nullptr, "http://quorvel.example/"},
        {"setting_replaces_the_default", "[Web]\r\nSiteUrl=http://mirror.test/quorvel/\r\n",
         "http://mirror.test/quorvel/"},
        {"other_sections_leave_the_default", "[Option]\r\nBit=32\r\n", "http://quorvel.example/"},
    };
    for (const SiteCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The rows share one fixture and so one directory: without this, a nullptr row placed
        // after another would still find that row's file.
        QFile::remove(m_dir.filePath(QStringLiteral("config.ini")));
        if (row.config != nullptr) {
            WriteConfig(row.config);
        }
        CAboutDlg dialog;
        std::vector<std::string> opened;
        dialog.Link().SetLauncher([&opened](const std::string& address, int) {
            opened.push_back(address);
            return 42;
        });
        ASSERT_TRUE(dialog.Create());
        auto* link = dialog.GetDlgItemAs<CHyperLink>(IDC_LINK);
        // The launcher was set through Link(), so the control found by its id must be that same
        // object for the click to reach the recorder.
        ASSERT_EQ(link, &dialog.Link());
        EXPECT_TRUE(link->IsAttached());
        EXPECT_EQ(link->text(), row.expected);
        EXPECT_EQ(link->GetLinkUrl(), row.expected);

        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(1, 1));
        // Comparing the whole vector also shows that one click launches exactly once.
        EXPECT_EQ(opened, std::vector<std::string>{row.expected.toStdString()});
        EXPECT_TRUE(link->IsVisited());
    }
}

// Counts the pixels of each colour with the alpha byte masked off, so 0xFF123456 counts as
// 0x123456. Behind thin text the winner is the background. On a tie the smaller value wins, as the
// map is sorted and the comparison strict. The image needs at least one pixel.
QRgb MostCommonColour(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y) & 0xFFFFFF];
        }
    }
    auto best = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        if (it->second > best->second) {
            best = it;
        }
    }
    return best->first;
}

TEST_F(AboutFixture, LinkKeepsTheDefaultColouringWhileOtherTextsShowTheDialogGrey) {
    CAboutDlg dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* link = dialog.GetDlgItemAs<CHyperLink>(IDC_LINK);
    auto* version = dialog.GetDlgItemAs<QLabel>(IDC_VERSION);
    ASSERT_NE(link, nullptr);
    ASSERT_NE(version, nullptr);

    const QRgb defaultBack = kControlFace & 0xFFFFFF;
    // Were the two greys equal, the checks below could not tell which one a control shows.
    ASSERT_NE(defaultBack, static_cast<QRgb>(CSimpleDlg::kBackground));

    // Cutting each control out of a picture of the whole dialog shows its background as it appears
    // in place, with whatever the dialog paints behind it.
    const QImage whole = dialog.grab().toImage();
    const QPoint linkSpot = link->mapTo(&dialog, QPoint(0, 0));
    const QImage linkImage = whole.copy(QRect(linkSpot, link->size()));
    EXPECT_EQ(MostCommonColour(linkImage), defaultBack);

    const QPoint versionSpot = version->mapTo(&dialog, QPoint(0, 0));
    const QImage versionImage = whole.copy(QRect(versionSpot, version->size()));
    EXPECT_EQ(MostCommonColour(versionImage), static_cast<QRgb>(CSimpleDlg::kBackground));
}

TEST_F(AboutFixture, OkClosesTheBox) {
    CAboutDlg dialog;
    ASSERT_TRUE(dialog.Create());
    // open() returns at once, where exec() would block before the click could be sent.
    dialog.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* ok = dialog.GetDlgItemAs<QPushButton>(IDOK);
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The box from the keyboard: it opens with OK focused, Tab goes to the link and back, and a key
// on the link opens it while Enter anywhere else is OK.
struct AboutKeysCase {
    const char* name;
    std::vector<Qt::Key> keys; // pressed on whatever has the focus
    bool linkFocused;
    bool opened;
    bool closed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AboutKeysCase; failures then print the row's name instead of its bytes.
void PrintTo(const AboutKeysCase& c, std::ostream* os) {
    *os << c.name;
}

class AboutKeys : public AboutFixture, public testing::WithParamInterface<AboutKeysCase> {};

TEST_P(AboutKeys, TabReachesTheLinkWhichSpaceAndEnterOpen) {
    const AboutKeysCase& c = GetParam();
    CAboutDlg dialog;
    std::vector<std::string> opened;
    dialog.Link().SetLauncher([&opened](const std::string& address, int) {
        opened.push_back(address);
        return 42;
    });
    ASSERT_TRUE(dialog.Create());
    dialog.open();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_EQ(dialog.focusWidget(), dialog.GetDlgItem(IDOK));
    for (const Qt::Key key : c.keys) {
        // The focus is asked for again before each key, as Tab moves it: with Tab, Tab, Return it
        // goes from OK to the link and back, so Return lands on OK and closes the box.
        QTest::keyClick(dialog.focusWidget(), key);
    }
    EXPECT_EQ(dialog.focusWidget() == &dialog.Link(), c.linkFocused);
    EXPECT_EQ(opened, c.opened ? std::vector<std::string>{"http://quorvel.example/"}
                               : std::vector<std::string>{});
    EXPECT_EQ(!dialog.isVisible(), c.closed);
    if (c.closed) {
        // A dialog dismissed by reject() would be hidden too; the result shows that it was
        // accepted.
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

// The flags in each row are linkFocused, opened and closed, in that order. The row's name becomes
// part of the test's name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, AboutKeys,
    testing::Values(
        AboutKeysCase{"EnterOnOkCloses", {Qt::Key_Return}, false, false, true},
        AboutKeysCase{"TabGoesToTheLink", {Qt::Key_Tab}, true, false, false},
        AboutKeysCase{"SpaceOpensTheLink", {Qt::Key_Tab, Qt::Key_Space}, true, true, false},
        AboutKeysCase{"EnterOpensTheLink", {Qt::Key_Tab, Qt::Key_Return}, true, true, false},
        AboutKeysCase{
            "TabComesBackToOk", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, false, false, true}),
    [](const testing::TestParamInfo<AboutKeysCase>& info) { return std::string(info.param.name); });

} // namespace
