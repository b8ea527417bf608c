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

namespace {

QRadioButton* Radio(const CSetBitDlg& dialog, int index) {
    return dialog.GetDlgItemAs<QRadioButton>(CSetBitDlg::kFirstRadioId + index);
}

// Runs the dialog modally and, once its loop runs, does what the user does in it.
int RunWith(CSetBitDlg& dialog, std::function<void(CSetBitDlg&)> user) {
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

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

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
    dialog.m_nBit = c.preset;
    bool checked32 = false;
    bool checked64 = false;
    const int result = RunWith(dialog, [&](CSetBitDlg& shown) {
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

TEST(CSetBitDlg, TabMovesOnlyBetweenOkAndCancel) {
    CSetBitDlg dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    auto* ok = dialog.GetDlgItemAs<QPushButton>(IDOK);
    auto* cancel = dialog.GetDlgItemAs<QPushButton>(IDCANCEL);
    ok->setFocus();
    ASSERT_EQ(dialog.focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Tab);
    EXPECT_EQ(dialog.focusWidget(), cancel);
    QTest::keyClick(cancel, Qt::Key_Tab);
    EXPECT_EQ(dialog.focusWidget(), ok);
}

} // namespace
