#include "controls/ReadOnlyLineEdit.h"

#include "controls/ReadOnlyLineAccessible.h"

#include <QAccessible>

ReadOnlyLineEdit::ReadOnlyLineEdit(QWidget* parent) : QLineEdit(parent) {
    // A screen reader hears it is read-only, and not that it is editable as well.
    static const bool readOnlyAsSuch =
        (QAccessible::installFactory(&ReadOnlyLineAccessible::Create), true);
    static_cast<void>(readOnlyAsSuch);
    setReadOnly(true);
}

ReadOnlyLineEdit::~ReadOnlyLineEdit() = default;
