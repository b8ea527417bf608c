#include "controls/FirstLineValidator.h"

#include <algorithm>

namespace {

qsizetype FirstBreak(const QString& text, qsizetype from, qsizetype to) {
    for (qsizetype at = from; at < to; ++at) {
        if (text[at] == u'\r' || text[at] == u'\n') {
            return at;
        }
    }
    return -1;
}

} // namespace

FirstLineValidator::FirstLineValidator(QObject* parent) : QValidator(parent) {}

QString FirstLineValidator::CutInsertion(const QString& before, const QString& after, int& pos) {
    const qsizetype caret = std::clamp<qsizetype>(pos, 0, after.size());
    if (FirstBreak(after, 0, after.size()) < 0) {
        return after;
    }
    // What follows the caret was there before the change, at the end of the old text.
    const qsizetype tail = std::min(after.size() - caret, before.size());
    qsizetype start = 0;
    const qsizetype headRoom = std::min(caret, before.size() - tail);
    while (start < headRoom && before[start] == after[start]) {
        ++start;
    }
    const qsizetype cut = FirstBreak(after, start, caret);
    QString result = after;
    if (cut >= 0) {
        result.remove(cut, caret - cut);
        pos = static_cast<int>(cut);
    }
    // Breaks outside the insertion cannot come from the box's own text; any that are left
    // (an edit the caret does not follow) end the line all the same.
    const qsizetype rest = FirstBreak(result, 0, result.size());
    if (rest >= 0) {
        result.truncate(rest);
        pos = std::min(pos, static_cast<int>(rest));
    }
    return result;
}

QValidator::State FirstLineValidator::validate(QString& input, int& pos) const {
    input = CutInsertion(m_last, input, pos);
    m_last = input;
    return Acceptable;
}
