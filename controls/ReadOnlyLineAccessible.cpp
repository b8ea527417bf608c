/*
 * Answers accessibility queries about one line edit by asking the widget at each call; no copy of
 * text, caret or selection is kept that could go stale. Create makes the object, interface_cast
 * exposes its text half, and the text methods reach the widget through Edit(). Offsets count QChar
 * units from the start of the text, and an end offset lies one past the last character.
 */
#include "controls/ReadOnlyLineAccessible.h"

#include "controls/ReadOnlyLineEdit.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

ReadOnlyLineAccessible::ReadOnlyLineAccessible(ReadOnlyLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

QAccessibleInterface* ReadOnlyLineAccessible::Create(const QString& /*className*/,
                                                     QObject* object) {
    // Asked for the most derived class first, before the toolkit's interface for line edits.
    auto* edit = qobject_cast<ReadOnlyLineEdit*>(object);
    // Null lets the toolkit go on to other factories and base classes. A created interface passes
    // to the toolkit, which deletes it.
    return edit != nullptr ? new ReadOnlyLineAccessible(edit) : nullptr;
}

ReadOnlyLineEdit* ReadOnlyLineAccessible::Edit() const {
    return static_cast<ReadOnlyLineEdit*>(widget());
}

QAccessible::State ReadOnlyLineAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Taken from the widget, so setReadOnly(false) on it would turn the answer to editable.
    state.readOnly = Edit()->isReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    return state;
}

QString ReadOnlyLineAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) {
        return Edit()->text();
    }
    return QAccessibleWidget::text(kind);
}

void* ReadOnlyLineAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        // The cast matters: the text interface is a second base at its own address, which a plain
        // this turned into void* would miss.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void ReadOnlyLineAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && Edit()->hasSelectedText()) {
        *startOffset = Edit()->selectionStart();
        *endOffset = *startOffset + Edit()->selectionLength();
    }
}

int ReadOnlyLineAccessible::selectionCount() const {
    return Edit()->hasSelectedText() ? 1 : 0;
}

void ReadOnlyLineAccessible::addSelection(int startOffset, int endOffset) {
    // A line edit holds one selection, so adding one replaces it.
    setSelection(0, startOffset, endOffset);
}

void ReadOnlyLineAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        Edit()->deselect();
    }
}

void ReadOnlyLineAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // The widget wants a length: offsets 2 and 5 select three characters, 2 to 4.
        Edit()->setSelection(startOffset, endOffset - startOffset);
    }
}

int ReadOnlyLineAccessible::cursorPosition() const {
    return Edit()->cursorPosition();
}

void ReadOnlyLineAccessible::setCursorPosition(int position) {
    Edit()->setCursorPosition(position);
}

QString ReadOnlyLineAccessible::text(int startOffset, int endOffset) const {
    const QString all = Edit()->text();
    const int start = std::clamp(startOffset, 0, static_cast<int>(all.size()));
    // A negative end means the end of the text. The lower bound start keeps the length from going
    // negative, since mid with -1 returns the whole rest: for "Hello", (3, -1) gives "lo" and (4,
    // 2) gives nothing.
    const int end = endOffset < 0 ? static_cast<int>(all.size())
                                  : std::clamp(endOffset, start, static_cast<int>(all.size()));
    return all.mid(start, end - start);
}

int ReadOnlyLineAccessible::characterCount() const {
    return static_cast<int>(Edit()->text().size());
}

QRect ReadOnlyLineAccessible::characterRect(int offset) const {
    // Measured from the start of the text; the result box shows its start.
    QStyleOptionFrame option;
    option.initFrom(Edit());
    const QRect contents =
        Edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, Edit());
    const QString all = Edit()->text();
    // The position behind the last character holds no character, so it gets an empty rectangle.
    if (offset < 0 || offset >= all.size()) {
        return {};
    }
    const QFontMetrics metrics = Edit()->fontMetrics();
    const int left = contents.left() + metrics.horizontalAdvance(all.left(offset));
    const QRect local(left, contents.top(), metrics.horizontalAdvance(all.at(offset)),
                      contents.height());
    return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
}

int ReadOnlyLineAccessible::offsetAtPoint(const QPoint& point) const {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

void ReadOnlyLineAccessible::scrollToSubstring(int startIndex, int /*endIndex*/) {
    // Moving the caret is what scrolls the text; it also ends a selection.
    Edit()->setCursorPosition(startIndex);
}

QString ReadOnlyLineAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run of plain text without attributes.
    *startOffset = 0;
    *endOffset = characterCount();
    // The offset behind the last character is valid, as the caret can stand there: for "abc", 3
    // gives the run 0 to 3, 4 gives -1 and -1.
    if (offset < 0 || offset > *endOffset) {
        *startOffset = *endOffset = -1;
    }
    return {};
}
