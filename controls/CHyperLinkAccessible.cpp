/*
 * Presents a link control to assistive tools as a link with a name, an address, a visited state
 * and a press action. Each answer is read from the control when asked for, so no copy here can go
 * stale.
 */
#include "controls/CHyperLinkAccessible.h"

#include "controls/CHyperLink.h"

CHyperLinkAccessible::CHyperLinkAccessible(CHyperLink* link)
    : QAccessibleWidget(link, QAccessible::Link) {}

QAccessibleInterface* CHyperLinkAccessible::Create(const QString& /*className*/, QObject* object) {
    // Asked for the most derived class first, so a link of a derived class is a link too.
    auto* link = qobject_cast<CHyperLink*>(object);
    // Null for other objects lets Qt try its remaining factories, so other widgets keep their own
    // interfaces.
    return link != nullptr ? new CHyperLinkAccessible(link) : nullptr;
}

CHyperLink* CHyperLinkAccessible::Link() const {
    // The cast holds because the constructor accepts nothing but a CHyperLink.
    return static_cast<CHyperLink*>(widget());
}

QString CHyperLinkAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
    case QAccessible::Name:
        return Link()->accessibleName().isEmpty() ? Link()->text() : Link()->accessibleName();
    case QAccessible::Value:
    case QAccessible::Description:
        return Link()->GetLinkUrl();
    default:
        return QAccessibleWidget::text(kind);
    }
}

QAccessible::State CHyperLinkAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    state.traversed = Link()->IsVisited();
    return state;
}

QStringList CHyperLinkAccessible::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void CHyperLinkAccessible::doAction(const QString& actionName) {
    // A press on a disabled link falls through to the base class and does not open the address.
    if (actionName == pressAction() && Link()->isEnabled()) {
        Link()->OnLinkClicked();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
