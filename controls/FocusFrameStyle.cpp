/*
 * Draws the keyboard focus as a dotted frame by two routes. The toolkit's own focus primitive is
 * replaced wherever a style asks for it, and three kinds of button are drawn through the base
 * style without their focus state and then framed. Both routes end in DrawFocusFrame, so the
 * frames match.
 */
#include "controls/FocusFrameStyle.h"

#include <QPainter>
#include <QPen>
#include <QStyleOption>

#include <optional>

namespace {

// Where a control's focus frame goes, for the controls that draw one.
std::optional<QStyle::SubElement> FocusRectOf(QStyle::ControlElement element) {
    switch (element) {
    case QStyle::CE_PushButton:
        return QStyle::SE_PushButtonFocusRect;
    case QStyle::CE_CheckBox:
        return QStyle::SE_CheckBoxFocusRect;
    case QStyle::CE_RadioButton:
        return QStyle::SE_RadioButtonFocusRect;
    default:
        return std::nullopt;
    }
}

} // namespace

FocusFrameStyle::FocusFrameStyle() = default;

void FocusFrameStyle::DrawFocusFrame(QPainter* painter, const QRect& rect,
                                     const QPalette& palette) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    // Width 0 makes a cosmetic pen, which stays one pixel wide under any painter transform.
    QPen pen(palette.color(QPalette::WindowText), 0, Qt::DotLine);
    painter->setPen(pen);
    // An outline covers one pixel more than its rectangle each way, so a 10 by 10 rect is drawn as
    // 9 by 9 to stay inside.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        DrawFocusFrame(painter, option->rect, option->palette);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    const std::optional<SubElement> focusRect = FocusRectOf(element);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // The cast gives null for a null or differently typed option, so button has to be tested
    // before option->state is read.
    if (!focusRect || button == nullptr || (option->state & State_HasFocus) == 0) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The toolkit's style draws the control as if it had no focus, and the frame goes on top.
    QStyleOptionButton unfocused = *button;
    unfocused.state &= ~State_HasFocus;
    QProxyStyle::drawControl(element, &unfocused, painter, widget);
    DrawFocusFrame(painter, subElementRect(*focusRect, button, widget), option->palette);
}
