// The menu functions of the platform on Qt menus. A menu handle is a QMenuBar (a menu bar) or a
// QMenu (a popup); the item at position i is the i-th QAction of the handle: a separator, a
// command carrying its id, or the menu action of a sub-menu. An owner-drawn item is marked on its
// action, and its item data is the action's data().
#pragma once

#include "resources/MenuTemplates.h"

#include <QString>

#include <cstdint>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
struct tagMENUITEM;

namespace MenuPlatform {

// The id of an item that opens a sub-menu, and the answer for a position that holds no item.
inline constexpr std::uint32_t kSubMenuId = 0xFFFFFFFF;

// A new, empty menu bar.
std::unique_ptr<QMenuBar> CreateMenu();
// A new, empty popup whose owner-drawn items are handed to its style by action.
std::unique_ptr<QMenu> CreatePopupMenu();
// A menu bar built from menu template nID, its sub-menus owned by it; none for an unknown id.
std::unique_ptr<QMenuBar> LoadMenu(std::uint32_t nID);

// -1 for no menu.
int GetMenuItemCount(const QWidget* pMenu);
// 0 for a separator, kSubMenuId for a sub-menu item or for no item, else the command id. An
// action given no command id (SetCommandId) has id 0 and so counts as a separator: give every
// command of a menu its id.
std::uint32_t GetMenuItemID(const QWidget* pMenu, int nPos);
// MF_ flags of the item (MF_GRAYED, MF_CHECKED, MF_POPUP, MF_OWNERDRAW, MF_SEPARATOR); for a
// sub-menu item the high byte is the sub-menu's item count. 0xFFFFFFFF for no item.
std::uint32_t GetMenuState(const QWidget* pMenu, int nPos);
// The item's text, owner-drawn or not (a Qt action keeps it); empty for a separator or no item.
QString GetMenuString(const QWidget* pMenu, int nPos);
// The sub-menu opened by the item; none for another item.
QMenu* GetSubMenu(const QWidget* pMenu, int nPos);

// Inserts an item before position nPos (at or past the end it is appended). MF_SEPARATOR makes a
// separator, MF_POPUP inserts pPopup's menu action titled strText, anything else a command nID;
// MF_GRAYED or MF_DISABLED disable it, MF_CHECKED checks it, MF_OWNERDRAW marks it owner-drawn
// with pItemData. False for no menu, or MF_POPUP without a popup.
bool InsertMenu(QWidget* pMenu, int nPos, std::uint32_t nFlags, std::uint32_t nID, QMenu* pPopup,
                const QString& strText, tagMENUITEM* pItemData = nullptr);
// Changes the item at nPos in place: its kind (separator or not), id (not of a sub-menu item),
// enabled and checked state from nFlags, and either owner-drawn with pItemData (MF_OWNERDRAW; the
// action keeps its text for keyboard access) or a string item with strText. False for no item.
bool ModifyMenu(QWidget* pMenu, int nPos, std::uint32_t nFlags, std::uint32_t nID,
                const QString& strText, tagMENUITEM* pItemData = nullptr);

// The command id an action carries (0 for an action without one).
std::uint32_t GetCommandId(const QAction* pAction);
void SetCommandId(QAction* pAction, std::uint32_t nID);
bool IsOwnerDrawn(const QAction* pAction);
// The item data of an owner-drawn action; none for any other action.
tagMENUITEM* GetItemData(const QAction* pAction);

} // namespace MenuPlatform
