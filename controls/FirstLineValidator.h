// Keeps a single-line edit box to one line, as a single-line edit control does: text that comes in
// with a line break (a paste, a drop, a middle click, an input method) is kept up to its first CR
// or LF, and the text around the insertion stays as it was.
#pragma once

#include <QString>
#include <QValidator>

class FirstLineValidator : public QValidator {
    Q_OBJECT

public:
    explicit FirstLineValidator(QObject* parent = nullptr);

    // Makes the box's text one line after each change; it is always acceptable.
    State validate(QString& input, int& pos) const override;

    // The text after a change, with the part inserted before the caret at pos (found against
    // the text before the change) cut at its first line break; pos moves with the cut.
    static QString CutInsertion(const QString& before, const QString& after, int& pos);

private:
    // The text as it stood after the last change, which the next one is compared with.
    mutable QString m_last;
};
