/*
 * Builds the signal for a changed description by hand and sends it over a connection that is
 * already open. Without QUORVEL_ATSPI_NOTICE nothing is sent. The text is read from the widget
 * during the call, so the new description must be set beforehand.
 */
#include "controls/ScreenReaderNotice.h"

#include <QAccessible>
#include <QWidget>

#if defined(QUORVEL_ATSPI_NOTICE)
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#endif

namespace {

#if defined(QUORVEL_ATSPI_NOTICE)
// The bridge's own connection to the accessibility bus: events sent from it come from the
// program, as the screen reader expects.
QDBusConnection BridgeConnection() {
    // Looks up a connection by name and opens none; if the name is unknown, the result is not
    // connected and the caller gives up.
    return QDBusConnection(QStringLiteral("a11y"));
}

void SendDescriptionWithText(QWidget* widget) {
    const QDBusConnection bus = BridgeConnection();
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(widget);
    if (!bus.isConnected() || accessible == nullptr) {
        return;
    }
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") +
                         QString::number(QAccessible::uniqueId(accessible));
    QDBusMessage signal = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    QDBusArgument sender;
    sender.beginStructure();
    sender << bus.baseService() << QDBusObjectPath(QStringLiteral("/org/a11y/atspi/null"));
    sender.endStructure();
    // Argument order and types form the signal's signature, siiv(so); without the QDBusVariant
    // wrapper the text would travel as a plain string and change it.
    signal << QStringLiteral("accessible-description") << 0 << 0
           << QVariant::fromValue(QDBusVariant(widget->accessibleDescription()))
           << QVariant::fromValue(sender);
    bus.send(signal);
}
#endif

} // namespace

namespace ScreenReaderNotice {

void SendDescriptionText(QWidget* widget) {
#if defined(QUORVEL_ATSPI_NOTICE)
    if (QAccessible::isActive()) {
        SendDescriptionWithText(widget);
    }
#else
    static_cast<void>(widget);
#endif
}

} // namespace ScreenReaderNotice
