/*
 * Converts the bytes by explicit length, since a string_view need not end in a null character.
 */
#include "app/ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

int CopyTextToClipboard(std::string_view text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return 0;
    }
    clipboard->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return 1;
}
