#include "app/DisplayedTexts.h"

#include "engine/ExprErr.h"
#include "engine/ExprScanner.h"
#include "engine/OtherFormats.h"
#include "engine/ResultText.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <string_view>

namespace {

constexpr const char* kMessageContext = "Calculation";
constexpr const char* kFormatsContext = "OtherFormats";

// The catalogue tools find the engine's words here; the asserts keep them the engine's own.
static_assert(std::string_view(kExpressionError) ==
              QT_TRANSLATE_NOOP("Calculation", "Expression Error"));
static_assert(std::string_view(kNotEnoughMemory) ==
              QT_TRANSLATE_NOOP("Calculation", "Not Enough Memory"));
static_assert(std::string_view(kExpressionPrompt) ==
              QT_TRANSLATE_NOOP("Calculation", "Please enter an expression, such as: 3.14*(1+3)"));

// The evaluator builds or keeps these to itself; a test of this file checks that they are its
// words.
constexpr const char* kMissingCloseMessage = QT_TRANSLATE_NOOP("Calculation", "缺少')'");
constexpr std::array kArithmeticMessages{
    QT_TRANSLATE_NOOP("Calculation", "Divide By Zero Error"),
    // With the blank the engine gives it.
    QT_TRANSLATE_NOOP("Calculation", "Modulo By Zero Error "),
};

// The engine's words before the name, taken from its own format.
constexpr std::string_view kUnknownIdentifier = [] {
    const std::string_view format = kUnknownIdentifierFormat;
    return format.substr(0, format.find("%s"));
}();
constexpr const char* kUnknownIdentifierTranslated =
    QT_TRANSLATE_NOOP("Calculation", "Unknown Identifier: %1");

constexpr std::array kFormatLabels{
    QT_TRANSLATE_NOOP("OtherFormats", "Decimal"),   QT_TRANSLATE_NOOP("OtherFormats", "Hex"),
    QT_TRANSLATE_NOOP("OtherFormats", "Octal"),     QT_TRANSLATE_NOOP("OtherFormats", "Binary"),
    QT_TRANSLATE_NOOP("OtherFormats", "Character"),
};

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsOneOf(std::string_view text, const auto& texts) {
    for (const char* known : texts) {
        if (text == known) {
            return true;
        }
    }
    return false;
}

} // namespace

QString DisplayedResultText(const Calculation& calculation) {
    const std::string_view text = calculation.text;
    if (calculation.ok) {
        return FromUtf8(text);
    }
    if (text.starts_with(kUnknownIdentifier)) {
        // The name is the user's own text and stays as typed.
        return QCoreApplication::translate(kMessageContext, kUnknownIdentifierTranslated)
            .arg(FromUtf8(text.substr(kUnknownIdentifier.size())));
    }
    if (text == kExpressionError || text == kMissingCloseMessage || text == kNotEnoughMemory ||
        text == kExpressionPrompt || IsOneOf(text, kArithmeticMessages)) {
        return QCoreApplication::translate(kMessageContext, calculation.text.c_str());
    }
    return FromUtf8(text);
}

QString DisplayedPrompt() {
    return QCoreApplication::translate(kMessageContext, kExpressionPrompt);
}

QString DisplayedOtherFormats(const Calculation& calculation) {
    QStringList lines = FromUtf8(OtherFormatsText(calculation, "\n")).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        // "<label>\t: <value>": only a label the catalogues know is replaced.
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab <= 0) {
            continue;
        }
        const QByteArray label = line.left(tab).toUtf8();
        if (IsOneOf(std::string_view(label.constData(), static_cast<std::size_t>(label.size())),
                    kFormatLabels)) {
            line.replace(0, tab, QCoreApplication::translate(kFormatsContext, label.constData()));
        }
    }
    return lines.join(QLatin1Char('\n'));
}
