// What a screen reader is told of a read-only line edit, such as the result box: its text, caret
// and selection, and that it is read-only. The toolkit's own interface for line edits calls
// every one of them editable as well, so a screen reader said both.
#pragma once

#include <QAccessibleWidget>

class ReadOnlyLineEdit;

class ReadOnlyLineAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadOnlyLineAccessible(ReadOnlyLineEdit* edit);

    // For QAccessible::installFactory: the interface of a ReadOnlyLineEdit, none for anything
    // else.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    ReadOnlyLineEdit* Edit() const;
};
