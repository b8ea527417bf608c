#include "controls/CMenuExStyle.h"

#include "controls/CMenuEx.h"
#include "controls/MenuPlatform.h"
#include "controls/OwnerDrawMenu.h"

#include <QAction>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace {

constexpr int kCheckMarkRoom = 12;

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
    // The popup adds room for a check mark to the width an item asks for, as owner-drawn menus
    // usually get, so the text, which starts 30 pixels in, keeps a margin on the right; it also
    // gives a separator, which asks for no width, a width the popup does not skip.
    return QSize(record.itemWidth + kCheckMarkRoom, record.itemHeight);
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
    // The highlight also moves onto grayed items, which draw no selection for it.
    if (hint == SH_Menu_AllowActiveAndDisabled) {
        return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
