#include "CMenuExStyle.h"

#include "CMenuEx.h"
#include "MenuPlatform.h"
#include "OwnerDrawMenu.h"

#include <QAction>
#include <QPainter>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace {

// The entry of the owner-drawn item an option describes; none for anything else.
const QStyleOptionMenuItem* OwnerDrawnItem(const QStyleOption* option, const tagMENUITEM*& entry) {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    entry = MenuPlatform::GetItemData(OwnerDrawMenu::OwnerDrawnAction(item));
    return entry != nullptr ? item : nullptr;
}

} // namespace

CMenuExStyle::CMenuExStyle(CMenuEx& menu) : m_menu(menu) {}

unsigned CMenuExStyle::ItemState(const QStyleOptionMenuItem& option) {
    unsigned state = 0;
    if ((option.state & State_Selected) != 0) {
        state |= ODS_SELECTED;
    }
    if ((option.state & State_Enabled) == 0) {
        state |= ODS_GRAYED | ODS_DISABLED;
    }
    if (option.checkType != QStyleOptionMenuItem::NotCheckable && option.checked) {
        state |= ODS_CHECKED;
    }
    return state;
}

QSize CMenuExStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                     const QSize& size, const QWidget* widget) const {
    const tagMENUITEM* entry = nullptr;
    if (type != CT_MenuItem || OwnerDrawnItem(option, entry) == nullptr) {
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    MeasureItemRecord record;
    record.itemID = entry->nID;
    record.itemData = entry;
    CMenuEx::MeasureMenuItem(record);
    // A menu skips an item of no width when it stacks the items, so a separator, measured 0
    // wide, is given one pixel; the popup is as wide as its widest item anyway.
    return QSize(std::max(record.itemWidth, 1), record.itemHeight);
}

void CMenuExStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    const tagMENUITEM* entry = nullptr;
    const QStyleOptionMenuItem* item =
        element == CE_MenuItem ? OwnerDrawnItem(option, entry) : nullptr;
    if (item == nullptr) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    DrawItemRecord record;
    record.itemID = entry->nID;
    record.itemState = ItemState(*item);
    record.pDC = painter;
    record.rcItem = item->rect;
    record.itemData = entry;
    m_menu.DrawItem(record);
}

int CMenuExStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    // As on the platform the menu comes from, the highlight also moves onto grayed items.
    if (hint == SH_Menu_AllowActiveAndDisabled) {
        return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
