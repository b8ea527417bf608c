/*
 * Drives CSetBitDlg, the dialog that picks 32 or 64 bits, the way a user would and checks what it
 * leaves behind. Some tests only create the dialog and inspect its texts and widget tree; the
 * others set m_nBit first, then hand RunWith a callback that clicks or types inside the modal
 * loop. The two tables feed parameterised tests, one for mouse choices and one for keyboard focus.
 * After DoModal returns, its result and the width from GetBit are compared with the row.
 */
#include "app/CSetBitDlg.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

// Relies on the radio buttons having consecutive control ids in group order: index 0 is the 32-bit
// button and index 1 the 64-bit one, the same numbering m_nBit uses.
QRadioButton* Radio(const CSetBitDlg& dialog, int index) {
    return dialog.GetDlgItemAs<QRadioButton>(CSetBitDlg::kFirstRadioId + index);
}

// Runs the dialog modally and, once its loop runs, does what the user does in it.
int RunWith(CSetBitDlg& dialog, std::function<void(CSetBitDlg&)> user) {
    // Queued before DoModal because that call blocks; the zero timer fires once the modal loop
    // handles events. The callback has to end the dialog, or DoModal does not return.
    QTimer::singleShot(0, &dialog, [&dialog, user] { user(dialog); });
    return dialog.DoModal();
}

TEST(CSetBitDlg, ShowsTheTemplateTexts) {
    CSetBitDlg dialog;
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("设置整数位数"));
    EXPECT_EQ(Radio(dialog, 0)->text(), QString::fromUtf8("32位"));
    EXPECT_EQ(Radio(dialog, 1)->text(), QString::fromUtf8("64位"));
    EXPECT_EQ(dialog.GetDlgItemAs<QPushButton>(IDOK)->text(), "OK");
    EXPECT_EQ(dialog.GetDlgItemAs<QPushButton>(IDCANCEL)->text(), "Cancel");
    const auto groups = dialog.ClientArea()->findChildren<QGroupBox*>();
    // Stops here on a wrong count, since front() on an empty list is undefined.
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups.front()->title(), QString::fromUtf8("整数位数"));
}

struct ChoiceCase {
    const char* name;
    int preset;           // m_nBit before the dialog runs
    int click;            // radio index the user clicks, or -1 for none
    int button;           // IDOK or IDCANCEL
    int result;           // what DoModal returns
    int bitAfter;         // m_nBit afterwards
    int width;            // GetBit afterwards
    bool checked32OnOpen; // "32位" was checked when the dialog opened
    bool checked64OnOpen;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
// struct's raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

// The last row pins the unset state: with m_nBit at -1 neither button is checked, OK leaves -1 in
// place, and GetBit still yields 64.
const ChoiceCase kChoiceCases[] = {
    {"PresetZeroChecks32AndOkKeepsIt", 0, -1, IDOK, IDOK, 0, 32, true, false},
    {"PresetOneChecks64AndOkKeepsIt", 1, -1, IDOK, IDOK, 1, 64, false, true},
    {"Choosing32ThenOkGives32", 1, 0, IDOK, IDOK, 0, 32, false, true},
    {"Choosing64ThenOkGives64", 0, 1, IDOK, IDOK, 1, 64, true, false},
    {"CancelStillTakesTheChoiceBack", 1, 0, IDCANCEL, IDCANCEL, 0, 32, false, true},
    {"PresetNoneChecksNothingAndGives64", -1, -1, IDOK, IDOK, -1, 64, false, false},
};

class ChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoiceTest, ExchangesTheRadioGroup) {
    const ChoiceCase& c = GetParam();
    CSetBitDlg dialog;
    // Set before the dialog runs, because the preset decides which radio button is checked on
    // opening.
    dialog.m_nBit = c.preset;
    bool checked32 = false;
    bool checked64 = false;
    const int result = RunWith(dialog, [&](CSetBitDlg& shown) {
        // Read before the click below, which would change the state the dialog opened with.
        checked32 = Radio(shown, 0)->isChecked();
        checked64 = Radio(shown, 1)->isChecked();
        if (c.click >= 0) {
            QTest::mouseClick(Radio(shown, c.click), Qt::LeftButton);
        }
        shown.GetDlgItemAs<QPushButton>(c.button)->click();
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(checked32, c.checked32OnOpen);
    EXPECT_EQ(checked64, c.checked64OnOpen);
    EXPECT_EQ(dialog.m_nBit, c.bitAfter);
    EXPECT_EQ(dialog.GetBit(), c.width);
}

// The case name becomes part of the test name, so names must be unique within the table and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(CSetBitDlg, ChoiceTest, testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CSetBitDlg, EscapeCancelsAndTakesTheChoiceBack) {
    CSetBitDlg dialog;
    dialog.m_nBit = 1;
    const int result = RunWith(dialog, [](CSetBitDlg& shown) {
        Radio(shown, 0)->click();
        QTest::keyClick(&shown, Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.GetBit(), 32);
}

// The dialog as a keyboard user works it: it opens with OK focused, then the keys.
struct KeyboardCase {
    const char* name;
    int preset;
    std::vector<int> keys; // pressed on whatever has the focus
    int focused;           // the control id that has the focus then
    int endKey;            // Return or Escape
    int result;
    int width;
};

void PrintTo(const KeyboardCase& c, std::ostream* os) {
    *os << c.name;
}

// Ids 1001 and 1002 are the 32-bit and 64-bit buttons. In TheGroupIsOneStopBeforeCancel the first
// Tab lands on the checked 1001 and the second skips 1002 for Cancel, so Return presses Cancel and
// the width stays 32. In the last row focus reaches 1001 without checking it, so the width is 64,
// not 32.
const KeyboardCase kKeyboardCases[] = {
    {"TabFromOkReachesTheCheckedButton", 1, {Qt::Key_Tab}, 1002, Qt::Key_Return, IDOK, 64},
    {"DownChoosesTheNextWidth", 0, {Qt::Key_Tab, Qt::Key_Down}, 1002, Qt::Key_Return, IDOK, 64},
    {"UpChoosesTheWidthAbove", 1, {Qt::Key_Tab, Qt::Key_Up}, 1001, Qt::Key_Return, IDOK, 32},
    {"RightChoosesTheNextWidthToo",
     0,
     {Qt::Key_Tab, Qt::Key_Right},
     1002,
     Qt::Key_Return,
     IDOK,
     64},
    {"LeftChoosesTheWidthAboveToo", 1, {Qt::Key_Tab, Qt::Key_Left}, 1001, Qt::Key_Return, IDOK, 32},
    // In the group's order, coming round at its ends.
    {"DownFromTheLastComesRoundToTheFirst",
     1,
     {Qt::Key_Tab, Qt::Key_Down},
     1001,
     Qt::Key_Return,
     IDOK,
     32},
    {"UpFromTheFirstComesRoundToTheLast",
     0,
     {Qt::Key_Tab, Qt::Key_Up},
     1002,
     Qt::Key_Return,
     IDOK,
     64},
    {"EscapeAfterAChoiceCancels",
     0,
     {Qt::Key_Tab, Qt::Key_Down},
     1002,
     Qt::Key_Escape,
     IDCANCEL,
     64},
    {"TheGroupIsOneStopBeforeCancel",
     0,
     {Qt::Key_Tab, Qt::Key_Tab},
     IDCANCEL,
     Qt::Key_Return,
     IDCANCEL,
     32},
    {"TabComesBackToOk",
     1,
     {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab},
     IDOK,
     Qt::Key_Return,
     IDOK,
     64},
    {"ShiftTabFromOkGoesToCancel", 0, {Qt::Key_Backtab}, IDCANCEL, Qt::Key_Escape, IDCANCEL, 32},
    {"WithNoneCheckedTabReachesTheFirst", -1, {Qt::Key_Tab}, 1001, Qt::Key_Return, IDOK, 64},
};

class KeyboardTest : public testing::TestWithParam<KeyboardCase> {};

TEST_P(KeyboardTest, WorksTheDialogAsARadioGroup) {
    const KeyboardCase& c = GetParam();
    CSetBitDlg dialog;
    dialog.m_nBit = c.preset;
    QWidget* opened = nullptr;
    QWidget* focused = nullptr;
    const int result = RunWith(dialog, [&](CSetBitDlg& shown) {
        shown.activateWindow();
        if (!QTest::qWaitForWindowActive(&shown)) {
            // Rejected is 0, so this ends with 7, which is neither IDOK nor IDCANCEL; opened and
            // focused also stay null.
            shown.done(QDialog::Rejected + 7);
            return;
        }
        opened = shown.focusWidget();
        for (const int key : c.keys) {
            // The focus is looked up again for each key, as the previous key may have moved it.
            QTest::keyClick(shown.focusWidget(), static_cast<Qt::Key>(key));
        }
        // Taken before the end key, which is expected to close the dialog.
        focused = shown.focusWidget();
        QTest::keyClick(shown.focusWidget(), static_cast<Qt::Key>(c.endKey));
        // A dialog the keys did not end ends here, so the test fails instead of waiting.
        if (shown.isVisible()) {
            shown.done(QDialog::Rejected + 7);
        }
    });
    // The dialog object outlives DoModal, so its control pointers can still be compared here.
    EXPECT_EQ(opened, dialog.GetDlgItem(IDOK));
    EXPECT_EQ(focused, dialog.GetDlgItem(c.focused))
        << (focused != nullptr ? focused->objectName().toStdString() : "nothing");
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(dialog.GetBit(), c.width);
}

INSTANTIATE_TEST_SUITE_P(CSetBitDlg, KeyboardTest, testing::ValuesIn(kKeyboardCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A screen reader finds the two buttons inside the group that names them.
TEST(CSetBitDlg, TheRadioButtonsLieInTheirNamedGroup) {
    CSetBitDlg dialog;
    ASSERT_TRUE(dialog.Create());
    for (int index = 0; index < CSetBitDlg::kRadioCount; ++index) {
        // Checks the direct parent: a radio button that merely sits over the frame as a sibling
        // gives null here and fails.
        const auto* group = qobject_cast<QGroupBox*>(Radio(dialog, index)->parentWidget());
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title(), QString::fromUtf8("整数位数"));
    }
}

} // namespace
