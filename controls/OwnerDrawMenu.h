// A popup that tells its style which action an item belongs to: the style's size and paint
// requests for menu items carry only texts and states, yet an owner-drawn item is measured and
// drawn from the record its action carries.
#pragma once

#include <QMenu>

class QAction;
class QStyleOption;

class OwnerDrawMenu : public QMenu {
    Q_OBJECT

public:
    using QMenu::QMenu;

    // The owner-drawn action a menu item's style option was made for; none for any other option.
    static QAction* OwnerDrawnAction(const QStyleOption* pOption);

protected:
    void initStyleOption(QStyleOptionMenuItem* pOption, const QAction* pAction) const override;
};
