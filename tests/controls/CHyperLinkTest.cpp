/*
 * Drives a hyperlink label through its stages: stored settings, attaching, painting, and opening
 * by mouse, key or accessibility press. Tests built on the fixture get a parent widget holding one
 * link, set its text, style and frame, then mostly call PreSubclassWindow, the step that applies
 * fitting, font, cursor and tooltip. Settings that this step must see are given before it, while
 * calls made after it have to take effect at once. Opening goes through a replaceable launcher, so
 * a test picks the result code and reads back what the link asked for.
 */
#include "controls/CHyperLink.h"

#include "resources/DialogTemplate.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kShowCommand = 5;

// A dialog-like parent holding one link at a known place, as a template would put it.
class LinkFixture : public testing::Test {
protected:
    // Table tests call this again for each row to get an unattached link. Assigning the new parent
    // deletes the old one together with its child link, so a reference from an earlier MakeLink is
    // dead afterwards.
    void SetUp() override {
        m_parent = std::make_unique<QWidget>();
        m_parent->resize(400, 200);
        m_link = new CHyperLink(m_parent.get());
    }

    // Configures the fixture's one link instead of creating another, and leaves it unattached so
    // that the caller can still change settings before PreSubclassWindow. A style of 0 gives the
    // alignment that keeps the top left corner.
    CHyperLink& MakeLink(const QString& text, const QRect& frame, unsigned style = 0) {
        m_link->setText(text);
        m_link->setAlignment(CHyperLink::AlignmentFromStyle(style));
        m_link->setGeometry(frame);
        return *m_link;
    }

    // Measures with an underlined copy of the font, because attaching underlines the link. The
    // result is therefore the same whether it is asked for before or after PreSubclassWindow.
    QSize TextSize() const {
        QFont font = m_link->font();
        font.setUnderline(true);
        const QFontMetrics metrics(font);
        // With the focus frame's margins around it.
        return {metrics.horizontalAdvance(m_link->text()) + 2 * CHyperLink::kFocusMarginX,
                metrics.height() + 2 * CHyperLink::kFocusMarginY};
    }

    std::unique_ptr<QWidget> m_parent;
    // Owned by m_parent as its Qt child, so it must not be deleted here.
    CHyperLink* m_link = nullptr;
};

struct FitCase {
    const char* name;
    unsigned style;
    QRect frame;
    // Computes the wanted geometry from the measured text, since text size depends on the fonts of
    // the machine and cannot be written down as a constant.
    std::function<QRect(QRect frame, QSize text)> expected;
};

TEST_F(LinkFixture, FitsItsWindowToTheTextAsItsAlignmentSays) {
    const std::vector<FitCase> cases = {
        {"left_keeps_top_left_corner",
         0,
         {10, 20, 300, 40},
         [](QRect f, QSize t) { return QRect(f.topLeft(), t); }},
        {"centre_shrinks_both_sides_equally",
         kAlignCenter,
         {10, 20, 301, 40},
         [](QRect f, QSize t) {
             // The odd pixel stays in the width, not in the offset. With a text 140 wide in the
             // 301 frame, half is 161 / 2 = 80, so the link starts at x 90 and is 141 wide.
             const int half = (f.width() - t.width()) / 2;
             return QRect(f.x() + half, f.y(), f.width() - 2 * half, t.height());
         }},
        {"right_keeps_right_edge",
         kAlignRight,
         {10, 20, 300, 40},
         [](QRect f, QSize t) {
             // For a text 140 wide, x becomes 10 + 300 - 140 = 170, and the right edge stays at
             // 310.
             return QRect(f.x() + f.width() - t.width(), f.y(), t.width(), t.height());
         }},
        {"centre_image_shrinks_top_and_bottom_equally",
         kCenterImage,
         {10, 20, 300, 41},
         [](QRect f, QSize t) {
             // The same rounding as for the width: a text 20 high in the 41 frame gives half = 10
             // and a height of 21. The width still shrinks from the right, as this style only
             // centres vertically.
             const int half = (f.height() - t.height()) / 2;
             return QRect(f.x(), f.y() + half, t.width(), f.height() - 2 * half);
         }},
        {"centre_grows_a_frame_narrower_than_the_text",
         kAlignCenter,
         {100, 20, 3, 40},
         [](QRect f, QSize t) {
             // A text 140 wide gives -137 / 2 = -68, so x moves from 100 to 32 and the width
             // becomes 3 + 136 = 139. Rounding down to -69 would expect 141 instead.
             const int half = (f.width() - t.width()) / 2; // negative, rounded toward zero
             return QRect(f.x() + half, f.y(), f.width() - 2 * half, t.height());
         }},
    };
    for (const FitCase& row : cases) {
        SCOPED_TRACE(row.name);
        SetUp();
        CHyperLink& link =
            MakeLink(QStringLiteral("http://quorvel.example/"), row.frame, row.style);
        // SetFitToText is not called in this test, so fitting has to be on by default.
        link.PreSubclassWindow();
        EXPECT_EQ(link.geometry(), row.expected(row.frame, TextSize()));
    }
}

TEST_F(LinkFixture, FitToTextOffKeepsTheTemplateFrameUntilSwitchedOn) {
    const QRect frame(10, 20, 300, 40);
    CHyperLink& link = MakeLink(QStringLiteral("http://quorvel.example/"), frame);
    link.SetFitToText(false);
    link.PreSubclassWindow();
    EXPECT_EQ(link.geometry(), frame);

    // The link is already attached, so switching on must refit it right away, without another
    // PreSubclassWindow.
    link.SetFitToText(true);
    EXPECT_EQ(link.geometry(), QRect(frame.topLeft(), TextSize()));
}

// PreSubclassWindow is left out on purpose: until it runs, neither the fit setting nor the address
// may show in geometry, tooltip or font.
TEST_F(LinkFixture, AccessorsBeforeAttachingOnlyStore) {
    const QRect frame(10, 20, 300, 40);
    CHyperLink& link = MakeLink(QStringLiteral("http://quorvel.example/"), frame);
    link.SetFitToText(true);
    link.SetLinkUrl(QStringLiteral("http://other.example/"));
    EXPECT_EQ(link.geometry(), frame);
    EXPECT_TRUE(link.toolTip().isEmpty());
    EXPECT_FALSE(link.font().underline());
}

struct AddressCase {
    const char* name;
    QString templateText;
    QString address; // set before attaching; empty = not set
    QString expectedText;
    QString expectedAddress;
};

TEST_F(LinkFixture, AddressAndTextFillEachOther) {
    const std::vector<AddressCase> cases = {
        {"address_taken_from_the_text", "http://quorvel.example/", "", "http://quorvel.example/",
         "http://quorvel.example/"},
        {"text_taken_from_the_address", "", "http://quorvel.example/help.html",
         "http://quorvel.example/help.html", "http://quorvel.example/help.html"},
        {"both_given_stay_apart", "Visit the site", "http://quorvel.example/", "Visit the site",
         "http://quorvel.example/"},
    };
    for (const AddressCase& row : cases) {
        SCOPED_TRACE(row.name);
        SetUp();
        CHyperLink& link = MakeLink(row.templateText, {10, 20, 300, 40});
        // Skipping the call leaves the address untouched, which is the state that lets the link
        // take it from its text.
        if (!row.address.isEmpty()) {
            link.SetLinkUrl(row.address);
        }
        link.PreSubclassWindow();
        EXPECT_EQ(link.text(), row.expectedText);
        EXPECT_EQ(link.GetLinkUrl(), row.expectedAddress);
        // The tooltip follows the address, not the text; only the row where the two differ can
        // tell them apart.
        EXPECT_EQ(link.toolTip(), row.expectedAddress);
    }
}

TEST_F(LinkFixture, AttachingGivesTheUnderlinedFontAndThePointingHand) {
    CHyperLink& link = MakeLink(QStringLiteral("http://quorvel.example/"), {10, 20, 300, 40});
    link.PreSubclassWindow();
    EXPECT_TRUE(link.font().underline());
    ASSERT_TRUE(link.GetHandCursor().has_value());
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);

    link.SetUnderlined(false);
    EXPECT_FALSE(link.font().underline());

    link.SetHandCursor(QCursor(Qt::CrossCursor));
    EXPECT_EQ(link.cursor().shape(), Qt::CrossCursor);
    // Without an argument the call drops the custom cursor and goes back to the pointing hand.
    link.SetHandCursor();
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(LinkFixture, AddressChangedOnAnAttachedLinkUpdatesTheTooltip) {
    CHyperLink& link = MakeLink(QStringLiteral("http://quorvel.example/"), {10, 20, 300, 40});
    link.PreSubclassWindow();
    link.SetLinkUrl(QStringLiteral("http://other.example/"));
    EXPECT_EQ(link.toolTip(), QStringLiteral("http://other.example/"));
    // An address fills in only an empty text, so this one stays although it was equal to the old
    // address.
    EXPECT_EQ(link.text(), QStringLiteral("http://quorvel.example/"));
}

const QColor kNormal(1, 2, 3);
const QColor kVisited(4, 5, 6);
const QColor kHover(7, 8, 9);
// Never handed to SetLinkColors: it is the link's own colour for the disabled state.
const QColor kGrey(128, 128, 128);

struct ColorCase {
    const char* name;
    bool enabled;
    bool hovered;
    bool visited;
    QColor expected;
};

TEST_F(LinkFixture, TextColourDisabledBeatsHoverBeatsVisitedBeatsNormal) {
    const std::vector<ColorCase> cases = {
        {"plain", true, false, false, kNormal},
        {"visited", true, false, true, kVisited},
        {"hovered", true, true, false, kHover},
        {"hovered_even_when_visited", true, true, true, kHover},
        {"disabled", false, false, false, kGrey},
        {"disabled_even_when_hovered_and_visited", false, true, true, kGrey},
    };
    CHyperLink& link = MakeLink(QStringLiteral("http://quorvel.example/"), {10, 20, 300, 40});
    link.PreSubclassWindow();
    link.SetLinkColors(kNormal, kVisited, kHover);
    // The rows share one link, so each sets both the enabled and the visited state and depends on
    // nothing left by the row before. Hovering is passed as an argument and needs no pointer.
    for (const ColorCase& row : cases) {
        SCOPED_TRACE(row.name);
        link.setEnabled(row.enabled);
        link.MarkVisited(row.visited);
        EXPECT_EQ(link.TextColor(row.hovered), row.expected);
    }
}

TEST_F(LinkFixture, ColoursStartAsLinkColoursAndHoverMinusOneIsTheSystemHighlight) {
    const QColor highlight =
        QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    EXPECT_EQ(m_link->GetNormalColor(), QColor(0, 0, 238));
    EXPECT_EQ(m_link->GetVisitedColor(), QColor(85, 26, 139));
    EXPECT_EQ(m_link->GetHoverColor(), highlight);

    // An invalid QColor plays the part of the minus one in the test's name: the hover colour falls
    // back to the palette's highlight, while the other two are taken as given.
    m_link->SetLinkColors(kNormal, kVisited, QColor());
    EXPECT_EQ(m_link->GetNormalColor(), kNormal);
    EXPECT_EQ(m_link->GetVisitedColor(), kVisited);
    EXPECT_EQ(m_link->GetHoverColor(), highlight);
}

// Looks for one exact match, ignoring alpha. Smoothed glyph edges are blends and do not count, so
// the drawing needs at least one pixel in the pure colour.
bool HasPixelOf(const QImage& image, const QColor& color) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == color.rgb()) {
                return true;
            }
        }
    }
    return false;
}

// The pointer's enter and leave decide, not the global cursor position: on Wayland that is where
// the last motion was, which a pointer that enters or leaves in one step never updates. The
// window's pointer moves here without the global cursor, which stays where it was put.
TEST_F(LinkFixture, PaintsInTheHoverColourFromThePointersEnterAndLeave) {
    CHyperLink& link = MakeLink(QStringLiteral("http://quorvel.example/"), {10, 20, 300, 40});
    link.PreSubclassWindow();
    link.SetLinkColors(QColor(0, 0, 238), QColor(85, 26, 139), QColor(200, 0, 0));
    m_parent->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_parent.get()));
    // The native window exists only once the parent has been shown, so this has to follow show().
    QWindow* window = m_parent->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint away(390, 190);
    // The parent is the top-level window, so the link's geometry is already in the coordinates
    // that mouseMove on the window expects.
    const QPoint over = link.geometry().center();

    QCursor::setPos(m_parent->mapToGlobal(away));
    QCoreApplication::processEvents();
    QTest::mouseMove(window, away);
    const QImage before = link.grab().toImage();
    EXPECT_TRUE(HasPixelOf(before, QColor(0, 0, 238)));
    EXPECT_FALSE(HasPixelOf(before, QColor(200, 0, 0)));

    // The global cursor still rests at the far corner, so a link that asked for its position would
    // paint the normal colour here.
    QTest::mouseMove(window, over);
    ASSERT_TRUE(link.underMouse());
    const QImage entered = link.grab().toImage();
    EXPECT_TRUE(HasPixelOf(entered, QColor(200, 0, 0)));
    EXPECT_FALSE(HasPixelOf(entered, QColor(0, 0, 238)));

    // Now the other way round: the global cursor is put on the link before the window's pointer
    // leaves it. Events are processed in between so that motion caused by setPos cannot arrive
    // after the leave and undo it.
    QCursor::setPos(m_parent->mapToGlobal(over));
    QCoreApplication::processEvents();
    QTest::mouseMove(window, away);
    ASSERT_FALSE(link.underMouse());
    const QImage left = link.grab().toImage();
    EXPECT_TRUE(HasPixelOf(left, QColor(0, 0, 238)));
    EXPECT_FALSE(HasPixelOf(left, QColor(200, 0, 0)));
}

struct MessageCase {
    const char* name;
    int code;
    std::string expected;
};

// Codes without a text of their own fall back to a message with the number, sign included. Zero is
// a failure like the others, not a success.
TEST(CHyperLinkMessages, FailureTextNamesTheLaunchError) {
    const std::vector<MessageCase> cases = {
        {"no_association", 31,
         "Unable to open hyperlink:\n\nThere is no application associated\n"
         "with the given filename extension."},
        {"sharing_violation_keeps_its_trailing_blank", 26,
         "Unable to open hyperlink:\n\nA sharing violation occurred. "},
        {"out_of_resources", 0,
         "Unable to open hyperlink:\n\nThe operating system is out\nof memory or resources."},
        {"file_not_found", 2, "Unable to open hyperlink:\n\nThe specified file was not found."},
        {"bad_format", 11,
         "Unable to open hyperlink:\n\nThe .EXE file is invalid\n"
         "(non-Win32 .EXE or error in .EXE image)."},
        {"dll_not_found", 32,
         "Unable to open hyperlink:\n\nThe specified dynamic-link library was not found."},
        {"unknown_code_4", 4, "Unable to open hyperlink:\n\nUnknown Error (4) occurred."},
        {"unknown_negative_code", -7, "Unable to open hyperlink:\n\nUnknown Error (-7) occurred."},
    };
    for (const MessageCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CHyperLink::OpenErrorMessage(row.code), row.expected);
    }
}

// A link whose opening is a stand-in recording what it was asked to open.
class ClickFixture : public LinkFixture {
protected:
    // Returns void because ASSERT_TRUE requires it. The launcher hands launchResult back to the
    // link, which judges success by it: 42 counts as opened, 31 as failed.
    void Attach(int launchResult) {
        CHyperLink& link = MakeLink(QStringLiteral("http://quorvel.example/"), {10, 20, 300, 40});
        link.SetLauncher([this, launchResult](const std::string& address, int showCommand) {
            m_opened.push_back(address);
            m_showCommand = showCommand;
            return launchResult;
        });
        link.PreSubclassWindow();
        m_parent->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_parent.get()));
    }

    // Finds the box only if it is a descendant of the link's parent; null means that no message
    // was created.
    QMessageBox* ShownMessage() const { return m_parent->findChild<QMessageBox*>(); }

    std::vector<std::string> m_opened;
    // Starts at a value that differs from kShowCommand, so a launcher that was never called cannot
    // pass for one that was.
    int m_showCommand = -1;
};

TEST_F(ClickFixture, SuccessfulOpenMarksTheLinkVisitedWithoutAMessage) {
    Attach(42);
    QTest::mouseClick(m_link, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(m_opened, std::vector<std::string>{"http://quorvel.example/"});
    EXPECT_EQ(m_showCommand, kShowCommand);
    EXPECT_TRUE(m_link->IsVisited());
    EXPECT_EQ(ShownMessage(), nullptr);
}

TEST_F(ClickFixture, FailedOpenClearsVisitedAndShowsTheMessage) {
    Attach(31);
    // Marked beforehand so that the failed open has something to clear.
    m_link->MarkVisited(true);
    QTest::mouseClick(m_link, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(m_opened.size(), 1u);
    EXPECT_FALSE(m_link->IsVisited());

    // The click has returned while the box is still open, so the link must show it without
    // blocking; a nested exec() would hang the test in mouseClick.
    QMessageBox* box = ShownMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text().toStdString(), CHyperLink::OpenErrorMessage(31));
    EXPECT_EQ(box->windowTitle(), QGuiApplication::applicationDisplayName());
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_TRUE(box->isModal());
    box->close();
}

TEST_F(ClickFixture, RightButtonOpensNothing) {
    Attach(42);
    QTest::mouseClick(m_link, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_TRUE(m_opened.empty());
    EXPECT_FALSE(m_link->IsVisited());
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool opens;
};

// GoogleTest finds this by name lookup and prints the row's name in failures instead of its raw
// bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyOnLink : public ClickFixture, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyOnLink, SpaceAndEnterOpenTheFocusedLink) {
    Attach(42);
    // Tab reaches the link, but a click does not move the focus to it.
    EXPECT_EQ(m_link->focusPolicy(), Qt::TabFocus);
    QTest::keyClick(m_link, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(m_opened.size(), GetParam().opens ? 1u : 0u);
    EXPECT_EQ(m_link->IsVisited(), GetParam().opens);
}

// The row names become part of the test names, so they must be unique and free of blanks and
// punctuation. The keypad row carries its modifier to show that this one does not block opening,
// as Control does.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyOnLink,
    testing::Values(KeyCase{"Space", Qt::Key_Space, Qt::NoModifier, true},
                    KeyCase{"Return", Qt::Key_Return, Qt::NoModifier, true},
                    KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, true},
                    KeyCase{"Letter", Qt::Key_A, Qt::NoModifier, false},
                    KeyCase{"ControlReturn", Qt::Key_Return, Qt::ControlModifier, false}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// What a screen reader sees: a link named by its text, the address as its value, and a press
// that opens it as a click does.
TEST_F(ClickFixture, ReadersSeeALinkWhosePressOpensIt) {
    Attach(42);
    // Qt keeps and owns this interface, so the test must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_link);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Link);
    EXPECT_EQ(accessible->text(QAccessible::Name), "http://quorvel.example/");
    EXPECT_EQ(accessible->text(QAccessible::Value), "http://quorvel.example/");
    EXPECT_TRUE(accessible->state().linked);
    EXPECT_FALSE(accessible->state().traversed);

    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(m_opened, std::vector<std::string>{"http://quorvel.example/"});
    // The state is asked for afresh, since the one read before the press was a copy.
    EXPECT_TRUE(accessible->state().traversed);
}

} // namespace
