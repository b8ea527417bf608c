// A real HTTP server on 127.0.0.1 for the update tests, on a port the system picks. Routes are
// added before Start; the server stops and its threads end with the object.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

class TestHttpServer {
public:
    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    httplib::Server& Routes() { return m_server; }
    void Start();
    std::string Url(std::string_view path) const;

    // A route that counts its request, then holds the answer back until Release (or the end of
    // the server) and answers body with status 200.
    void HoldThenAnswer(const std::string& path, std::string body);
    // Blocks the calling handler thread until Release or the server's end.
    void WaitForRelease();
    void Release();
    // Waits, up to a generous limit, until count requests have come to held routes.
    bool WaitForHeldRequests(int count);

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_released = false;
    int m_heldRequests = 0;
};

// An address on 127.0.0.1 where nothing listens.
std::string ClosedPortUrl();
