#include "app/BusWarmUp.h"

#ifdef QUORVEL_HAVE_QTDBUS
#include "services/SessionBusLookup.h"

#include <QDBusConnection>
#include <QString>
#include <QThread>
#endif

BusWarmUp::BusWarmUp() {
#ifdef QUORVEL_HAVE_QTDBUS
    // The toolkit takes the first thread that uses it for the main thread, and this constructor
    // runs before the application object exists: the main thread makes itself known first.
    static_cast<void>(QThread::currentThread());
    // The connection gets the name the toolkit gives its shared session connection, so the
    // toolkit's own first request finds it open. Asking for the shared connection itself would
    // read the application object while the main thread is still creating it. Should the name
    // ever differ, the toolkit just opens a second connection.
    const bool launcherMissing = SessionBusNeedsMissingLauncher(SystemSessionBusLookup());
    m_thread = std::thread([launcherMissing] {
        const QString name = QStringLiteral("qt_default_session_bus");
        if (launcherMissing) {
            // The library would fork a launcher that is not there; an empty address fails the
            // same way at once.
            static_cast<void>(QDBusConnection::connectToBus(QString(), name));
        } else {
            static_cast<void>(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name));
        }
    });
#endif
}

BusWarmUp::~BusWarmUp() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}
