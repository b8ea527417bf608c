#include "app/CQuorvelDlg.h"

#include "app/CAboutDlg.h"
#include "app/CSetBitDlg.h"
#include "controls/CSmartCombo.h"
#include "controls/MenuPlatform.h"
#include "services/ModuleDir.h"
#include "services/ProfileFile.h"
#include "tests/support/IconThemeStandIn.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const char* const kPrompt = "Please enter an expression, such as: 3.14*(1+3)";

// A main window over a fresh directory standing for the executable's; files written there before
// Start() are what the program finds at start-up.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        std::snprintf(g_szAppDir, sizeof g_szAppDir, "%s", m_dir.path().toUtf8().constData());
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }
    void TearDown() override { g_szAppDir[0] = '\0'; }

    std::string Path(const char* name) const { return m_dir.filePath(name).toStdString(); }
    void WriteFile(const char* name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string ReadFile(const char* name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    bool Exists(const char* name) const { return std::filesystem::exists(Path(name)); }
    std::string Option(const char* key) const {
        return GetPrivateProfileString("Option", key, "(missing)", Path("config.ini"));
    }

    template <typename Dialog = CQuorvelDlg> void Start() {
        m_dialog = std::make_unique<Dialog>();
        ASSERT_TRUE(m_dialog->Create());
        // Shown, as the default button only takes Enter in a window on screen.
        m_dialog->show();
    }
    CQuorvelDlg& Dlg() { return *m_dialog; }
    QLineEdit* Expression() { return Dlg().GetDlgItemAs<CSmartCombo>(1001)->lineEdit(); }
    QString Result() { return Dlg().GetDlgItemAs<QLineEdit>(1002)->text(); }
    QString OtherFormats() { return Dlg().GetDlgItemAs<QPlainTextEdit>(1013)->toPlainText(); }
    QCheckBox* CopyBox() { return Dlg().GetDlgItemAs<QCheckBox>(1000); }
    QCheckBox* DetailBox() { return Dlg().GetDlgItemAs<QCheckBox>(1003); }
    int LabelTop() { return Dlg().GetDlgItem(1012)->mapTo(&Dlg(), QPoint(0, 0)).y(); }

    void Calculate(const char* expression) {
        Expression()->setText(QString::fromUtf8(expression));
        QTest::keyClick(Expression(), Qt::Key_Return);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CQuorvelDlg> m_dialog;
};

TEST_F(MainWindowTest, FirstStartUsesTheDefaultsAndWritesNothing) {
    Start();
    EXPECT_TRUE(CopyBox()->isChecked());
    EXPECT_FALSE(DetailBox()->isChecked());
    EXPECT_EQ(Dlg().BitSetting(), "64");
    EXPECT_EQ(Dlg().History().Size(), 0u);
    EXPECT_EQ(Dlg().height(), LabelTop());
    EXPECT_EQ(Dlg().focusWidget(), Dlg().GetDlgItem(1001));
    EXPECT_EQ(Dlg().windowTitle(), "Calculator");
    EXPECT_FALSE(Exists("config.ini"));
    EXPECT_FALSE(Exists("history.ini"));
}

struct SettingsCase {
    const char* name;
    std::string config;
    bool copy;
    bool detail;
    const char* bit;
    const char* sum; // 2147483647+1 in the width the setting selects
};

void PrintTo(const SettingsCase& c, std::ostream* os) {
    *os << c.name;
}

const SettingsCase kSettingsCases[] = {
    {"AllSet", "[Option]\r\nCopyResult=0\r\nShowDetail=1\r\nBit=32\r\n", false, true, "32",
     "-2147483648"},
    {"OnlyExactlyOneTicks", "[option]\nCopyResult=yes\nshowdetail=01\nBit=64\n", false, false, "64",
     "2147483648"},
    {"OtherWidthsMean64", "[Option]\r\nBit=16\r\n", true, false, "16", "2147483648"},
    {"WrongSectionGivesDefaults", "[Web]\r\nCopyResult=0\r\nBit=32\r\n", true, false, "64",
     "2147483648"},
    {"GarbageGivesDefaults", std::string("\x00\xff[Option\n==\n\x1b", 14), true, false, "64",
     "2147483648"},
};

class SettingsTest : public MainWindowTest, public testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsTest, StartUpReadsTheOptions) {
    const SettingsCase& c = GetParam();
    WriteFile("config.ini", c.config);
    const std::string before = ReadFile("config.ini");
    Start();
    EXPECT_EQ(CopyBox()->isChecked(), c.copy);
    EXPECT_EQ(DetailBox()->isChecked(), c.detail);
    EXPECT_EQ(Dlg().BitSetting(), c.bit);
    EXPECT_EQ(Dlg().height() == LabelTop(), !c.detail);
    Calculate("2147483647+1");
    EXPECT_EQ(Result().toStdString(), c.sum);
    EXPECT_EQ(ReadFile("config.ini"), before);
}

INSTANTIATE_TEST_SUITE_P(CQuorvelDlg, SettingsTest, testing::ValuesIn(kSettingsCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CalculationCase {
    const char* name;
    const char* bit;        // the Bit setting
    const char* expression; // calculated after "7"
    const char* result;
    const char* hexLine;   // the other formats' Hex line afterwards
    const char* clipboard; // with the copy option ticked
    const char* history;   // history.ini afterwards
};

void PrintTo(const CalculationCase& c, std::ostream* os) {
    *os << c.name;
}

const CalculationCase kCalculationCases[] = {
    {"RealResult", "64", "3.14*(1+3)", "12.56", "Hex\t: 0xC", "12.56", "3.14*(1+3)\r\n7\r\n"},
    {"Wraps32", "32", "2147483647+1", "-2147483648", "Hex\t: 0x80000000", "-2147483648",
     "2147483647+1\r\n7\r\n"},
    {"Minus1In32Bits", "32", "0-1", "-1", "Hex\t: 0xFFFFFFFF", "-1", "0-1\r\n7\r\n"},
    {"Minus1In64Bits", "64", "0-1", "-1", "Hex\t: 0xFFFFFFFFFFFFFFFF", "-1", "0-1\r\n7\r\n"},
    {"ErrorKeepsFormatsAndClipboard", "64", "1/0", "Divide By Zero Error", "Hex\t: 0x7", "7",
     "1/0\r\n7\r\n"},
    {"BlanksAreRecordedAndFail", "64", "   ", "Expression Error", "Hex\t: 0x7", "7",
     "   \r\n7\r\n"},
    {"EmptyShowsThePromptOnly", "64", "", kPrompt, "Hex\t: 0x7", "7", "7\r\n"},
    {"SameAgainRewritesTheSameHistory", "64", "7", "7", "Hex\t: 0x7", "7", "7\r\n"},
    {"ChineseMessageOfAMissingBracket", "64", "(1+2", "缺少')'", "Hex\t: 0x7", "7",
     "(1+2\r\n7\r\n"},
};

class CalculationTest : public MainWindowTest,
                        public testing::WithParamInterface<CalculationCase> {};

TEST_P(CalculationTest, ShowsRecordsAndCopies) {
    const CalculationCase& c = GetParam();
    WriteFile("config.ini", std::string("[Option]\r\nBit=") + c.bit + "\r\n");
    Start();
    Calculate("7");
    ASSERT_EQ(Result(), "7");
    ASSERT_EQ(QGuiApplication::clipboard()->text(), "7");
    Calculate(c.expression);
    EXPECT_EQ(Result().toStdString(), c.result);
    EXPECT_EQ(OtherFormats().split('\n').value(1).toStdString(), c.hexLine);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.clipboard);
    EXPECT_EQ(ReadFile("history.ini"), c.history);
    // The box keeps what was typed, the caret after it and nothing selected.
    EXPECT_EQ(Expression()->text().toStdString(), c.expression);
    EXPECT_EQ(Expression()->cursorPosition(), Expression()->text().size());
    EXPECT_FALSE(Expression()->hasSelectedText());
    auto* combo = Dlg().GetDlgItemAs<CSmartCombo>(1001);
    ASSERT_EQ(static_cast<std::size_t>(combo->count()), Dlg().History().Size());
    for (int i = 0; i < combo->count(); ++i) {
        EXPECT_EQ(combo->itemText(i).toStdString(), Dlg().History()[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(CQuorvelDlg, CalculationTest, testing::ValuesIn(kCalculationCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Reading the icon theme at start-up would delay the first window by several milliseconds, so
// the window shows the compiled-in icon first and the theme's once it has drawn itself.
TEST_F(MainWindowTest, TakesTheThemesIconOnceDrawn) {
    const IconThemeStandIn theme(QStringLiteral("main-window"), true);
    m_dialog = std::make_unique<CQuorvelDlg>();
    ASSERT_TRUE(m_dialog->Create());
    EXPECT_NE(IconThemeStandIn::Middle(Dlg().windowIcon()), IconThemeStandIn::kColour);
    Dlg().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dlg()));
    Dlg().repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(IconThemeStandIn::Middle(Dlg().windowIcon()), IconThemeStandIn::kColour);
}

TEST_F(MainWindowTest, OtherFormatsFillEvenWhileHidden) {
    Start();
    ASSERT_FALSE(DetailBox()->isChecked());
    Calculate("65");
    EXPECT_EQ(OtherFormats(), "Decimal\t: 65\nHex\t: 0x41\nOctal\t: 101\nBinary\t: 1000001\n"
                              "Character\t: 'A'");
}

struct AlignCase {
    const char* name;
    const char* family;
    int pointSize;
    const char* bit;
};

void PrintTo(const AlignCase& c, std::ostream* os) {
    *os << c.name;
}

class AlignTest : public MainWindowTest, public testing::WithParamInterface<AlignCase> {};

// Where the box's own layout puts the colon of each of the five lines.
TEST_P(AlignTest, EveryColonOfTheOtherFormatsStandsAtTheSamePlace) {
    const AlignCase& c = GetParam();
    WriteFile("config.ini", std::string("[Option]\r\nShowDetail=1\r\nBit=") + c.bit + "\r\n");
    Start();
    auto* box = Dlg().GetDlgItemAs<QPlainTextEdit>(1013);
    box->setFont(QFont(QString::fromUtf8(c.family), c.pointSize));
    Calculate("-1");
    QTextDocument* document = box->document();
    ASSERT_EQ(document->blockCount(), 5);
    std::vector<qreal> colons;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Asking for the block's place lays it out.
        document->documentLayout()->blockBoundingRect(block);
        const int colon = static_cast<int>(block.text().indexOf(u':'));
        ASSERT_GT(colon, 0) << block.text().toStdString();
        ASSERT_GT(block.layout()->lineCount(), 0);
        colons.push_back(block.layout()->lineAt(0).cursorToX(colon));
    }
    for (std::size_t line = 1; line < colons.size(); ++line) {
        EXPECT_DOUBLE_EQ(colons[line], colons[0]) << "line " << line + 1;
    }
    // The labels keep clear of the colons.
    const QFontMetricsF metrics(box->font());
    EXPECT_GT(colons[0], metrics.horizontalAdvance(QStringLiteral("Character")));
    // The text is the one copied, tabs and all.
    EXPECT_TRUE(OtherFormats().startsWith(QStringLiteral("Decimal\t: -1\nHex\t: 0xFFFF")));
}

INSTANTIATE_TEST_SUITE_P(CQuorvelDlg, AlignTest,
                         testing::Values(AlignCase{"Sans9Bits64", "DejaVu Sans", 9, "64"},
                                         AlignCase{"Sans9Bits32", "DejaVu Sans", 9, "32"},
                                         AlignCase{"Serif16Bits64", "DejaVu Serif", 16, "64"},
                                         AlignCase{"Serif16Bits32", "DejaVu Serif", 16, "32"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, UntickedCopyLeavesTheClipboard) {
    WriteFile("config.ini", "[Option]\r\nCopyResult=0\r\n");
    Start();
    Calculate("6*7");
    EXPECT_EQ(Result(), "42");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

TEST_F(MainWindowTest, ClicksWriteTheirOptionAndOnlyThem) {
    Start();
    Calculate("1+1");
    EXPECT_FALSE(Exists("config.ini"));
    CopyBox()->click();
    EXPECT_EQ(Option("CopyResult"), "0");
    EXPECT_EQ(Option("ShowDetail"), "(missing)");
    DetailBox()->click();
    EXPECT_EQ(Option("ShowDetail"), "1");
    DetailBox()->click();
    EXPECT_EQ(Option("ShowDetail"), "0");
    CopyBox()->click();
    EXPECT_EQ(Option("CopyResult"), "1");
    EXPECT_EQ(Option("Bit"), "(missing)");
}

TEST_F(MainWindowTest, DetailBoxCollapsesAndExpandsWithoutMoving) {
    Start();
    Dlg().move(40, 30);
    Dlg().show();
    const QRect full = Dlg().FullRect();
    const QPoint corner = Dlg().pos();
    EXPECT_EQ(Dlg().size(), QSize(full.width(), LabelTop()));
    EXPECT_LT(LabelTop(), full.height());
    DetailBox()->click();
    EXPECT_EQ(Dlg().size(), full.size());
    EXPECT_EQ(Dlg().pos(), corner);
    DetailBox()->click();
    EXPECT_EQ(Dlg().size(), QSize(full.width(), LabelTop()));
    EXPECT_EQ(Dlg().pos(), corner);
}

TEST_F(MainWindowTest, CollapseEndsAboveTheLabelUnderTheMenuBar) {
    Start();
    QWidget* bar = Dlg().layout()->menuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_GT(bar->height(), 0);
    EXPECT_EQ(bar->y(), 0);
    EXPECT_EQ(Dlg().height(), LabelTop());
    EXPECT_EQ(Dlg().ClientArea()->y(), bar->height());
    DetailBox()->click();
    EXPECT_EQ(Dlg().height(), Dlg().FullRect().height());
    EXPECT_EQ(Dlg().ClientArea()->height(), Dlg().FullRect().height() - bar->height());
    DetailBox()->click();
    EXPECT_EQ(Dlg().height(), LabelTop());
}

TEST_F(MainWindowTest, StartsExpandedWhenTheOptionIsSet) {
    WriteFile("config.ini", "[Option]\r\nShowDetail=1\r\n");
    Start();
    EXPECT_EQ(Dlg().size(), Dlg().FullRect().size());
    EXPECT_GT(Dlg().height(), LabelTop() + Dlg().GetDlgItem(1013)->height());
}

TEST_F(MainWindowTest, PaintsTheGreyBackgroundAndAWhiteExpressionBox) {
    Start();
    Dlg().show();
    const QImage image = Dlg().grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), QColor(246, 246, 246));
    const QPoint insideCombo = Dlg().GetDlgItem(1001)->mapTo(&Dlg(), QPoint(1, 1));
    EXPECT_EQ(image.pixelColor(insideCombo), QColor(Qt::white));
}

TEST_F(MainWindowTest, HistoryFileIsLoadedIntoTheList) {
    WriteFile("history.ini", "2*3\n\n1+1\r\n  \r");
    Start();
    auto* combo = Dlg().GetDlgItemAs<CSmartCombo>(1001);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), "2*3");
    EXPECT_EQ(combo->itemText(2), "  ");
    EXPECT_EQ(Expression()->text(), "");
    QTest::keyClicks(Expression(), "1");
    EXPECT_EQ(Expression()->text(), "1+1");
    EXPECT_EQ(Expression()->selectedText(), "+1");
}

// The list of a history read on another thread: its last entry is one that only a whole
// reading of a long file finds.
HistoryList LoadedList() {
    HistoryList list;
    for (const char* entry : {"12+5", "12-3", "7*191"}) {
        list.AddHistory(entry, true);
    }
    return list;
}

// A window whose history comes from a loading that the test ends; the file beside it holds
// something else, so what the window shows came from the loading.
class LoadedHistoryTest : public MainWindowTest {
public:
    void StartPending() {
        WriteFile("history.ini", "from the file\r\n");
        m_dialog = std::make_unique<CQuorvelDlg>();
        m_dialog->LoadHistoryOnceDrawn([this] {
            ++m_starts;
            return m_loading.get_future();
        });
        ASSERT_TRUE(m_dialog->Create());
        m_dialog->show();
    }
    // Ends the loading from another thread, as the program's own loading ends.
    std::thread EndLoading() {
        return std::thread([this] { m_loading.set_value(LoadedList()); });
    }
    CSmartCombo* Combo() { return Dlg().GetDlgItemAs<CSmartCombo>(1001); }

    using MainWindowTest::Calculate;
    using MainWindowTest::Dlg;
    using MainWindowTest::Expression;
    using MainWindowTest::ReadFile;

    std::promise<HistoryList> m_loading;
    int m_starts = 0;
};

// The loading starts only once the window draws itself, so it takes nothing from the
// start-up, and the list is taken when the drawing is done; the file is not read a second
// time, and the next calculation writes the loaded list back.
TEST_F(LoadedHistoryTest, StartsOnceTheWindowDrawsItselfAndIsTakenAfter) {
    StartPending();
    EXPECT_TRUE(Dlg().HistoryPending());
    EXPECT_EQ(m_starts, 0);
    EXPECT_EQ(Combo()->count(), 0);
    std::thread ending = EndLoading();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Dlg().HistoryPending(); }));
    ending.join();
    EXPECT_EQ(m_starts, 1);
    ASSERT_EQ(Combo()->count(), 3);
    EXPECT_EQ(Combo()->itemText(0), "12+5");
    EXPECT_EQ(Combo()->itemText(2), "7*191");
    Calculate("12-3");
    EXPECT_EQ(ReadFile("history.ini"), "12-3\r\n12+5\r\n7*191\r\n");
}

// What the user does first, while the loading is still on its way.
struct FirstUseCase {
    const char* name;
    std::function<void(LoadedHistoryTest&)> act;
    std::function<void(LoadedHistoryTest&)> check;
};

void PrintTo(const FirstUseCase& c, std::ostream* os) {
    *os << c.name;
}

const FirstUseCase kFirstUses[] = {
    {"TypingCompletesFromTheLastEntry",
     [](LoadedHistoryTest& t) { QTest::keyClicks(t.Expression(), "7"); },
     [](LoadedHistoryTest& t) {
         EXPECT_EQ(t.Expression()->text(), "7*191");
         EXPECT_EQ(t.Expression()->selectedText(), "*191");
     }},
    {"UpRecallsTheNewestEntry",
     [](LoadedHistoryTest& t) { QTest::keyClick(t.Expression(), Qt::Key_Up); },
     [](LoadedHistoryTest& t) { EXPECT_EQ(t.Expression()->text(), "12+5"); }},
    // Opened as a screen reader opens it, without a key or a click.
    {"TheListOpensWithEveryEntry", [](LoadedHistoryTest& t) { t.Combo()->showPopup(); },
     [](LoadedHistoryTest& t) {
         EXPECT_EQ(t.Combo()->count(), 3);
         t.Combo()->hidePopup();
     }},
    {"EnterWritesTheWholeList", [](LoadedHistoryTest& t) { t.Calculate("1+1"); },
     [](LoadedHistoryTest& t) {
         EXPECT_EQ(t.ReadFile("history.ini"), "1+1\r\n12+5\r\n12-3\r\n7*191\r\n");
     }},
    {"TheContextMenuOffersClearHistory",
     [](LoadedHistoryTest& t) {
         QTimer::singleShot(0, [] {
             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             ASSERT_NE(menu, nullptr);
             EXPECT_TRUE(menu->actions().back()->isEnabled());
             menu->close();
         });
         QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(1, 1),
                               t.Combo()->mapToGlobal(QPoint(1, 1)));
         QApplication::sendEvent(t.Combo(), &key);
     },
     [](LoadedHistoryTest& t) { EXPECT_EQ(t.Dlg().History().Size(), 3u); }},
    // A run that ends before the loading did leaves the file as it was.
    {"EscapeWritesNothing",
     [](LoadedHistoryTest& t) { QTest::keyClick(t.Expression(), Qt::Key_Escape); },
     [](LoadedHistoryTest& t) {
         EXPECT_FALSE(t.Dlg().isVisible());
         EXPECT_EQ(t.ReadFile("history.ini"), "from the file\r\n");
     }},
};

class FirstUseTest : public LoadedHistoryTest, public testing::WithParamInterface<FirstUseCase> {};

TEST_P(FirstUseTest, WaitsForTheWholeLoadedList) {
    StartPending();
    ASSERT_TRUE(Dlg().HistoryPending());
    std::thread ending = EndLoading();
    GetParam().act(*this);
    ending.join();
    EXPECT_FALSE(Dlg().HistoryPending());
    GetParam().check(*this);
    EXPECT_EQ(m_starts, 1);
}

INSTANTIATE_TEST_SUITE_P(CQuorvelDlg, FirstUseTest, testing::ValuesIn(kFirstUses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, GarbageHistoryNeverBreaksTheWindow) {
    std::string bytes;
    for (int i = 0; i < 5000; ++i) {
        bytes += static_cast<char>((i * 131 + 7) % 256);
    }
    WriteFile("history.ini", bytes);
    Start();
    EXPECT_LE(Dlg().History().Size(), 17u);
    Calculate("2+2");
    EXPECT_EQ(Result(), "4");
}

TEST_F(MainWindowTest, EscapeAndExitEndTheDialogWhileEnterCalculates) {
    for (const bool useEscape : {true, false}) {
        Start();
        QTimer::singleShot(0, &Dlg(), [this, useEscape] {
            Calculate("2+3");
            EXPECT_TRUE(Dlg().isVisible());
            EXPECT_EQ(Result(), "5");
            if (useEscape) {
                QTest::keyClick(Expression(), Qt::Key_Escape);
            } else {
                Dlg().GetDlgItemAs<QPushButton>(IDCANCEL)->click();
            }
        });
        EXPECT_EQ(Dlg().DoModal(), IDCANCEL);
        EXPECT_FALSE(Exists("config.ini"));
    }
}

// Runs the bit-width command and lets the user act in its dialog.
void RunSetBit(const std::function<void()>& command, int radio, int button) {
    QTimer::singleShot(0, [radio, button] {
        auto* dialog = qobject_cast<CSetBitDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (radio >= 0) {
            dialog->GetDlgItemAs<QRadioButton>(CSetBitDlg::kFirstRadioId + radio)->click();
        }
        dialog->GetDlgItemAs<QPushButton>(button)->click();
    });
    command();
}

TEST_F(MainWindowTest, SetBitStoresTheChoiceOnOkOnly) {
    WriteFile("config.ini", "[Option]\r\nBit=16\r\n");
    Start();
    RunSetBit([this] { Dlg().OnSetBit(); }, 0, IDCANCEL);
    EXPECT_EQ(Dlg().BitSetting(), "16");
    EXPECT_EQ(Option("Bit"), "16");
    RunSetBit([this] { Dlg().OnSetBit(); }, 0, IDOK);
    EXPECT_EQ(Dlg().BitSetting(), "32");
    EXPECT_EQ(Option("Bit"), "32");
    Calculate("2147483647+1");
    EXPECT_EQ(Result(), "-2147483648");
    // Confirmed unchanged: written all the same.
    std::filesystem::remove(Path("config.ini"));
    RunSetBit([this] { Dlg().OnSetBit(); }, -1, IDOK);
    EXPECT_EQ(Option("Bit"), "32");
}

TEST_F(MainWindowTest, SetBitIsOfferedByShortcutAndContextMenu) {
    Start();
    Dlg().show();
    Dlg().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dlg()));
    QAction* action = Dlg().SetBitAction();
    // The item names the width in use, before and after a change.
    EXPECT_EQ(action->text(), "Integer &Width (64 bits)...");
    EXPECT_EQ(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    RunSetBit([this] { QTest::keyClick(Expression(), Qt::Key_B, Qt::ControlModifier); }, 0, IDOK);
    EXPECT_EQ(Dlg().BitSetting(), "32");
    EXPECT_EQ(action->text(), "Integer &Width (32 bits)...");

    // A right click on the window's background, here over a check box, offers the command.
    QStringList offered;
    QTimer::singleShot(0, [&offered] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (const QAction* item : menu->actions()) {
            offered << item->text();
        }
        menu->close();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            CopyBox()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(CopyBox(), &click);
    EXPECT_EQ(offered, (QStringList{"Integer &Width (32 bits)...", "", "&Clear History"}));
}

// Opens Help with its mnemonic, as a user does; the popup, or none when it did not open.
QMenu* OpenHelpMenu(CQuorvelDlg& dialog) {
    dialog.activateWindow();
    if (!QTest::qWaitForWindowActive(&dialog)) {
        return nullptr;
    }
    QTest::keyClick(&dialog, Qt::Key_H, Qt::AltModifier);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

struct MenuItemCase {
    const char* text;
    std::uint32_t id;
    int image;
};

const MenuItemCase kHelpMenuItems[] = {
    {"About", ID_APP_ABOUT, -1},
    {"Update", ID_CHECKUPDATE, -1},
    {"Help", ID_HELP, 7},
};

TEST_F(MainWindowTest, HelpMenuHoldsThreeOwnerDrawnItemsAndOneImage) {
    Start();
    auto* bar = qobject_cast<QMenuBar*>(Dlg().layout()->menuBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions()[0]->text(), "Help(&H)");
    // Inside the window, never handed to a desktop's global menu bar.
    EXPECT_FALSE(bar->isNativeMenuBar());
    EXPECT_TRUE(bar->isVisible());
    // Nothing of the image strip is loaded for the window's first picture.
    EXPECT_FALSE(Dlg().MenuImages().IsCreated());

    QMenu* popup = OpenHelpMenu(Dlg());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, bar->actions()[0]->menu());
    EXPECT_EQ(Dlg().MenuImages().GetImageCount(), 17);
    const QList<QAction*> actions = popup->actions();
    ASSERT_EQ(actions.size(), std::ssize(kHelpMenuItems));
    for (int i = 0; i < actions.size(); ++i) {
        const MenuItemCase& expected = kHelpMenuItems[i];
        SCOPED_TRACE(expected.text);
        EXPECT_EQ(MenuPlatform::GetCommandId(actions[i]), expected.id);
        const tagMENUITEM* entry = MenuPlatform::GetItemData(actions[i]);
        ASSERT_NE(entry, nullptr) << "not owner-drawn";
        EXPECT_EQ(entry->strText, expected.text);
        EXPECT_EQ(entry->nImage, expected.image);
        EXPECT_EQ(entry->pImageList, &Dlg().MenuImages());
        // Measured as with the image it may show: the text plus the 20 x 20 image column.
        EXPECT_EQ(popup->actionGeometry(actions[i]).height(), 22);
    }
    popup->close();

    // Opening again loads nothing twice and keeps the image on "Help" only.
    popup = OpenHelpMenu(Dlg());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Dlg().MenuImages().GetImageCount(), 17);
    EXPECT_EQ(MenuPlatform::GetItemData(popup->actions()[2])->nImage, 7);
    EXPECT_EQ(MenuPlatform::GetItemData(popup->actions()[0])->nImage, -1);
    popup->close();
}

// A stand-in for the desktop's opener, first on PATH: it records its arguments, one a line
// after their count, and succeeds.
class HelpCommandTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_bin.isValid());
        m_record = m_bin.filePath(QStringLiteral("opened.txt"));
        const QString opener = m_bin.filePath(QStringLiteral("xdg-open"));
        std::ofstream(opener.toStdString())
            << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << m_record.toStdString()
            << ".part' && mv '" << m_record.toStdString() << ".part' '" << m_record.toStdString()
            << "'\n";
        ASSERT_TRUE(QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner));
        m_oldPath = qgetenv("PATH");
        qputenv("PATH", m_bin.path().toUtf8() + ':' + m_oldPath);
    }
    void TearDown() override {
        qputenv("PATH", m_oldPath);
        MainWindowTest::TearDown();
    }

    // The arguments the opener got, once it ran; empty when it never did.
    QStringList Opened() const {
        static_cast<void>(QTest::qWaitFor([this] { return QFile::exists(m_record); }, 5000));
        QFile file(m_record);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        lines.removeLast();
        return lines;
    }
    bool OpenerRan() const { return QFile::exists(m_record); }

    QTemporaryDir m_bin;
    QString m_record;
    QByteArray m_oldPath;
};

struct MenuCommandCase {
    const char* name;
    int position;        // in the Help menu
    bool updateModule;   // the command runs the update module
    const char* caption; // of the modal dialog the command opens; empty for none
    const char* address; // that the browser was given; empty for none
};

void PrintTo(const MenuCommandCase& c, std::ostream* os) {
    *os << c.name;
}

const MenuCommandCase kMenuCommandCases[] = {
    {"AboutOpensTheAboutBox", 0, false, "About Calculator", ""},
    {"UpdateOpensTheUpdateCheck", 1, true, "Calculator", ""},
    {"HelpOpensTheHelpPageWithTheVersion", 2, false, "",
     "http://quorvel.example/help.html?ver=2.224"},
};

class MenuCommandTest : public HelpCommandTest,
                        public testing::WithParamInterface<MenuCommandCase> {};

TEST_P(MenuCommandTest, ChosenItemRunsItsCommandOnly) {
    const MenuCommandCase& c = GetParam();
    if (c.updateModule) {
        // The program looks for its update module beside itself, here the test's directory.
        const QString module = QCoreApplication::applicationDirPath() + "/quorvel-update.so";
        if (!QFile::exists(module)) {
            GTEST_SKIP() << "the update module is not built beside the test: "
                         << module.toStdString();
        }
        ASSERT_TRUE(QFile::link(module, m_dir.filePath(QStringLiteral("quorvel-update.so"))));
    }
    // The update check asks a port where nothing listens, so it never leaves the machine.
    WriteFile("config.ini", "[Web]\r\nUpdateUrl=http://127.0.0.1:1/version.txt\r\n");
    Start();
    QMenu* popup = OpenHelpMenu(Dlg());
    ASSERT_NE(popup, nullptr);
    QString caption;
    bool wasAbout = false;
    // The command runs once the menu's choice is over, so the dialog it opens is closed when it
    // shows, not at a fixed moment.
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != &Dlg()) {
            caption = modal->windowTitle();
            wasAbout = qobject_cast<CAboutDlg*>(modal) != nullptr;
            qobject_cast<QDialog*>(modal)->reject();
        }
    });
    closer.start();
    popup->setActiveAction(popup->actions().at(c.position));
    QTest::keyClick(popup, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(caption.toStdString(), c.caption);
    EXPECT_EQ(wasAbout, c.position == 0);
    if (*c.address != '\0') {
        EXPECT_EQ(Opened(), (QStringList{"1", c.address}));
    } else {
        EXPECT_FALSE(OpenerRan());
    }
    EXPECT_TRUE(Dlg().isVisible());
    EXPECT_EQ(ReadFile("config.ini"), "[Web]\r\nUpdateUrl=http://127.0.0.1:1/version.txt\r\n");
}

INSTANTIATE_TEST_SUITE_P(CQuorvelDlg, MenuCommandTest, testing::ValuesIn(kMenuCommandCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct HelpAddressCase {
    const char* name;
    std::string config;
    const char* opened;
};

void PrintTo(const HelpAddressCase& c, std::ostream* os) {
    *os << c.name;
}

const HelpAddressCase kHelpAddressCases[] = {
    {"NoConfigGivesTheDefault", "", "http://quorvel.example/help.html?ver=2.224"},
    {"ConfiguredAddress", "[web]\r\n helpurl = http://127.0.0.1:8080/doc/index.htm \r\n",
     "http://127.0.0.1:8080/doc/index.htm?ver=2.224"},
    {"OtherKeysLeaveTheDefault", "[Web]\r\nSiteUrl=http://elsewhere.example/\r\n",
     "http://quorvel.example/help.html?ver=2.224"},
    // A page on this machine cannot carry the query; a config.ini address wins over the default.
    {"ConfiguredLocalPageWithoutTheQuery",
     "[Web]\r\nHelpUrl=file:///usr/share/doc/quorvel/help.html\r\n",
     "file:///usr/share/doc/quorvel/help.html"},
    // Blanks and shell characters reach the opener as they are, in one argument.
    {"ShellCharactersStayOneArgument", "[Web]\r\nHelpUrl=http://h/a b;touch x|$(id)`id`\r\n",
     "http://h/a b;touch x|$(id)`id`?ver=2.224"},
};

class HelpAddressTest : public HelpCommandTest,
                        public testing::WithParamInterface<HelpAddressCase> {};

TEST_P(HelpAddressTest, OpensTheHelpAddressWithTheVersion) {
    const HelpAddressCase& c = GetParam();
    if (!c.config.empty()) {
        WriteFile("config.ini", c.config);
    }
    Start();
    Dlg().OnHelpPage();
    EXPECT_EQ(Opened(), (QStringList{"1", c.opened}));
    EXPECT_FALSE(Exists("x"));
    EXPECT_EQ(Exists("config.ini"), !c.config.empty());
}

INSTANTIATE_TEST_SUITE_P(CQuorvelDlg, HelpAddressTest, testing::ValuesIn(kHelpAddressCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An install the user may not write to (here a directory that does not exist, which even the
// superuser cannot write into): the settings and the history go to the user's folder, and the
// next start reads them back from there.
TEST_F(MainWindowTest, ReadOnlyInstallKeepsItsFilesInTheUserFolder) {
    const std::string install = Path("install");
    std::snprintf(g_szAppDir, sizeof g_szAppDir, "%s", install.c_str());
    const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(Path("user")));
    Start();
    Calculate("2147483647+1");
    CopyBox()->click();
    DetailBox()->click();
    RunSetBit([this] { Dlg().OnSetBit(); }, 0, IDOK);
    EXPECT_EQ(ReadFile("user/quorvel/history.ini"), "2147483647+1\r\n");
    EXPECT_EQ(ReadFile("user/quorvel/config.ini"),
              "[Option]\r\nCopyResult=0\r\nShowDetail=1\r\nBit=32\r\n");
    EXPECT_FALSE(std::filesystem::exists(install));

    Start();
    EXPECT_FALSE(CopyBox()->isChecked());
    EXPECT_TRUE(DetailBox()->isChecked());
    EXPECT_EQ(Dlg().BitSetting(), "32");
    EXPECT_EQ(Dlg().History().Size(), 1u);
    if (oldConfigHome.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", oldConfigHome);
    }
}

} // namespace
