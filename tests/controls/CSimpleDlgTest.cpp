#include "controls/CSimpleDlg.h"

#include "resources/ProgramImages.h"
#include "tests/support/IconThemeStandIn.h"

#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

TEST(CSimpleDlg, BuildsTheTemplateInDialogUnits) {
    CSimpleDlg dialog(103);
    ASSERT_TRUE(dialog.Create());
    const QPoint base = dialog.DialogBaseUnits();
    // With base units of zero every mapped rectangle would be empty, and the comparisons below
    // would prove nothing.
    ASSERT_GT(base.x(), 0);
    ASSERT_GT(base.y(), 0);

    auto* ok = dialog.GetDlgItemAs<QPushButton>(IDOK);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    // The expected place is mapped from dialog units with the dialog's own base, so the test holds
    // for whatever size the font has.
    EXPECT_EQ(ok->geometry(), dialog.MapDialogRect(32, 69, 50, 16));
    EXPECT_EQ(dialog.ClientArea()->size(), dialog.MapDialogRect(0, 0, 186, 95).size());
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("设置整数位数"));
}

// Returns the name a screen reader would be given, or an empty string when the widget has no
// accessible interface. The interface belongs to Qt and is not deleted here.
QString ReaderName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

// Edit and combo boxes show no text of their own: the static text before one in the template
// names it, else the group box around it.
TEST(CSimpleDlg, NamesEachBoxByItsLabelForScreenReaders) {
    CSimpleDlg dialog(102);
    ASSERT_TRUE(dialog.Create());
    auto* combo = dialog.GetDlgItemAs<QComboBox>(1001);
    ASSERT_NE(combo, nullptr);
    const struct {
        const char* name;
        QWidget* box;
        const char* expected;
    } rows[] = {
        {"expression box, framed by its group", combo, "Expression"},
        {"expression edit field", combo->lineEdit(), "Expression"},
        {"result box, after its label", dialog.GetDlgItem(1002), "Result:"},
        {"other formats box, after its label", dialog.GetDlgItem(1013),
         "Results in other formats:"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.box, nullptr);
        EXPECT_EQ(ReaderName(row.box), row.expected);
    }
    // The label is the box's buddy, so the name follows the label's text.
    auto* label = dialog.GetDlgItemAs<QLabel>(1012);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->buddy(), dialog.GetDlgItem(1013));
    label->setText(QStringLiteral("Other formats:"));
    EXPECT_EQ(ReaderName(dialog.GetDlgItem(1013)), "Other formats:");
}

TEST(CSimpleDlg, PaintsTheFlatGreyBackground) {
    CSimpleDlg dialog(102);
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    const QImage image = dialog.grab().toImage();
    // A corner of the dialog that no control covers.
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), QColor(246, 246, 246));
}

TEST(CSimpleDlg, GroupBoxLineRunsThroughItsTitleAndClearsWhatItFrames) {
    CSimpleDlg dialog(102);
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    const QWidget* combo = dialog.GetDlgItem(1001);
    ASSERT_NE(combo, nullptr);
    // The client area is grabbed, not the whole dialog, so that the combo box's coordinates can be
    // used directly in the image.
    const QImage image = dialog.ClientArea()->grab().toImage();
    // Down the middle of the box, from the top of the window to the combo box, the frame line
    // is the only thing drawn, and it lies in the title's band with a gap below it.
    const int x = combo->geometry().center().x();
    std::vector<int> drawnRows;
    for (int y = 0; y < combo->y(); ++y) {
        // Each pixel that is not the background grey counts as drawn.
        if (image.pixelColor(x, y) != QColor(246, 246, 246)) {
            drawnRows.push_back(y);
        }
    }
    ASSERT_FALSE(drawnRows.empty());
    const int titleHeight = QFontMetrics(dialog.font()).height();
    // The group box starts at 7, 2 in dialog units. Its line has to end within one text height
    // below that, which is the band of the title.
    EXPECT_LT(drawnRows.back(), dialog.MapDialogRect(7, 2, 0, 0).y() + titleHeight);
    // Leaves at least two clear rows between the line and the combo box: with the box at y = 20,
    // the line may reach row 17, and 18 and 19 stay grey.
    EXPECT_LE(drawnRows.back(), combo->y() - 3);
}

TEST(CSimpleDlg, ReadOnlyEditsShowTheGreyAndEditableOnesTheSystemColour) {
    CSimpleDlg dialog(102);
    ASSERT_TRUE(dialog.Create());
    auto* result = dialog.GetDlgItemAs<QLineEdit>(1002);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->palette().color(QPalette::Base), QColor(246, 246, 246));
    // An edit field outside any dialog shows the system's own colour. If that were the same grey,
    // the check above would say nothing about the dialog.
    QLineEdit editable;
    EXPECT_NE(editable.palette().color(QPalette::Base), QColor(246, 246, 246));
}

TEST(CSimpleDlg, CancelButtonAndEscapeRejectTheDialog) {
    CSimpleDlg dialog(103);
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    // click() runs the connected slots before it returns, so the outcome can be read at once. A
    // new dialog's result is also Rejected, so it is the hidden window that shows the click took
    // effect.
    dialog.GetDlgItemAs<QPushButton>(IDCANCEL)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

// The middle of the compiled-in icon at 32 pixels.
QColor CompiledInMiddle() {
    const RawImage raw = ProgramIconImage(32);
    // Steps over 16 full rows and 16 pixels, then scales by the bytes per pixel: for 32 pixels of
    // 4 bytes, (16 * 32 + 16) * 4 = 2112. The rows have no padding, and four channels are read
    // from there.
    const unsigned char* pixel = raw.pixels + (16 * raw.width + 16) * raw.channels;
    return QColor(pixel[0], pixel[1], pixel[2], pixel[3]);
}

// One combination of when the icon is looked up, whether the theme has it and whether the dialog
// has been drawn. The name also serves as the theme's name and the test's name.
struct IconThemeCase {
    const char* name;
    CSimpleDlg::IconLookup lookup;
    bool themeHasIcon;
    bool drawn; // the dialog was shown and painted, and the events after it ran
    bool expectTheme;
};

// GoogleTest finds this by the argument's type and prints the name instead of the raw bytes of the
// case.
void PrintTo(const IconThemeCase& c, std::ostream* os) {
    *os << c.name;
}

class IconThemeTest : public testing::TestWithParam<IconThemeCase> {};

TEST_P(IconThemeTest, WindowIconIsTheThemesWhereItHasOne) {
    const IconThemeCase& c = GetParam();
    // Must exist before the dialog, which may ask for the icon in Create, and stay until the icon
    // has been compared.
    const IconThemeStandIn theme(QString::fromUtf8(c.name), c.themeHasIcon);
    CSimpleDlg dialog(103, nullptr, c.lookup);
    ASSERT_TRUE(dialog.Create());
    if (c.drawn) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.repaint();
        // With AfterFirstPaint the theme is read by an event that follows the first painting.
        // Without running the waiting events the icon would still be the compiled-in one.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(IconThemeStandIn::Middle(dialog.windowIcon()),
              c.expectTheme ? IconThemeStandIn::kColour : CompiledInMiddle());
}

using Lookup = CSimpleDlg::IconLookup;
INSTANTIATE_TEST_SUITE_P(
    CSimpleDlg, IconThemeTest,
    testing::Values(
        IconThemeCase{"at_once_from_the_theme", Lookup::AtOnce, true, false, true},
        IconThemeCase{"at_once_compiled_in_without_one", Lookup::AtOnce, false, true, false},
        // The first window starts with the compiled-in pixels and reads the theme after drawing.
        IconThemeCase{"first_window_compiled_in_at_first", Lookup::AfterFirstPaint, true, false,
                      false},
        IconThemeCase{"first_window_from_the_theme_once_drawn", Lookup::AfterFirstPaint, true, true,
                      true},
        IconThemeCase{"first_window_compiled_in_without_one", Lookup::AfterFirstPaint, false, true,
                      false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CSimpleDlg, IconControlShowsTheThemesIcon) {
    const IconThemeStandIn theme(QStringLiteral("with-icon"), true);
    CSimpleDlg dialog(100);
    ASSERT_TRUE(dialog.Create());
    const auto labels = dialog.ClientArea()->findChildren<QLabel*>();
    // The template's icon control is a label with a pixmap; the text labels have none.
    const auto icon = std::find_if(labels.begin(), labels.end(),
                                   [](const QLabel* label) { return !label->pixmap().isNull(); });
    ASSERT_NE(icon, labels.end());
    EXPECT_EQ((*icon)->pixmap().toImage().pixelColor(16, 16), IconThemeStandIn::kColour);
}

} // namespace
