/*
 * Turns a Calculation into the texts a window shows. Fixed words come from the engine and are
 * looked up in the installed catalogues on each call, while numbers and the user's own text bypass
 * that lookup.
 */
#include "app/DisplayedTexts.h"

#include "engine/EngineTexts.h"
#include "engine/OtherFormats.h"

#include <QCoreApplication>
#include <QStringList>

#include <string_view>

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString DisplayedResultText(const Calculation& calculation) {
    if (calculation.ok) {
        return FromUtf8(calculation.text);
    }
    // Neither a result nor a failure: there is no error to word, so the prompt is shown.
    if (calculation.failure == FailureKind::None) {
        return DisplayedPrompt();
    }
    const QString words =
        QCoreApplication::translate(kMessageContext, FailureWords(calculation.failure));
    if (calculation.failure == FailureKind::UnknownIdentifier) {
        // The name is the user's own text and stays as typed.
        return words.arg(FromUtf8(calculation.failureDetail));
    }
    return words;
}

QString DisplayedPrompt() {
    return QCoreApplication::translate(kMessageContext, PromptWords());
}

QString DisplayedOtherFormats(const Calculation& calculation) {
    if (!calculation.ok) {
        return {};
    }
    // The width flag picks which of the two value members is read.
    const FormatLines lines = calculation.bits32 ? OtherFormatLines(calculation.value32)
                                                 : OtherFormatLines(calculation.value64);
    QStringList texts;
    for (const FormatLine& line : lines) {
        texts << QCoreApplication::translate(kFormatsContext, FormatLabelWords(line.label)) +
                     FromUtf8(kLabelSeparator) + FromUtf8(line.value);
    }
    // The LF goes between lines, so none follows the last.
    return texts.join(QLatin1Char('\n'));
}
