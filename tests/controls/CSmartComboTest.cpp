/*
 * Checks the history completion of CSmartCombo's edit field and the way the box paints itself. The
 * completion cases are a table: each fills a HistoryList, sends real key and clipboard input to
 * the line edit, and compares the text, the selected tail and LastSelStart. The box reads the
 * history through a pointer, so the list is declared first and outlives it. The paint tests put
 * the box on a coloured backdrop and compare single pixels of one grabbed image.
 */
#include "controls/CSmartCombo.h"

#include "services/HistoryList.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// One user action on the box's edit field.
struct Step {
    enum Kind { Type, Paste, Backspace, Delete, Left, SelectAll } kind;
    // Read only for Type and Paste; the other kinds ignore it.
    const char* text = "";
};

// The starting history, the steps and the state expected after the last step. Positions count
// characters, not bytes of the UTF-8 text.
struct CompletionCase {
    const char* name;
    std::vector<std::string> history; // index 0 first
    std::vector<Step> steps;
    const char* text;     // the edit field's text afterwards
    int selectionStart;   // where the selection begins (the caret when nothing is selected)
    const char* selected; // the selected tail
    // What LastSelStart must return at the end. In each case of the table it equals
    // selectionStart, also when nothing was completed.
    unsigned lastSelStart;
};

// Lets GoogleTest print a failing case by its name.
void PrintTo(const CompletionCase& c, std::ostream* os) {
    *os << c.name;
}

void Perform(QLineEdit* edit, const Step& step) {
    switch (step.kind) {
    case Step::Type:
        // Key events that carry the character, so any character can be typed.
        for (const QChar character : QString::fromUtf8(step.text)) {
            // Characters are sent one by one, so completion runs after each of them, as it does
            // for a user. Typing 12 first completes 1 to 12+5, and the 2 then replaces the
            // selected tail.
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
        break;
    case Step::Paste:
        // Goes through the clipboard and Ctrl+V, so the box's own handling of pasted text is used.
        // The previous clipboard content is lost.
        QGuiApplication::clipboard()->setText(QString::fromUtf8(step.text));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case Step::Backspace:
        QTest::keyClick(edit, Qt::Key_Backspace);
        break;
    case Step::Delete:
        QTest::keyClick(edit, Qt::Key_Delete);
        break;
    case Step::Left:
        QTest::keyClick(edit, Qt::Key_Left);
        break;
    case Step::SelectAll:
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        break;
    }
}

// Both entries begin with 12, so only the third character decides between them; until then the
// first one wins.
const std::vector<std::string> kTwelve{"12+5", "12-3"};

// The cases follow one rule: the text is completed only when the caret is at its end and farther
// right than the last start. After 12- the last start is 3. Backspace removes only the selected 3
// and leaves the caret at 3, so nothing is completed; a second one gives 12 with last start 2.
// Typing + then moves the caret to 3, past 2, and 12+5 appears. For the same reason a 9 typed over
// a selected 12345 is not completed, since 1 is less than 5, but the + after it is.
const CompletionCase kCompletionCases[] = {
    {"FirstCharacterCompletesWithTheTailSelected",
     kTwelve,
     {{Step::Type, "1"}},
     "12+5",
     1,
     "2+5",
     1},
    {"TypingOverTheTailCompletesAgain", kTwelve, {{Step::Type, "12"}}, "12+5", 2, "+5", 2},
    {"FirstMatchInHistoryOrderWins", kTwelve, {{Step::Type, "12-"}}, "12-3", 3, "3", 3},
    {"BackspaceRemovesTheTailWithoutCompleting",
     kTwelve,
     {{Step::Type, "12-"}, {Step::Backspace}},
     "12-",
     3,
     "",
     3},
    {"SecondBackspaceDoesNotCompleteEither",
     kTwelve,
     {{Step::Type, "12-"}, {Step::Backspace}, {Step::Backspace}},
     "12",
     2,
     "",
     2},
    {"TypingAfterBackspacesCompletesAgain",
     kTwelve,
     {{Step::Type, "12-"}, {Step::Backspace}, {Step::Backspace}, {Step::Type, "+"}},
     "12+5",
     3,
     "5",
     3},
    {"DeleteRemovesTheTailWithoutCompleting",
     kTwelve,
     {{Step::Type, "1"}, {Step::Delete}},
     "1",
     1,
     "",
     1},
    {"LetterCaseMustMatch", {"a+1"}, {{Step::Type, "A"}}, "A", 1, "", 1},
    {"EntryEqualToTheTextLeavesAnEmptySelection",
     {"1+2", "1+2+3"},
     {{Step::Type, "1+2"}},
     "1+2",
     3,
     "",
     3},
    {"LongerEntryIsReachedByTypingOn",
     {"1+2", "1+2+3"},
     {{Step::Type, "1+2+"}},
     "1+2+3",
     4,
     "3",
     4},
    {"EditInTheMiddleNeverCompletes",
     {"12234"},
     {{Step::Type, "13"}, {Step::Left}, {Step::Paste, "22"}},
     "1223",
     3,
     "",
     3},
    {"EmptyTextNeverCompletes", {"abc"}, {{Step::Type, "x"}, {Step::Backspace}}, "", 0, "", 0},
    {"PastingAtTheEndCompletesAsTyping", kTwelve, {{Step::Paste, "12"}}, "12+5", 2, "+5", 2},
    {"PastingOverTheTailCompletes",
     kTwelve,
     {{Step::Type, "1"}, {Step::Paste, "2-"}},
     "12-3",
     3,
     "3",
     3},
    {"TypingOverASelectionBeforeTheLastStartDoesNotComplete",
     {"12345", "9+1"},
     {{Step::Type, "12345"}, {Step::SelectAll}, {Step::Type, "9"}},
     "9",
     1,
     "",
     1},
    {"NextCharacterAfterTypingOverASelectionCompletes",
     {"12345", "9+1"},
     {{Step::Type, "12345"}, {Step::SelectAll}, {Step::Type, "9+"}},
     "9+1",
     2,
     "1",
     2},
    {"NoMatchLeavesTheTextAsTyped", kTwelve, {{Step::Type, "7"}}, "7", 1, "", 1},
    {"EmptyHistoryCompletesNothing", {}, {{Step::Type, "12"}}, "12", 2, "", 2},
    {"PositionsCountCharactersNotBytes", {"π*2"}, {{Step::Type, "π"}}, "π*2", 1, "*2", 1},
    // A pasted text keeps what comes before its first line break, as one line.
    {"PastedLfIsDropped", {}, {{Step::Paste, "1+2\n"}}, "1+2", 3, "", 3},
    {"PastedCrLfIsDropped", {}, {{Step::Paste, "1+2\r\n"}}, "1+2", 3, "", 3},
    {"PastedLinesKeepTheFirst", {}, {{Step::Paste, "1+2\n3+4\n"}}, "1+2", 3, "", 3},
    {"PastedLineWithoutBreakIsWhole", {}, {{Step::Paste, "0x1F+1"}}, "0x1F+1", 6, "", 6},
    {"PastedBreakInTheMiddleKeepsTheTextAfterTheCaret",
     {},
     {{Step::Type, "13"}, {Step::Left}, {Step::Paste, "+2\n9"}},
     "1+23",
     3,
     "",
     3},
    {"PastedLinesReplaceTheSelection",
     {},
     {{Step::Type, "7*7"}, {Step::SelectAll}, {Step::Paste, "a\nb"}},
     "a",
     1,
     "",
     1},
    {"PastedBreakFirstLeavesTheTextAsItWas",
     {},
     {{Step::Type, "5"}, {Step::Paste, "\r\n6"}},
     "5",
     1,
     "",
     1},
};

class CompletionTest : public testing::TestWithParam<CompletionCase> {};

TEST_P(CompletionTest, FollowsTheCaretRule) {
    const CompletionCase& c = GetParam();
    HistoryList history;
    for (const std::string& entry : c.history) {
        // The second argument keeps the entries in the order of the case, so its index 0 is also
        // the first one searched.
        history.AddHistory(entry, true);
    }
    // Makes sure no entry was dropped on the way in, as a case would then test another history
    // than it lists.
    ASSERT_EQ(history.Size(), c.history.size());
    CSmartCombo combo;
    combo.SetHistory(&history);
    QLineEdit* edit = combo.lineEdit();
    ASSERT_NE(edit, nullptr);
    for (const Step& step : c.steps) {
        Perform(edit, step);
    }
    EXPECT_EQ(edit->text().toStdString(), c.text);
    // selectionStart() is -1 when nothing is selected, so the caret position is taken instead.
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    EXPECT_EQ(start, c.selectionStart);
    EXPECT_EQ(edit->selectedText().toStdString(), c.selected);
    if (edit->hasSelectedText()) {
        // The caret stands at the end of the completed text.
        EXPECT_EQ(edit->cursorPosition(), edit->text().size());
    }
    EXPECT_EQ(combo.LastSelStart(), c.lastSelStart);
}

INSTANTIATE_TEST_SUITE_P(CSmartCombo, CompletionTest, testing::ValuesIn(kCompletionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CSmartCombo, SeesTheLiveHistory) {
    HistoryList history;
    CSmartCombo combo;
    combo.SetHistory(&history);
    // Added after SetHistory, so this works only if the box looks into the list while typing and
    // keeps no copy of its own.
    history.AddHistory("42*2", false);
    QTest::keyClicks(combo.lineEdit(), "4");
    EXPECT_EQ(combo.lineEdit()->text(), "42*2");
}

TEST(CSmartCombo, TextSetByTheProgramIsNotCompleted) {
    HistoryList history;
    history.AddHistory("12+5", false);
    CSmartCombo combo;
    combo.SetHistory(&history);
    // Typed by a user, this 1 would become 12+5. Text set by the program stays as it is and leaves
    // the last start at 0.
    combo.setEditText("1");
    EXPECT_EQ(combo.lineEdit()->text(), "1");
    EXPECT_EQ(combo.LastSelStart(), 0u);
}

class ComboPaintTest : public testing::Test {
protected:
    void SetUp() override {
        QPalette palette = backdrop.palette();
        // A strong colour that the box does not use itself, so a pixel the box leaves unpainted is
        // easy to tell.
        palette.setColor(QPalette::Window, kBackdrop);
        backdrop.setPalette(palette);
        backdrop.setAutoFillBackground(true);
        backdrop.resize(240, 40);
        // The backdrop is the parent and deletes the box.
        combo = new CSmartCombo(&backdrop);
        combo->setGeometry(kBox);
        backdrop.show();
        // Grabs the parent's area and not the box alone, so the backdrop shows where the box
        // paints nothing. The image's coordinates start at the box's corner.
        image = backdrop.grab(kBox).toImage();
    }
    QColor At(int x, int y) const { return image.pixelColor(x, y); }

    const QColor kBackdrop{10, 200, 30};
    const QRect kBox{20, 10, 200, 21};
    QWidget backdrop;
    CSmartCombo* combo = nullptr;
    QImage image;
};

TEST_F(ComboPaintTest, DrawsTheRoundedFrameAroundAWhiteInterior) {
    ASSERT_EQ(image.size(), kBox.size());
    const QColor frame(CSmartCombo::kFrameColor);
    // The box is 200 x 21, so its last column is 199 and its last row 20. The rounding leaves out
    // just one pixel in each corner.
    for (const QPoint corner : {QPoint(0, 0), QPoint(199, 0), QPoint(0, 20), QPoint(199, 20)}) {
        EXPECT_EQ(At(corner.x(), corner.y()), kBackdrop) << corner.x() << "," << corner.y();
    }
    for (const QPoint edge : {QPoint(1, 0), QPoint(100, 0), QPoint(198, 0), QPoint(0, 1),
                              QPoint(0, 19), QPoint(199, 10), QPoint(100, 20), QPoint(1, 20)}) {
        EXPECT_EQ(At(edge.x(), edge.y()), frame) << edge.x() << "," << edge.y();
    }
    // The white begins right beside the frame, at 1, 1. The point 198, 10 is the narrow strip
    // between the button, which ends at 197, and the frame at 199.
    for (const QPoint inside : {QPoint(1, 1), QPoint(2, 10), QPoint(198, 10), QPoint(198, 19),
                                QPoint(100, 19), QPoint(100, 1)}) {
        EXPECT_EQ(At(inside.x(), inside.y()), QColor(Qt::white)) << inside.x() << "," << inside.y();
    }
}

TEST_F(ComboPaintTest, CopiesTheButtonImageToItsPlace) {
    const QImage button = QImage(":/images/bitmap130.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(button.size(), QSize(15, 18));
    // The button keeps 2 pixels from the right and from the top: 200 - 15 - 2 = 183, so it covers
    // columns 183 to 197 and rows 2 to 19.
    const QPoint origin(200 - 15 - 2, 2);
    for (int y = 0; y < button.height(); ++y) {
        for (int x = 0; x < button.width(); ++x) {
            // ASSERT stops at the first wrong pixel; a misplaced image would otherwise report up
            // to 270 of them.
            ASSERT_EQ(At(origin.x() + x, origin.y() + y), button.pixelColor(x, y)) << x << "," << y;
        }
    }
}

TEST_F(ComboPaintTest, EditFieldStaysLeftOfTheButtonAndTheButtonOpensTheList) {
    // The field may reach column 182 at most, the last one before the button. If it covered the
    // button, it would take the mouse clicks meant for it.
    EXPECT_LE(combo->lineEdit()->geometry().right(), 200 - 15 - 2 - 1);
    EXPECT_GT(combo->lineEdit()->width(), 150);
    combo->addItems({"1+1", "2*3"});
    // Column 190 lies within the button's 183 to 197.
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(190, 10));
    EXPECT_TRUE(combo->view()->isVisible());
    // Closes the list again, so that no open popup is left for the tests that follow.
    combo->hidePopup();
}

} // namespace
