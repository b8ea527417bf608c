// What a screen reader learns of a CHyperLink: a link (not a plain text) named by its text,
// with the address as its value and description, visited once opened, and a press action that
// opens it as a click does.
#pragma once

#include <QAccessibleWidget>

class CHyperLink;
class QObject;
class QString;

class HyperLinkAccessible : public QAccessibleWidget {
public:
    explicit HyperLinkAccessible(CHyperLink* link);

    // For QAccessible::installFactory: the interface of a CHyperLink, none for anything else.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    CHyperLink* Link() const;
};
