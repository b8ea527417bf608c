/*
 * Describes a link widget to assistive technology by adding to what QAccessibleWidget reports.
 * Create is the factory entry, and the queries then read the live widget through Link, so nothing
 * is cached here.
 */
#include "controls/HyperLinkAccessible.h"

#include "controls/CHyperLink.h"

HyperLinkAccessible::HyperLinkAccessible(CHyperLink* link)
    : QAccessibleWidget(link, QAccessible::Link) {}

QAccessibleInterface* HyperLinkAccessible::Create(const QString& /*className*/, QObject* object) {
    // Asked for the most derived class first, so a link of a derived class is a link too.
    auto* link = qobject_cast<CHyperLink*>(object);
    return link != nullptr ? new HyperLinkAccessible(link) : nullptr;
}

CHyperLink* HyperLinkAccessible::Link() const {
    // The constructor takes only a CHyperLink, which is what makes the unchecked cast valid.
    return static_cast<CHyperLink*>(widget());
}

QString HyperLinkAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
    case QAccessible::Name:
        // An accessible name set on the widget takes precedence over the visible text.
        return Link()->accessibleName().isEmpty() ? Link()->text() : Link()->accessibleName();
    case QAccessible::Value:
    case QAccessible::Description:
        return Link()->GetLinkUrl();
    default:
        return QAccessibleWidget::text(kind);
    }
}

QAccessible::State HyperLinkAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    state.traversed = Link()->IsVisited();
    return state;
}

QStringList HyperLinkAccessible::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void HyperLinkAccessible::doAction(const QString& actionName) {
    // A press on a disabled link goes on to the base class and does not open the link, though
    // actionNames still lists the press.
    if (actionName == pressAction() && Link()->isEnabled()) {
        Link()->OnLinkClicked();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
