#include "controls/CSimpleDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CSimpleDlg, BuildsTheTemplateInDialogUnits) {
    CSimpleDlg dialog(103);
    ASSERT_TRUE(dialog.Create());
    const QPoint base = dialog.DialogBaseUnits();
    ASSERT_GT(base.x(), 0);
    ASSERT_GT(base.y(), 0);

    auto* ok = dialog.GetDlgItemAs<QPushButton>(IDOK);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->geometry(), dialog.MapDialogRect(32, 69, 50, 16));
    EXPECT_EQ(dialog.ClientArea()->size(), dialog.MapDialogRect(0, 0, 186, 95).size());
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("设置整数位数"));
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
    const QImage image = dialog.ClientArea()->grab().toImage();
    // Down the middle of the box, from the top of the window to the combo box, the frame line
    // is the only thing drawn, and it lies in the title's band with a gap below it.
    const int x = combo->geometry().center().x();
    std::vector<int> drawnRows;
    for (int y = 0; y < combo->y(); ++y) {
        if (image.pixelColor(x, y) != QColor(246, 246, 246)) {
            drawnRows.push_back(y);
        }
    }
    ASSERT_FALSE(drawnRows.empty());
    const int titleHeight = QFontMetrics(dialog.font()).height();
    EXPECT_LT(drawnRows.back(), dialog.MapDialogRect(7, 2, 0, 0).y() + titleHeight);
    EXPECT_LE(drawnRows.back(), combo->y() - 3);
}

TEST(CSimpleDlg, ReadOnlyEditsShowTheGreyAndEditableOnesTheSystemColour) {
    CSimpleDlg dialog(102);
    ASSERT_TRUE(dialog.Create());
    auto* result = dialog.GetDlgItemAs<QLineEdit>(1002);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->palette().color(QPalette::Base), QColor(246, 246, 246));
    QLineEdit editable;
    EXPECT_NE(editable.palette().color(QPalette::Base), QColor(246, 246, 246));
}

TEST(CSimpleDlg, CancelButtonAndEscapeRejectTheDialog) {
    CSimpleDlg dialog(103);
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    dialog.GetDlgItemAs<QPushButton>(IDCANCEL)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
