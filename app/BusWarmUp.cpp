#include "BusWarmUp.h"

#ifdef QUORVEL_HAVE_QTDBUS
#include <QDBusConnection>
#endif

BusWarmUp::BusWarmUp() {
#ifdef QUORVEL_HAVE_QTDBUS
    // The toolkit keeps the connection for the process, so asking once is enough.
    m_thread = std::thread([] { QDBusConnection::sessionBus(); });
#endif
}

BusWarmUp::~BusWarmUp() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}
