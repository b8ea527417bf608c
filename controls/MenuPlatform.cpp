/*
 * Offers menu calls in the manner of Win32 on top of Qt's menus and actions. An item is addressed
 * by its position in the widget's action list, and what QAction has no field for travels with it:
 * the command id and the owner-draw mark as dynamic properties, the item data pointer as the
 * action's data. LoadMenu builds a whole bar by passing template rows through InsertMenu, the same
 * path other callers use.
 */
#include "controls/MenuPlatform.h"

#include "controls/OwnerDrawMenu.h"

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>

#include <span>

namespace MenuPlatform {

namespace {

constexpr char kCommandIdProperty[] = "quorvelCommandId";
constexpr char kOwnerDrawProperty[] = "quorvelOwnerDraw";

// Null stands for a missing menu or a position out of range, and the functions below rely on that
// instead of checking positions themselves.
QAction* ActionAt(const QWidget* pMenu, int nPos) {
    if (pMenu == nullptr || nPos < 0 || nPos >= pMenu->actions().size()) {
        return nullptr;
    }
    return pMenu->actions().at(nPos);
}

void ApplyState(QAction& action, std::uint32_t nFlags) {
    action.setEnabled((nFlags & (MF_GRAYED | MF_DISABLED)) == 0);
    // The action is made checkable first because a check does not show on one that is not.
    // Clearing MF_CHECKED later removes the check but leaves the action checkable.
    if ((nFlags & MF_CHECKED) != 0) {
        action.setCheckable(true);
    }
    action.setChecked((nFlags & MF_CHECKED) != 0);
}

void ApplyOwnerDraw(QWidget& menu, QAction& action, std::uint32_t nFlags, tagMENUITEM* pItemData) {
    const bool ownerDrawn = (nFlags & MF_OWNERDRAW) != 0;
    action.setProperty(kOwnerDrawProperty, ownerDrawn);
    // Only the pointer is stored, so the item data must outlive its use by the menu. An item that
    // is not owner-drawn loses any pointer it had.
    action.setData(ownerDrawn ? QVariant::fromValue(static_cast<void*>(pItemData)) : QVariant());
    // Neither a property nor the same data again tells the menu that the item's size may have
    // changed, so it is told here; otherwise it keeps the sizes it measured before.
    QActionEvent changed(QEvent::ActionChanged, &action);
    QCoreApplication::sendEvent(&menu, &changed);
}

// Appends the rows of one level of a template to pMenu and returns the rows left after it.
std::span<const MenuTemplateItem> AppendTemplateLevel(QWidget& menu,
                                                      std::span<const MenuTemplateItem> rows) {
    // Rows are stored depth first: a popup row is followed at once by its own level, and MF_END
    // marks the last row of a level. For popup A with MF_END, item 1, then item 2 with MF_END, the
    // inner call consumes both items and A's own mark then ends the outer level.
    while (!rows.empty()) {
        const MenuTemplateItem row = rows.front();
        rows = rows.subspan(1);
        // The rows' texts are literals, so each ends in a NUL the catalogue lookup needs.
        const QString text = QCoreApplication::translate(kMenuTextContext, row.strText.data());
        // These two bits describe the template's structure, not the item's state; MF_POPUP is put
        // back below for a real popup.
        const std::uint32_t state = row.nFlags & ~(MF_END | MF_POPUP);
        if ((row.nFlags & MF_POPUP) != 0) {
            auto* popup = new QMenu(&menu); // owned by the handle being built
            // The nested call returns the rows it did not use, so this level resumes after the
            // whole submenu.
            rows = AppendTemplateLevel(*popup, rows);
            InsertMenu(&menu, int(menu.actions().size()), state | MF_POPUP, 0, popup, text);
        } else {
            InsertMenu(&menu, int(menu.actions().size()), state, row.nID, nullptr, text);
        }
        if ((row.nFlags & MF_END) != 0) {
            break;
        }
    }
    return rows;
}

} // namespace

std::unique_ptr<QMenuBar> CreateMenu() {
    return std::make_unique<QMenuBar>();
}

std::unique_ptr<QMenu> CreatePopupMenu() {
    return std::make_unique<OwnerDrawMenu>();
}

std::unique_ptr<QMenuBar> LoadMenu(std::uint32_t nID) {
    const std::span<const MenuTemplateItem> rows = FindMenuTemplate(nID);
    // An id without template rows yields null, not an empty bar.
    if (rows.empty()) {
        return nullptr;
    }
    auto bar = CreateMenu();
    AppendTemplateLevel(*bar, rows);
    return bar;
}

int GetMenuItemCount(const QWidget* pMenu) {
    // A null menu gives -1, which keeps it apart from an empty menu's 0.
    return pMenu == nullptr ? -1 : int(pMenu->actions().size());
}

std::uint32_t GetMenuItemID(const QWidget* pMenu, int nPos) {
    const QAction* action = ActionAt(pMenu, nPos);
    if (action == nullptr || action->menu() != nullptr) {
        // A position without an item gives the same value as a submenu, so the result alone cannot
        // tell them apart.
        return kSubMenuId;
    }
    return action->isSeparator() ? 0 : GetCommandId(action);
}

std::uint32_t GetMenuState(const QWidget* pMenu, int nPos) {
    const QAction* action = ActionAt(pMenu, nPos);
    if (action == nullptr) {
        // All bits are set here, so a caller must compare with this value before testing single
        // flags.
        return 0xFFFFFFFF;
    }
    std::uint32_t state = 0;
    if (!action->isEnabled()) {
        state |= MF_GRAYED;
    }
    if (action->isChecked()) {
        state |= MF_CHECKED;
    }
    if (action->isSeparator()) {
        state |= MF_SEPARATOR;
    }
    if (IsOwnerDrawn(action)) {
        state |= MF_OWNERDRAW;
    }
    if (const QMenu* sub = action->menu(); sub != nullptr) {
        const auto count = static_cast<std::uint32_t>(sub->actions().size());
        // The submenu's item count goes into the second byte: 3 items add 0x300. Only eight bits
        // are kept, so 256 items read as 0.
        state |= MF_POPUP | ((count & 0xFF) << 8);
    }
    return state;
}

QString GetMenuString(const QWidget* pMenu, int nPos) {
    const QAction* action = ActionAt(pMenu, nPos);
    if (action == nullptr || action->isSeparator()) {
        return {};
    }
    return action->text();
}

QMenu* GetSubMenu(const QWidget* pMenu, int nPos) {
    const QAction* action = ActionAt(pMenu, nPos);
    return action == nullptr ? nullptr : action->menu();
}

bool InsertMenu(QWidget* pMenu, int nPos, std::uint32_t nFlags, std::uint32_t nID, QMenu* pPopup,
                const QString& strText, tagMENUITEM* pItemData) {
    if (pMenu == nullptr) {
        return false;
    }
    QAction* action = nullptr;
    // MF_SEPARATOR is tested first and wins over MF_POPUP; the text and id are then ignored.
    if ((nFlags & MF_SEPARATOR) != 0) {
        action = new QAction(pMenu); // owned by the handle
        action->setSeparator(true);
    } else if ((nFlags & MF_POPUP) != 0) {
        if (pPopup == nullptr) {
            return false;
        }
        // Inserting the popup's action does not hand over the popup, which must stay alive as long
        // as its entry is to remain.
        action = pPopup->menuAction(); // owned by the popup
        pPopup->setTitle(strText);
    } else {
        action = new QAction(strText, pMenu); // owned by the handle
        SetCommandId(action, nID);
    }
    ApplyState(*action, nFlags);
    // A position out of range gives a null action, and insertAction then appends;
    // AppendTemplateLevel uses this by passing the current count.
    pMenu->insertAction(ActionAt(pMenu, nPos), action);
    // This comes after the insertion so that the change event reaches a menu that already holds
    // the action.
    ApplyOwnerDraw(*pMenu, *action, nFlags, pItemData);
    return true;
}

bool ModifyMenu(QWidget* pMenu, int nPos, std::uint32_t nFlags, std::uint32_t nID,
                const QString& strText, tagMENUITEM* pItemData) {
    QAction* action = ActionAt(pMenu, nPos);
    if (action == nullptr) {
        return false;
    }
    action->setSeparator((nFlags & MF_SEPARATOR) != 0);
    // A submenu's entry gets no command id, as GetMenuItemID answers kSubMenuId for it anyway.
    if (action->menu() == nullptr) {
        SetCommandId(action, (nFlags & MF_SEPARATOR) != 0 ? 0 : nID);
    }
    // An owner-drawn item keeps its previous text, and strText is ignored.
    if ((nFlags & MF_OWNERDRAW) == 0) {
        action->setText(strText);
    }
    ApplyState(*action, nFlags);
    // The flags replace the old owner-draw state: without MF_OWNERDRAW the item loses its mark and
    // its data pointer.
    ApplyOwnerDraw(*pMenu, *action, nFlags, pItemData);
    return true;
}

std::uint32_t GetCommandId(const QAction* pAction) {
    // An action that was never given an id also reads as 0, the value a separator has.
    return pAction == nullptr ? 0 : pAction->property(kCommandIdProperty).toUInt();
}

void SetCommandId(QAction* pAction, std::uint32_t nID) {
    // Unlike GetCommandId, this needs an action that is not null.
    pAction->setProperty(kCommandIdProperty, QVariant::fromValue(nID));
}

bool IsOwnerDrawn(const QAction* pAction) {
    return pAction != nullptr && pAction->property(kOwnerDrawProperty).toBool();
}

tagMENUITEM* GetItemData(const QAction* pAction) {
    if (!IsOwnerDrawn(pAction)) {
        return nullptr;
    }
    // The type read must stay void*, as ApplyOwnerDraw stores it, since QVariant looks the value
    // up by its type.
    return static_cast<tagMENUITEM*>(pAction->data().value<void*>());
}

} // namespace MenuPlatform
