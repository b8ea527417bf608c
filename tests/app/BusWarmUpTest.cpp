// The bus warm-up pays only while the toolkit's own first request for the session bus finds the
// connection it opened; should the toolkit ever name its shared connection differently, it
// would open a second one on the main thread and the warm-up would be wasted work. The warm-up
// runs before the application object exists, as at start-up, so this program has a main of its
// own, which also sets up the bus each test needs:
//   --private-session-bus   runs the tests again under a session bus of their own
//   --no-session-bus        runs them where the bus library finds no bus and starts none
#include "app/BusWarmUp.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <unistd.h>

namespace {

bool HasSessionBus() {
    return qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
}

TEST(BusWarmUp, TheToolkitSharesTheConnectionOpenedEarly) {
    if (!HasSessionBus()) {
        GTEST_SKIP() << "needs a session bus (dbus-run-session)";
    }
    const QDBusConnection shared = QDBusConnection::sessionBus();
    ASSERT_TRUE(shared.isConnected()) << shared.lastError().message().toStdString();
    EXPECT_EQ(shared.name().toStdString(), BusWarmUp::kConnectionName);
    // The bus knows every connection of this process by its unique name: a second one would
    // mean the toolkit connected again on its own.
    const QDBusConnectionInterface* bus = shared.interface();
    int connections = 0;
    for (const QString& name : bus->registeredServiceNames().value()) {
        if (name.startsWith(QLatin1Char(':')) &&
            bus->servicePid(name).value() == static_cast<uint>(getpid())) {
            ++connections;
        }
    }
    EXPECT_EQ(connections, 1);
}

TEST(BusWarmUp, TheToolkitTakesTheEarlyFailureWhereNoBusRuns) {
    if (HasSessionBus()) {
        GTEST_SKIP() << "needs no session bus";
    }
    // Had the toolkit not found the failed connection by its name, it would try again itself.
    const QDBusConnection shared = QDBusConnection::sessionBus();
    EXPECT_EQ(shared.name().toStdString(), BusWarmUp::kConnectionName);
    EXPECT_FALSE(shared.isConnected());
}

} // namespace

// Removes the option from the arguments; whether it was there.
bool TakeOption(int& argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0) {
            std::copy(argv + i + 1, argv + argc + 1, argv + i);
            --argc;
            return true;
        }
    }
    return false;
}

int main(int argc, char** argv) {
    if (TakeOption(argc, argv, "--private-session-bus")) {
        std::vector<char*> command{const_cast<char*>("dbus-run-session"), const_cast<char*>("--")};
        command.insert(command.end(), argv, argv + argc + 1);
        execvp(command[0], command.data());
        std::perror("dbus-run-session");
        return 1;
    }
    if (TakeOption(argc, argv, "--no-session-bus")) {
        // No address, no socket in the runtime folder, and no display for a launcher to use.
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        unsetenv("DISPLAY");
        setenv("XDG_RUNTIME_DIR", "/nonexistent", 1);
    }
    const BusWarmUp bus;
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
