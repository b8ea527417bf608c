#include "BusWarmUp.h"

#ifdef QUORVEL_HAVE_QTDBUS
#include <QDBusConnection>
#include <QString>
#endif

BusWarmUp::BusWarmUp() {
#ifdef QUORVEL_HAVE_QTDBUS
    // The connection gets the name the toolkit gives its shared session connection, so the
    // toolkit's own first request finds it open. Asking for the shared connection itself would
    // read the application object while the main thread is still creating it. Should the name
    // ever differ, the toolkit just opens a second connection.
    m_thread = std::thread([] {
        static_cast<void>(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                        QStringLiteral("qt_default_session_bus")));
    });
#endif
}

BusWarmUp::~BusWarmUp() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}
