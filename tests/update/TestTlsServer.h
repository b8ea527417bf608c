// A small https server on 127.0.0.1 for the update tests, with a certificate of its own that the
// tests trust through caFile(). It can hold each handshake back and drip its body, so a client
// spends its time inside the TLS library. Every connection is served on a thread of its own; the
// server stops and its threads end with the object.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class TestTlsServer {
public:
    struct Behaviour {
        // Each handshake waits a random time up to this before it begins.
        std::chrono::milliseconds mostHandshakeDelay{0};
        // The body's bytes come one at a time, this far apart; zero sends it whole.
        std::chrono::milliseconds dripInterval{0};
        std::string body = "9.999\r\n";
        // When not empty, every request is answered 302 with this Location instead.
        std::string redirectTo;
    };

    explicit TestTlsServer(Behaviour behaviour);
    ~TestTlsServer();
    TestTlsServer(const TestTlsServer&) = delete;
    TestTlsServer& operator=(const TestTlsServer&) = delete;

    std::string Url(std::string_view path) const;
    // The PEM file of the server's self-signed certificate.
    const std::string& caFile() const { return m_caFile; }

private:
    void Accept();
    void Serve(int client, unsigned seed);
    // Waits for the time given or the server's end; false when it ended.
    bool Pause(std::chrono::milliseconds time);

    Behaviour m_behaviour;
    std::string m_caFile;
    void* m_context = nullptr; // SSL_CTX*, kept out of the header
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    std::thread m_acceptor;
    std::vector<std::thread> m_connections;
};
