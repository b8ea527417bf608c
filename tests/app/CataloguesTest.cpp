// Every catalogue in every window: each text a window shows is the catalogue's translation, and
// it fits its control at the control's font, measured with the toolkit's font metrics on the real
// widgets. The row without a catalogue is the program as it speaks with no language set.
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
#include <QDir>
#include <QGroupBox>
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
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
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
        const QWidget* client = dialog.ClientArea();
        const QList<QWidget*> controls = client->findChildren<QWidget*>();
        for (const ControlTemplate& control : dialogTemplate->controls) {
            if (*control.text == '\0' ||
                std::find(filledIn.begin(), filledIn.end(), control.id) != filledIn.end()) {
                continue;
            }
            // The control made from the row is the one at the row's place.
            const QPoint place =
                dialog.MapDialogRect(control.x, control.y, control.cx, control.cy).topLeft();
            const auto found = std::find_if(controls.begin(), controls.end(), [&](QWidget* widget) {
                return widget->mapTo(client, QPoint(0, 0)) == place;
            });
            const QWidget* widget = found != controls.end() ? *found : nullptr;
            ExpectFits(QString::fromUtf8(control.text), widget,
                       Expected(dialogTemplate->textContext, control.text), ShownText(*widget));
        }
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
        break;
    }
    case Window::ContextMenu: {
        CQuorvelDlg dialog;
        ASSERT_TRUE(dialog.Create());
        ExpectText(QStringLiteral("bit width"), dialog.SetBitAction()->text(),
                   Expected("CQuorvelDlg", "Integer Width..."));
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
    const std::string language = std::get<0>(info.param);
    return (language.empty() ? std::string("NoLanguage") : language) + "_" +
           WindowName(std::get<1>(info.param));
}

// Every catalogue of the sources, so that a language added is walked without a word here, and
// none at all. A catalogue the build did not compile fails its rows when it is installed.
std::vector<std::string> Languages() {
    std::vector<std::string> languages{""};
    const QString prefix = QStringLiteral("quorvel_");
    const QString suffix = QStringLiteral(".ts");
    const QStringList files =
        QDir(QStringLiteral(QUORVEL_SOURCE_CATALOGUE_DIR))
            .entryList({prefix + QLatin1Char('*') + suffix}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        languages.push_back(
            file.mid(prefix.size(), file.size() - prefix.size() - suffix.size()).toStdString());
    }
    return languages;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Catalogues,
    testing::Combine(testing::ValuesIn(Languages()),
                     testing::Values(Window::MainCollapsed, Window::MainExpanded, Window::HelpMenu,
                                     Window::ContextMenu, Window::AboutBox, Window::BitWidth,
                                     Window::UpdateChecking, Window::UpdateConnectionFailed,
                                     Window::UpdateUpToDate, Window::UpdateNewVersion,
                                     Window::LinkFailureBox)),
    ParamName);

} // namespace
