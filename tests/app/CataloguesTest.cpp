// Every catalogue in every window: each text a window shows is the catalogue's translation, it
// fits its control at the control's font, measured with the toolkit's font metrics on the real
// widgets, and no two controls of a window overlap. The catalogues are the ones the build
// compiles, whatever their number; the row without a catalogue is the program's texts as written.
#include "app/ProgramCatalogues.h"

#include "app/CAboutDlg.h"
#include "app/CQuorvelDlg.h"
#include "app/CSetBitDlg.h"
#include "controls/CHyperLink.h"
#include "controls/CSmartCombo.h"
#include "resources/DialogTemplate.h"
#include "services/ModuleDir.h"
#include "services/VersionInfo.h"
#include "tests/update/TestHttpServer.h"
#include "update/dialog/CUpdateDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

constexpr int kWait = 20'000;

enum class Window {
    MainCollapsed,
    MainExpanded,
    HelpMenu,
    ContextMenu,
    AboutBox,
    BitWidth,
    UpdateChecking,
    UpdateConnectionFailed,
    UpdateUpToDate,
    UpdateNewVersion,
    LinkFailureBox,
};

const char* WindowName(Window window) {
    switch (window) {
    case Window::MainCollapsed:
        return "MainCollapsed";
    case Window::MainExpanded:
        return "MainExpanded";
    case Window::HelpMenu:
        return "HelpMenu";
    case Window::ContextMenu:
        return "ContextMenu";
    case Window::AboutBox:
        return "AboutBox";
    case Window::BitWidth:
        return "BitWidth";
    case Window::UpdateChecking:
        return "UpdateChecking";
    case Window::UpdateConnectionFailed:
        return "UpdateConnectionFailed";
    case Window::UpdateUpToDate:
        return "UpdateUpToDate";
    case Window::UpdateNewVersion:
        return "UpdateNewVersion";
    case Window::LinkFailureBox:
        return "LinkFailureBox";
    }
    return "?";
}

// The widest line of a text, without the mnemonic marks.
int TextWidth(const QFont& font, QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// The room a control gives its text, and what the text needs of it; for a wrapped text the
// heights.
struct Fit {
    int need = 0;
    int room = 0;
};

Fit FitOf(const QWidget& widget, const QString& text) {
    const QStyle* style = widget.style();
    const QFont& font = widget.font();
    const int width = TextWidth(font, text);
    if (qobject_cast<const QPushButton*>(&widget) != nullptr) {
        return {width, widget.width() - 2 * style->pixelMetric(QStyle::PM_ButtonMargin)};
    }
    if (qobject_cast<const QRadioButton*>(&widget) != nullptr) {
        return {width,
                widget.width() -
                    style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &widget) -
                    style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &widget)};
    }
    if (qobject_cast<const QCheckBox*>(&widget) != nullptr) {
        return {width, widget.width() -
                           style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &widget) -
                           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &widget)};
    }
    if (qobject_cast<const QGroupBox*>(&widget) != nullptr) {
        // The title starts one average letter in and is set in a gap four pixels wider.
        const QFontMetrics metrics(font);
        return {metrics.averageCharWidth() + width + 4, widget.width()};
    }
    if (qobject_cast<const QLineEdit*>(&widget) != nullptr) {
        // The frame and the edit's own margin of two pixels on either side.
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget);
        return {width, widget.width() - 2 * frame - 4};
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            const QRect wrapped = QFontMetrics(font).boundingRect(
                QRect(0, 0, room.width(), 100'000), Qt::TextWordWrap, text);
            return {std::max(wrapped.height(), wrapped.width() > room.width() ? 100'000 : 0),
                    room.height()};
        }
        return {width, room.width()};
    }
    return {width, widget.width()};
}

// The names of the catalogues the build compiles ("de", "pt_BR", ...), and "" for none.
std::vector<std::string> CatalogueNames() {
    std::vector<std::string> names{""};
    const QStringList listed = QStringLiteral(QUORVEL_CATALOGUE_NAMES).split(QLatin1Char(','));
    for (const QString& name : listed) {
        if (!name.isEmpty()) {
            names.push_back(name.toStdString());
        }
    }
    return names;
}

const std::vector<std::string> kCatalogueNames = CatalogueNames();

// The controls a dialog made from its template rows, each with its place in the client area.
std::vector<std::pair<QWidget*, QRect>> TemplateControls(const CSimpleDlg& dialog) {
    std::vector<std::pair<QWidget*, QRect>> controls;
    QWidget* client = dialog.ClientArea();
    for (QWidget* widget : client->findChildren<QWidget*>()) {
        if (widget->property(CSimpleDlg::kTemplateRowProperty).isValid()) {
            controls.emplace_back(widget,
                                  QRect(widget->mapTo(client, QPoint(0, 0)), widget->size()));
        }
    }
    return controls;
}

QWidget* ControlOfRow(const CSimpleDlg& dialog, std::size_t row) {
    for (const auto& [widget, place] : TemplateControls(dialog)) {
        if (widget->property(CSimpleDlg::kTemplateRowProperty).toInt() == static_cast<int>(row)) {
            return widget;
        }
    }
    return nullptr;
}

// No two controls shown share a pixel, but for a group box and what it frames; every control
// lies within the width of the client area (a collapsed window leaves some below its edge).
// Each item of one menu opens by a key of its own: where two share one, the key reaches only
// the first of them.
void ExpectOwnAccessKeys(const QStringList& items) {
    QStringList keys;
    for (const QString& item : items) {
        const QString key = QKeySequence::mnemonic(item).toString();
        EXPECT_FALSE(key.isEmpty()) << item.toStdString() << " has no access key";
        EXPECT_FALSE(keys.contains(key))
            << item.toStdString() << " shares its access key " << key.toStdString();
        keys.append(key);
    }
}

void ExpectNoOverlap(const CSimpleDlg& dialog) {
    const auto controls = TemplateControls(dialog);
    const int clientWidth = dialog.ClientArea()->width();
    const auto name = [](const QWidget* widget) {
        return widget->objectName().isEmpty() ? std::string(widget->metaObject()->className())
                                              : widget->objectName().toStdString();
    };
    for (std::size_t a = 0; a < controls.size(); ++a) {
        const auto& [first, firstPlace] = controls[a];
        if (first->isHidden()) {
            continue;
        }
        EXPECT_TRUE(firstPlace.left() >= 0 && firstPlace.x() + firstPlace.width() <= clientWidth)
            << name(first) << " leaves the window";
        for (std::size_t b = a + 1; b < controls.size(); ++b) {
            const auto& [second, secondPlace] = controls[b];
            const bool framed = (qobject_cast<const QGroupBox*>(first) != nullptr &&
                                 firstPlace.contains(secondPlace)) ||
                                (qobject_cast<const QGroupBox*>(second) != nullptr &&
                                 secondPlace.contains(firstPlace));
            if (second->isHidden() || framed) {
                continue;
            }
            EXPECT_FALSE(firstPlace.intersects(secondPlace))
                << name(first) << " and " << name(second) << " overlap";
        }
    }
}

using Param = std::tuple<std::string, Window>;

class Catalogues : public testing::TestWithParam<Param> {
protected:
    static QString CatalogueDir() { return QStringLiteral(QUORVEL_CATALOGUE_DIR); }
    static QString ToolkitDir() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        std::snprintf(g_szAppDir, sizeof g_szAppDir, "%s", m_dir.path().toUtf8().constData());
        m_language = QString::fromStdString(std::get<0>(GetParam()));
        if (!m_language.isEmpty()) {
            ASSERT_EQ(m_language,
                      m_catalogues.Install({m_language}, {CatalogueDir()}, ToolkitDir()));
            ASSERT_TRUE(m_reference.load(QStringLiteral("quorvel_") + m_language, CatalogueDir()));
            // Some languages have no toolkit catalogue; their buttons keep the toolkit's words.
            static_cast<void>(
                m_toolkitReference.load(QStringLiteral("qtbase_") + m_language, ToolkitDir()));
        }
    }
    void TearDown() override { g_szAppDir[0] = '\0'; }

    // The catalogue's translation of a source text; the source itself without a catalogue.
    QString Expected(const char* context, const char* source) const {
        if (m_language.isEmpty()) {
            return QString::fromUtf8(source);
        }
        const QString translated = m_reference.translate(context, source);
        return translated.isEmpty() ? QStringLiteral("<no translation of \"%1\" in %2>")
                                          .arg(QString::fromUtf8(source), QLatin1String(context))
                                    : translated;
    }

    // The toolkit's own word for a standard button.
    QString ToolkitExpected(const char* source) const {
        const QString translated = m_toolkitReference.translate("QPlatformTheme", source);
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    }

    void ExpectText(const QString& what, const QString& shown, const QString& expected) {
        EXPECT_EQ(shown.toStdString(), expected.toStdString()) << what.toStdString();
    }

    // The text is the catalogue's and fits its control.
    void ExpectFits(const QString& what, const QWidget* widget, const QString& expected,
                    const QString& shown) {
        ASSERT_NE(widget, nullptr) << what.toStdString();
        ExpectText(what, shown, expected);
        const Fit fit = FitOf(*widget, shown);
        EXPECT_LE(fit.need, fit.room) << what.toStdString() << ": \"" << shown.toStdString()
                                      << "\" needs " << fit.need << " of " << fit.room;
    }

    // Every control of the dialog made from a text of its template.
    void ExpectTemplateTexts(const CSimpleDlg& dialog, const QString& caption,
                             const std::vector<int>& filledIn = {}) {
        ExpectText(QStringLiteral("caption"), dialog.windowTitle(), caption);
        const DialogTemplate* dialogTemplate = FindDialogTemplate(TemplateIdOf(dialog));
        ASSERT_NE(dialogTemplate, nullptr);
        // Radio buttons sit inside the group box that frames them, so every level is searched;
        // a control comes before the widgets inside it.
        for (std::size_t row = 0; row < dialogTemplate->controls.size(); ++row) {
            const ControlTemplate& control = dialogTemplate->controls[row];
            if (*control.text == '\0' ||
                std::find(filledIn.begin(), filledIn.end(), control.id) != filledIn.end()) {
                continue;
            }
            const QWidget* widget = ControlOfRow(dialog, row);
            ASSERT_NE(widget, nullptr) << control.text;
            ExpectFits(QString::fromUtf8(control.text), widget,
                       Expected(dialogTemplate->textContext, control.text), ShownText(*widget));
        }
        ExpectNoOverlap(dialog);
    }

    static int TemplateIdOf(const CSimpleDlg& dialog) {
        const QString name = QString::fromLatin1(dialog.metaObject()->className());
        if (name == QLatin1String("CAboutDlg")) {
            return CAboutDlg::kTemplateId;
        }
        if (name == QLatin1String("CSetBitDlg")) {
            return CSetBitDlg::kTemplateId;
        }
        if (name == QLatin1String("CUpdateDlg")) {
            return 106;
        }
        return CQuorvelDlg::kTemplateId;
    }

    static QString ShownText(const QWidget& widget) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
            return button->text();
        }
        if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
            return label->text();
        }
        if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
            return group->title();
        }
        return {};
    }

    void CheckMain(bool expanded);
    void CheckUpdate(Window window);

    QTemporaryDir m_dir;
    QString m_language;
    ProgramCatalogues m_catalogues;
    QTranslator m_reference;
    QTranslator m_toolkitReference;
};

void Catalogues::CheckMain(bool expanded) {
    CQuorvelDlg dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    ExpectTemplateTexts(dialog, Expected("CQuorvelDlg", "Calculator"));
    auto* expression = dialog.GetDlgItemAs<CSmartCombo>(IDC_EXPRESSION);
    auto* result = dialog.GetDlgItemAs<QLineEdit>(IDC_RESULT);
    ASSERT_NE(expression, nullptr);
    ASSERT_NE(result, nullptr);
    if (!expanded) {
        // Every message the result box shows, with an unknown name kept as typed.
        const struct {
            const char* expression;
            QString expected;
        } messages[] = {
            {"", Expected("Calculation", "Please enter an expression, such as: 3.14*(1+3)")},
            {"1+", Expected("Calculation", "Expression Error")},
            {"(1", Expected("Calculation", "缺少')'")},
            {"1/0", Expected("Calculation", "Divide By Zero Error")},
            {"1%0", Expected("Calculation", "Modulo By Zero Error ")},
            {"2*nameless",
             Expected("Calculation", "Unknown Identifier: %1").arg(QStringLiteral("nameless"))},
            {"6*7", QStringLiteral("42")},
        };
        for (const auto& message : messages) {
            expression->lineEdit()->setText(QString::fromUtf8(message.expression));
            dialog.OnCalculate();
            ExpectFits(QStringLiteral("result of %1").arg(message.expression), result,
                       message.expected, result->text());
        }
        return;
    }
    auto* detail = dialog.GetDlgItemAs<QCheckBox>(IDC_SHOW_DETAIL);
    auto* formats = dialog.GetDlgItemAs<QPlainTextEdit>(IDC_OTHER_FORMATS);
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(formats, nullptr);
    detail->click();
    expression->lineEdit()->setText(QStringLiteral("0x41424344"));
    dialog.OnCalculate();
    const QStringList lines = formats->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5);
    // The values stay as the engine writes them; no label reaches past the tab stop its source
    // text ends before, so the values line up at least as they do without a catalogue.
    const struct {
        const char* label;
        const char* value;
    } rows[] = {{"Decimal", ": 1,094,861,636"},
                {"Hex", ": 0x41424344"},
                {"Octal", ": 10120441504"},
                {"Binary", ": 1000001 01000010 01000011 01000100"},
                {"Character", ": 'ABCD'"}};
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QString expectedLabel = Expected("OtherFormats", rows[at].label);
        EXPECT_EQ(
            lines[at].toStdString(),
            (expectedLabel + QLatin1Char('\t') + QLatin1String(rows[at].value)).toStdString());
        const QFontMetrics metrics(formats->font());
        const auto stop = [&](const QString& label) {
            return static_cast<int>(metrics.horizontalAdvance(label) / formats->tabStopDistance());
        };
        EXPECT_LE(stop(expectedLabel), stop(QLatin1String(rows[at].label)))
            << rows[at].label << ": \"" << expectedLabel.toStdString() << "\"";
    }
}

void Catalogues::CheckUpdate(Window window) {
    TestHttpServer server;
    server.Routes().Get(
        "/version.txt", [window](const httplib::Request&, httplib::Response& answer) {
            answer.set_content(window == Window::UpdateNewVersion ? "99.0" : "1.0", "text/plain");
        });
    server.Start();
    WebAddresses addresses;
    addresses.updateUrl =
        window == Window::UpdateConnectionFailed ? ClosedPortUrl() : server.Url("/version.txt");
    addresses.productUrl = "http://product.example/";
    // The fetch's bounds carry a token that goes when the worker ends: the test waits for it, so
    // that no worker outlives the program.
    auto token = std::make_shared<int>(0);
    const std::weak_ptr<int> workerToken = token;
    FetchOptions options;
    options.cancelled = [token] { return false; };
    token.reset();
    CUpdateDlg dialog(
        addresses, [](const std::string&) { return 42; }, nullptr, std::move(options));
    const auto waitForWorkerEnd = [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return workerToken.expired(); }, kWait));
    };
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    auto* message = dialog.GetDlgItemAs<QLabel>(1016);
    auto* yes = dialog.GetDlgItemAs<QPushButton>(1017);
    auto* close = dialog.GetDlgItemAs<QPushButton>(1020);
    ASSERT_NE(message, nullptr);
    if (window == Window::UpdateChecking) {
        // The answer is a queued call, which cannot have come before the events are processed.
        ExpectTemplateTexts(dialog, Expected("CUpdateDlg", "Calculator"));
        dialog.reject();
        waitForWorkerEnd();
        return;
    }
    const QString checking = message->text();
    ASSERT_TRUE(QTest::qWaitFor([&] { return message->text() != checking; }, kWait));
    ExpectText(QStringLiteral("caption"), dialog.windowTitle(),
               Expected("CUpdateDlg", "Calculator"));
    switch (window) {
    case Window::UpdateConnectionFailed:
        ExpectFits(QStringLiteral("message"), message,
                   Expected("CUpdateDlg", "Connection timed out! Please check your network "
                                          "connection and try again."),
                   message->text());
        ExpectFits(QStringLiteral("close"), close, Expected("CUpdateDlg", "OK"), close->text());
        break;
    case Window::UpdateUpToDate:
        ExpectFits(QStringLiteral("message"), message,
                   Expected("CUpdateDlg", "The current program is the latest version, no update!"),
                   message->text());
        ExpectFits(QStringLiteral("close"), close, Expected("CUpdateDlg", "OK"), close->text());
        break;
    default:
        ExpectFits(
            QStringLiteral("message"), message,
            Expected("CUpdateDlg", "There is a new version, would you like to check it out now?"),
            message->text());
        ExpectFits(QStringLiteral("no"), close, Expected("CUpdateDlg", "No"), close->text());
        ExpectFits(QStringLiteral("yes"), yes, Expected("CUpdateDlg", "Yes"), yes->text());
        break;
    }
    dialog.reject();
    waitForWorkerEnd();
}

TEST_P(Catalogues, ShowTheirTextsAndEachFits) {
    switch (std::get<1>(GetParam())) {
    case Window::MainCollapsed:
        CheckMain(false);
        break;
    case Window::MainExpanded:
        CheckMain(true);
        break;
    case Window::HelpMenu: {
        CQuorvelDlg dialog;
        ASSERT_TRUE(dialog.Create());
        auto* bar = qobject_cast<QMenuBar*>(dialog.Menu().GetSafeHmenu());
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->actions().size(), 1);
        QAction* help = bar->actions().front();
        ExpectText(QStringLiteral("menu"), help->text(), Expected("MainMenu", "Help(&H)"));
        ASSERT_NE(help->menu(), nullptr);
        QStringList items;
        for (const QAction* item : help->menu()->actions()) {
            items.append(item->text());
        }
        EXPECT_EQ(items, (QStringList{Expected("MainMenu", "About"), Expected("MainMenu", "Update"),
                                      Expected("MainMenu", "Help")}));
        if (!m_language.isEmpty()) {
            ExpectOwnAccessKeys(items);
        }
        break;
    }
    case Window::ContextMenu: {
        CQuorvelDlg dialog;
        ASSERT_TRUE(dialog.Create());
        ExpectText(QStringLiteral("bit width"), dialog.SetBitAction()->text(),
                   Expected("CQuorvelDlg", "Integer &Width (%1 bits)...").arg(64));
        ExpectText(QStringLiteral("clear history"), dialog.ClearHistoryAction()->text(),
                   Expected("CQuorvelDlg", "&Clear History"));
        ExpectOwnAccessKeys({dialog.SetBitAction()->text(), dialog.ClearHistoryAction()->text()});
        break;
    }
    case Window::AboutBox: {
        CAboutDlg dialog;
        ASSERT_TRUE(dialog.Create());
        dialog.show();
        ExpectTemplateTexts(dialog, Expected("CAboutDlg", "About Calculator"),
                            {IDC_VERSION, IDC_LINK});
        const QWidget* version = dialog.GetDlgItem(IDC_VERSION);
        ExpectFits(QStringLiteral("version"), version,
                   Expected("CAboutDlg", "Calculator Version %1")
                       .arg(QString::fromStdString(GetVersionText(nullptr, false))),
                   ShownText(*version));
        break;
    }
    case Window::BitWidth: {
        CSetBitDlg dialog;
        ASSERT_TRUE(dialog.Create());
        dialog.show();
        ExpectTemplateTexts(dialog, Expected("CSetBitDlg", "设置整数位数"));
        break;
    }
    case Window::UpdateChecking:
    case Window::UpdateConnectionFailed:
    case Window::UpdateUpToDate:
    case Window::UpdateNewVersion:
        CheckUpdate(std::get<1>(GetParam()));
        break;
    case Window::LinkFailureBox: {
        QWidget parent;
        parent.resize(300, 100);
        auto* link = new CHyperLink(&parent);
        link->setText(QStringLiteral("http://quorvel.example/"));
        link->setGeometry(10, 10, 200, 20);
        link->SetLauncher([](const std::string&, int) { return 2; });
        link->PreSubclassWindow();
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
        auto* box = parent.findChild<QMessageBox*>();
        ASSERT_NE(box, nullptr);
        ExpectText(QStringLiteral("message"), box->text(),
                   Expected("CHyperLink", "Unable to open hyperlink:") + QStringLiteral("\n\n") +
                       Expected("CHyperLink", "The specified file was not found."));
        // The toolkit's catalogue of the same language names the button.
        ASSERT_NE(box->button(QMessageBox::Ok), nullptr);
        ExpectText(QStringLiteral("button"), box->button(QMessageBox::Ok)->text(),
                   ToolkitExpected("OK"));
        box->close();
        break;
    }
    }
}

std::string ParamName(const testing::TestParamInfo<Param>& info) {
    const std::string& language = std::get<0>(info.param);
    return (language.empty() ? std::string("NoLanguage") : language) + "_" +
           WindowName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Catalogues,
    testing::Combine(testing::ValuesIn(kCatalogueNames),
                     testing::Values(Window::MainCollapsed, Window::MainExpanded, Window::HelpMenu,
                                     Window::ContextMenu, Window::AboutBox, Window::BitWidth,
                                     Window::UpdateChecking, Window::UpdateConnectionFailed,
                                     Window::UpdateUpToDate, Window::UpdateNewVersion,
                                     Window::LinkFailureBox)),
    ParamName);

// The English windows keep the template's layout to the pixel: every control where its row puts
// it, in dialog units mapped with the dialog's font, and the window as wide as the template. A
// combo box is as tall as its font needs and the icon is 32 pixels square, so of those only the
// place (and the combo box's width) count.
enum class Measure { Whole, NoHeight, PlaceOnly };

struct PlacedRow {
    const char* what;
    std::size_t row;
    int x, y, cx, cy;
    Measure measure = Measure::Whole;
};

struct EnglishLayoutCase {
    const char* name;
    int templateId;
    int cx, cy;
    std::vector<PlacedRow> rows;
};

void PrintTo(const EnglishLayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class EnglishLayout : public testing::TestWithParam<EnglishLayoutCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        std::snprintf(g_szAppDir, sizeof g_szAppDir, "%s", m_dir.path().toUtf8().constData());
        ASSERT_EQ(QStringLiteral("en"),
                  m_catalogues.Install({QStringLiteral("C")},
                                       {QStringLiteral(QUORVEL_CATALOGUE_DIR)}, QString()));
    }
    void TearDown() override { g_szAppDir[0] = '\0'; }

    void Check(const CSimpleDlg& dialog, bool checkHeight) {
        const EnglishLayoutCase& c = GetParam();
        const QRect client = dialog.MapDialogRect(0, 0, c.cx, c.cy);
        EXPECT_EQ(dialog.ClientArea()->width(), client.width());
        if (checkHeight) {
            EXPECT_EQ(dialog.ClientArea()->height(), client.height());
        }
        for (const PlacedRow& row : c.rows) {
            const QWidget* widget = ControlOfRow(dialog, row.row);
            ASSERT_NE(widget, nullptr) << row.what;
            const QRect expected = dialog.MapDialogRect(row.x, row.y, row.cx, row.cy);
            const QRect shown(widget->mapTo(dialog.ClientArea(), QPoint(0, 0)), widget->size());
            EXPECT_EQ(shown.topLeft(), expected.topLeft()) << row.what;
            if (row.measure != Measure::PlaceOnly) {
                EXPECT_EQ(shown.width(), expected.width()) << row.what;
            }
            if (row.measure == Measure::Whole) {
                EXPECT_EQ(shown.height(), expected.height()) << row.what;
            }
        }
    }

    QTemporaryDir m_dir;
    ProgramCatalogues m_catalogues;
};

TEST_P(EnglishLayout, KeepsTheTemplatesPlaces) {
    const EnglishLayoutCase& c = GetParam();
    switch (c.templateId) {
    case CAboutDlg::kTemplateId: {
        CAboutDlg dialog;
        ASSERT_TRUE(dialog.Create());
        Check(dialog, true);
        break;
    }
    case CQuorvelDlg::kTemplateId: {
        // Collapsed, the window's height is not the template's.
        CQuorvelDlg dialog;
        ASSERT_TRUE(dialog.Create());
        Check(dialog, false);
        break;
    }
    case CSetBitDlg::kTemplateId: {
        CSetBitDlg dialog;
        ASSERT_TRUE(dialog.Create());
        Check(dialog, true);
        break;
    }
    default: {
        WebAddresses addresses;
        addresses.updateUrl = ClosedPortUrl();
        auto token = std::make_shared<int>(0);
        const std::weak_ptr<int> workerToken = token;
        FetchOptions options;
        options.cancelled = [token] { return false; };
        token.reset();
        {
            CUpdateDlg dialog(
                addresses, [](const std::string&) { return 42; }, nullptr, std::move(options));
            ASSERT_TRUE(dialog.Create());
            Check(dialog, true);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return workerToken.expired(); }, kWait));
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, EnglishLayout,
    testing::Values(EnglishLayoutCase{"AboutBox",
                                      CAboutDlg::kTemplateId,
                                      235,
                                      72,
                                      {{"icon", 0, 11, 17, 20, 20, Measure::PlaceOnly},
                                       {"copyright", 2, 40, 26, 119, 8},
                                       {"OK", 3, 178, 7, 50, 16}}},
                    EnglishLayoutCase{"MainWindow",
                                      CQuorvelDlg::kTemplateId,
                                      275,
                                      187,
                                      {{"expression", 0, 12, 12, 249, 100, Measure::NoHeight},
                                       {"Calculate", 1, 76, 59, 50, 16},
                                       {"Exit", 2, 148, 59, 50, 16},
                                       {"Expression group", 3, 7, 2, 260, 29},
                                       {"Result label", 4, 6, 41, 28, 11},
                                       {"result", 5, 39, 38, 222, 14},
                                       {"copy option", 6, 7, 82, 183, 8},
                                       {"formats option", 7, 7, 96, 135, 8},
                                       {"formats label", 8, 7, 112, 86, 10},
                                       {"formats", 9, 7, 125, 260, 55}}},
                    EnglishLayoutCase{"BitWidth",
                                      CSetBitDlg::kTemplateId,
                                      186,
                                      95,
                                      {{"OK", 0, 32, 69, 50, 16},
                                       {"Cancel", 1, 104, 69, 50, 16},
                                       {"group", 2, 19, 3, 147, 59},
                                       {"32-bit", 3, 74, 20, 36, 10},
                                       {"64-bit", 4, 74, 38, 36, 10}}},
                    EnglishLayoutCase{"UpdateCheck",
                                      106,
                                      247,
                                      89,
                                      {{"Yes", 0, 33, 58, 50, 14},
                                       {"close", 1, 98, 58, 50, 14},
                                       {"message", 2, 24, 19, 198, 22}}}),
    [](const testing::TestParamInfo<EnglishLayoutCase>& info) {
        return std::string(info.param.name);
    });

// Arabic, Hebrew and Persian: the windows are the mirror image of the left-to-right ones, while
// what is typed and what is computed still reads left to right. A language without a catalogue
// of its own yet is tried with the English texts under its name: the direction comes from the
// language, not from the catalogue.
class RightToLeft : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        std::snprintf(g_szAppDir, sizeof g_szAppDir, "%s", m_dir.path().toUtf8().constData());
        const QString language = QString::fromUtf8(GetParam());
        const QString name = QStringLiteral("quorvel_%1.qm").arg(language);
        QString folder = QStringLiteral(QUORVEL_CATALOGUE_DIR);
        if (!QFileInfo::exists(folder + QLatin1Char('/') + name)) {
            folder = m_dir.path();
            ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEL_CATALOGUE_DIR "/quorvel_en.qm"),
                                    folder + QLatin1Char('/') + name));
        }
        ASSERT_EQ(language, m_catalogues.Install({language}, {folder}, QString()));
    }
    void TearDown() override { g_szAppDir[0] = '\0'; }

    QTemporaryDir m_dir;
    ProgramCatalogues m_catalogues;
};

// Where a caret stands at the text's start and at its end: left to right, the end is further
// right.
template <typename Edit> std::pair<int, int> CaretEnds(Edit* edit, const QString& text) {
    edit->setFocus();
    if constexpr (std::is_same_v<Edit, QPlainTextEdit>) {
        edit->setPlainText(text);
        QTextCursor cursor = edit->textCursor();
        cursor.movePosition(QTextCursor::Start);
        edit->setTextCursor(cursor);
        const int start = edit->cursorRect().x();
        cursor.movePosition(QTextCursor::EndOfLine);
        edit->setTextCursor(cursor);
        return {start, edit->cursorRect().x()};
    } else {
        edit->setText(text);
        edit->setCursorPosition(0);
        const int start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
        edit->setCursorPosition(static_cast<int>(text.size()));
        return {start, edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x()};
    }
}

TEST_P(RightToLeft, MirrorsTheWindowButNotTheNumbers) {
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    CQuorvelDlg dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QWidget* client = dialog.ClientArea();
    const auto place = [&](const QWidget* widget) {
        return QRect(widget->mapTo(client, QPoint(0, 0)), widget->size());
    };
    auto* combo = dialog.GetDlgItemAs<CSmartCombo>(IDC_EXPRESSION);
    auto* result = dialog.GetDlgItemAs<QLineEdit>(IDC_RESULT);
    auto* formats = dialog.GetDlgItemAs<QPlainTextEdit>(IDC_OTHER_FORMATS);
    const QWidget* label = ControlOfRow(dialog, 4);
    const QWidget* copy = dialog.GetDlgItem(IDC_COPY_RESULT);
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(result, nullptr);
    ASSERT_NE(formats, nullptr);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(copy, nullptr);

    // The label stands right of its box, the options start at the right margin, where the
    // left-to-right ones start at the left.
    EXPECT_GE(place(label).left(), place(result).x() + place(result).width());
    const QRect optionLtr = dialog.MapDialogRect(7, 82, 183, 8);
    EXPECT_EQ(place(copy).x() + place(copy).width(), client->width() - optionLtr.x());
    ExpectNoOverlap(dialog);

    // The drop-down button at the box's left end: the edit field leaves more room to its left.
    const QRect field = combo->lineEdit()->geometry();
    EXPECT_GT(field.x(), combo->width() - (field.x() + field.width()));

    // The menu bar starts at the right.
    auto* bar = qobject_cast<QMenuBar*>(dialog.Menu().GetSafeHmenu());
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(bar->actions().isEmpty());
    const QRect help = bar->actionGeometry(bar->actions().front());
    EXPECT_GT(help.x(), bar->width() - (help.x() + help.width()));

    // What is typed, the result and the other formats read left to right, the formats' lines
    // too, though each starts with a label in the language's own script.
    const QString hexLine =
        QCoreApplication::translate("OtherFormats", "Hex") + QStringLiteral("\t: 0x2E");
    for (const auto& [what, ends] :
         {std::pair{"expression", CaretEnds(combo->lineEdit(), QStringLiteral("12+34"))},
          std::pair{"result", CaretEnds(result, QStringLiteral("46"))},
          std::pair{"formats", CaretEnds(formats, hexLine)}}) {
        EXPECT_LT(ends.first, ends.second) << what;
    }
    // After a label in the language's script the value keeps its order: each character stands
    // right of the one before it, the colon before the digits and the bit groups as written.
    const QString binaryLine = QCoreApplication::translate("OtherFormats", "Binary") +
                               QStringLiteral("\t: 1000001 01000010");
    formats->setPlainText(binaryLine);
    QTextCursor cursor = formats->textCursor();
    int previous = -1;
    for (qsizetype at = binaryLine.indexOf(QLatin1Char('\t')) + 1; at <= binaryLine.size(); ++at) {
        cursor.setPosition(static_cast<int>(at));
        formats->setTextCursor(cursor);
        EXPECT_GT(formats->cursorRect().x(), previous) << "before character " << at;
        previous = formats->cursorRect().x();
    }
}

TEST_P(RightToLeft, KeepsTheAboutBoxAddressLeftToRight) {
    CAboutDlg dialog;
    ASSERT_TRUE(dialog.Create());
    const QWidget* link = dialog.GetDlgItem(IDC_LINK);
    const QWidget* icon = ControlOfRow(dialog, 0);
    ASSERT_NE(link, nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(link->layoutDirection(), Qt::LeftToRight);
    // The icon, left of the texts left to right, stands right of them.
    EXPECT_GT(icon->x(), link->x() + link->width());
}

INSTANTIATE_TEST_SUITE_P(Table, RightToLeft, testing::Values("ar", "he", "fa"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
