// The program's style on top of the toolkit's: every control that has the keyboard focus shows
// a dotted frame in the window-text colour of its palette, whether the focus came by key or by
// click. A push button's face no longer changes with the focus, so a focused button and the
// default button, which the style marks by its outline, look different.
#pragma once

#include <QProxyStyle>

class FocusFrameStyle : public QProxyStyle {
    Q_OBJECT

public:
    FocusFrameStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

    // The frame itself, drawn inside rect; the link draws its own with it.
    static void DrawFocusFrame(QPainter* painter, const QRect& rect, const QPalette& palette);
};
