#include "update/dialog/GetChildRectInParent.h"

#include <QWidget>

bool GetChildRectInParent(const QWidget* parent, const QWidget* child, QRect& rect) {
    if (child == nullptr) {
        return false;
    }
    QRect onScreen(child->mapToGlobal(QPoint(0, 0)), child->size());
    if (parent != nullptr) {
        onScreen.moveTopLeft(parent->mapFromGlobal(onScreen.topLeft()));
    }
    rect = onScreen;
    return true;
}
