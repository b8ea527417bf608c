// The style of a CMenuEx popup: it answers the size of each owner-drawn item from
// CMenuEx::MeasureMenuItem and paints it with the menu's DrawItem, turning Qt's item state into
// the ODS_ bits. Everything else (the popup's frame, items that are not owner-drawn) is the
// application style's.
#pragma once

#include <QProxyStyle>

class CMenuEx;
class QStyleOptionMenuItem;

class CMenuExStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit CMenuExStyle(CMenuEx& menu);

    // ODS_SELECTED for the highlighted item, ODS_GRAYED | ODS_DISABLED for a disabled one,
    // ODS_CHECKED for a checked one.
    static unsigned ItemState(const QStyleOptionMenuItem& option);

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;

private:
    CMenuEx& m_menu;
};
