#include "app/BusWarmUp.h"

#ifdef QUORVEL_HAVE_QTDBUS
#include <QDBusConnection>
#include <QString>
#include <QThread>
#endif

BusWarmUp::BusWarmUp() {
#ifdef QUORVEL_HAVE_QTDBUS
    // The toolkit takes the first thread that uses it for the main thread, and this constructor
    // runs before the application object exists: the main thread makes itself known first.
    static_cast<void>(QThread::currentThread());
    // Asking for the shared connection itself would read the application object while the main
    // thread is still creating it, so the connection is opened by the shared one's name.
    m_thread = std::thread([] {
        static_cast<void>(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                        QString::fromLatin1(kConnectionName)));
    });
#endif
}

BusWarmUp::~BusWarmUp() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}
