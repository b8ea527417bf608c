#include "tests/update/TestHttpServer.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace {

// Keeps a proxy set in the environment away from the test server's address. Done while the
// program starts, before any thread could be reading the environment.
bool BypassProxies() {
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    setenv("NO_PROXY", "127.0.0.1,localhost", 1);
    return true;
}

[[maybe_unused]] const bool kProxiesBypassed = BypassProxies();

} // namespace

TestHttpServer::TestHttpServer() = default;

TestHttpServer::~TestHttpServer() {
    Release();
    m_server.stop();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void TestHttpServer::Start() {
    m_port = m_server.bind_to_any_port("127.0.0.1");
    if (m_port <= 0) {
        throw std::runtime_error("the test server could not bind to 127.0.0.1");
    }
    // The socket already listens, so requests made before the loop runs wait in its backlog.
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    // stop() only ends a loop that has begun, so the server is not handed out before.
    while (!m_server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string TestHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

void TestHttpServer::HoldThenAnswer(const std::string& path, std::string body) {
    m_server.Get(path, [this, body](const httplib::Request&, httplib::Response& response) {
        {
            const std::lock_guard lock(m_mutex);
            ++m_heldRequests;
        }
        m_changed.notify_all();
        WaitForRelease();
        response.set_content(body, "text/plain");
    });
}

void TestHttpServer::WaitForRelease() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_released; });
}

void TestHttpServer::Release() {
    {
        const std::lock_guard lock(m_mutex);
        m_released = true;
    }
    m_changed.notify_all();
}

bool TestHttpServer::WaitForHeldRequests(int count) {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(20),
                              [this, count] { return m_heldRequests >= count; });
}

std::string ClosedPortUrl() {
    std::string url;
    {
        TestHttpServer server;
        server.Start();
        url = server.Url("/");
    }
    return url;
}
