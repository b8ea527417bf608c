/*
 * Checks that black text stays on the program's own colours when the desktop theme is dark. The
 * fixture gives the application, four widget classes and the tooltips a dark palette before each
 * of its tests and restores the saved ones afterwards, since these palettes are shared by the
 * whole process. One test reads the palettes of a created dialog's controls; the next calls
 * UseProgramPalette itself and reads what windows outside a dialog would get. The last needs no
 * dark desktop and checks only which roles ProgramPalette sets.
 */
#include "controls/ProgramPalette.h"

#include "controls/CSimpleDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// The palettes a dark desktop theme hands the application and single widget classes.
QPalette DarkPalette() {
    // This constructor takes the button and window colours and derives the other roles from them.
    // The setColor calls below name no group, so they apply to all three.
    QPalette dark(QColor(49, 54, 59), QColor(42, 46, 50));
    dark.setColor(QPalette::WindowText, QColor(239, 240, 241));
    dark.setColor(QPalette::Text, QColor(239, 240, 241));
    dark.setColor(QPalette::ButtonText, QColor(239, 240, 241));
    dark.setColor(QPalette::Base, QColor(27, 30, 32));
    return dark;
}

class DarkDesktop : public testing::Test {
protected:
    void SetUp() override {
        m_saved = QApplication::palette();
        m_savedTip = QToolTip::palette();
        // Must come before the class palettes: setting a palette without a class name resets those
        // set for single classes.
        QApplication::setPalette(DarkPalette());
        for (const char* widgetClass : {"QLabel", "QCheckBox", "QLineEdit", "QMenu"}) {
            QApplication::setPalette(DarkPalette(), widgetClass);
        }
        QToolTip::setPalette(DarkPalette());
    }
    void TearDown() override {
        QApplication::setPalette(m_saved);
        QToolTip::setPalette(m_savedTip);
    }

private:
    QPalette m_saved;
    QPalette m_savedTip;
};

TEST_F(DarkDesktop, DialogControlsKeepBlackTextOnTheProgramsColours) {
    CSimpleDlg dialog(102);
    ASSERT_TRUE(dialog.Create());
    const struct {
        const char* name;
        QWidget* control;
        QPalette::ColorRole background;
        QRgb expectedBackground;
        QPalette::ColorRole text;
    } rows[] = {
        {"label", dialog.GetDlgItem(1012), QPalette::Window, kDialogBackground,
         QPalette::WindowText},
        {"check box", dialog.GetDlgItem(1003), QPalette::Window, kDialogBackground,
         QPalette::WindowText},
        {"read-only result box", dialog.GetDlgItem(1002), QPalette::Base, kDialogBackground,
         QPalette::Text},
        {"expression box", dialog.GetDlgItem(1001), QPalette::Base, qRgb(255, 255, 255),
         QPalette::Text},
    };
    // Labels and check boxes are checked against Window, text boxes against Base, the role that
    // fills an entry field.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.control, nullptr);
        const QPalette palette = row.control->palette();
        EXPECT_EQ(palette.color(row.background).rgb(), row.expectedBackground);
        EXPECT_EQ(palette.color(row.text).rgb(), qRgb(0, 0, 0));
    }
}

// SetUp gave QMenu a dark palette of its own, so replacing only the application's general palette
// would not be enough here.
TEST_F(DarkDesktop, ProgramPaletteReplacesTheDesktopsForEveryWindow) {
    UseProgramPalette();
    // Message boxes, menus and tooltips are windows of their own, outside any dialog.
    EXPECT_EQ(QApplication::palette("QMessageBoxLabel").color(QPalette::WindowText).rgb(),
              qRgb(0, 0, 0));
    EXPECT_EQ(QApplication::palette("QMenu").color(QPalette::WindowText).rgb(), qRgb(0, 0, 0));
    EXPECT_EQ(QApplication::palette("QMenu").color(QPalette::Window).rgb(), kDialogBackground);
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipText).rgb(), qRgb(0, 0, 0));
}

// A role left unset is filled in from the palette it is resolved against, which could let a
// desktop colour through.
TEST(ProgramPalette, SetsEveryRoleOfEveryGroup) {
    const QPalette palette = ProgramPalette();
    for (int group = QPalette::Active; group <= QPalette::Inactive; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            // NoRole lies among the real roles, below NColorRoles, but stands for no colour.
            if (role == QPalette::NoRole) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "group " << group << " role " << role);
            EXPECT_TRUE(palette.isBrushSet(static_cast<QPalette::ColorGroup>(group),
                                           static_cast<QPalette::ColorRole>(role)));
        }
    }
}

} // namespace
