#include "controls/OwnerDrawMenu.h"

#include "controls/MenuPlatform.h"

#include <QAction>
#include <QStyleOptionMenuItem>

QAction* OwnerDrawMenu::OwnerDrawnAction(const QStyleOption* pOption) {
    if (pOption == nullptr) {
        return nullptr;
    }
    auto* action = qobject_cast<QAction*>(pOption->styleObject);
    return MenuPlatform::IsOwnerDrawn(action) ? action : nullptr;
}

void OwnerDrawMenu::initStyleOption(QStyleOptionMenuItem* pOption, const QAction* pAction) const {
    QMenu::initStyleOption(pOption, pAction);
    // Only owner-drawn items carry their action; the style draws every other item itself and may
    // look for the menu there.
    if (MenuPlatform::IsOwnerDrawn(pAction)) {
        pOption->styleObject = const_cast<QAction*>(pAction);
    }
}
