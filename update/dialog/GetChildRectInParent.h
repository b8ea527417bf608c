#pragma once

#include <QRect>

class QWidget;

// The rectangle of child in the coordinates of parent, or on the screen when parent is null.
// False, leaving rect alone, when there is no child.
bool GetChildRectInParent(const QWidget* parent, const QWidget* child, QRect& rect);
