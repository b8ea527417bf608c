/*
 * Runs a one-answer HTTPS server on a loopback port, with OpenSSL over plain sockets. The
 * constructor makes a fresh certificate, starts listening and then starts the thread that accepts
 * clients. Each accepted socket gets its own thread, which shakes hands, reads one request and
 * sends a redirect or a body, as slowly as the behaviour asks. The stop flag, its mutex and its
 * condition variable cut delays short, so the destructor can join the threads before it frees what
 * they use.
 */
#include "tests/update/TestTlsServer.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

SSL_CTX* Context(void* context) {
    return static_cast<SSL_CTX*>(context);
}

// Subject and issuer are the same certificate here, since it signs itself. X509_add_ext stores a
// copy, so the extension is freed at once; -1 appends it.
void AddExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* const extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// A key and a self-signed certificate for 127.0.0.1, valid for a day, put into the context; the
// certificate is also written to caFile for the client.
void MakeIdentity(SSL_CTX* context, const std::string& caFile) {
    EVP_PKEY* const key = EVP_EC_gen("P-256");
    X509* const certificate = X509_new();
    // The version field counts from zero: 2 means X.509 v3, which the extensions below need.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Validity begins an hour back, so a clock slightly behind still accepts the certificate.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* const name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    AddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1");
    // Signing comes last because the signature covers every field set above; a later change would
    // invalidate it.
    X509_sign(certificate, key, EVP_sha256());
    std::FILE* const file = std::fopen(caFile.c_str(), "w");
    const bool written = file != nullptr && PEM_write_X509(file, certificate) == 1;
    if (file != nullptr) {
        std::fclose(file);
    }
    // The context takes references of its own, so both objects can be freed below whatever the
    // result.
    const bool used = SSL_CTX_use_certificate(context, certificate) == 1 &&
                      SSL_CTX_use_PrivateKey(context, key) == 1;
    X509_free(certificate);
    EVP_PKEY_free(key);
    if (!written || !used) {
        throw std::runtime_error("the test server's certificate could not be made");
    }
}

// Repeats SSL_write until everything is sent, and gives false as soon as the connection fails.
// Empty data counts as sent without a write.
bool SendAll(SSL* tls, std::string_view data) {
    while (!data.empty()) {
        const int sent = SSL_write(tls, data.data(), static_cast<int>(data.size()));
        if (sent <= 0) {
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

} // namespace

TestTlsServer::TestTlsServer(Behaviour behaviour) : m_behaviour(std::move(behaviour)) {
    // A client that leaves mid-body must fail the server's write, not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    char caFile[] = "/tmp/quorvel-tls-XXXXXX";
    // mkstemp creates the file and fills in its unique name; the descriptor is closed because
    // MakeIdentity opens the file again by name.
    const int fd = mkstemp(caFile);
    if (fd < 0) {
        throw std::runtime_error("no file for the test server's certificate");
    }
    close(fd);
    m_caFile = caFile;
    m_context = SSL_CTX_new(TLS_server_method());
    MakeIdentity(Context(m_context), m_caFile);

    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    // The zeroed address asks for port 0, so the system picks a free one; getsockname then reads
    // the choice back for Url.
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(m_listener, 128) != 0 ||
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("the test server could not listen on 127.0.0.1");
    }
    m_port = ntohs(address.sin_port);
    // Started last, because Accept uses the listener and hands out connections that need the
    // finished context.
    m_acceptor = std::thread([this] { Accept(); });
}

TestTlsServer::~TestTlsServer() {
    {
        // The flag is set under the mutex so that a Pause between its check and its sleep cannot
        // miss the wake-up.
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_stopped.notify_all();
    // The acceptor must end first: after that m_connections no longer grows and can be walked
    // without the lock.
    m_acceptor.join();
    for (std::thread& connection : m_connections) {
        connection.join();
    }
    close(m_listener);
    SSL_CTX_free(Context(m_context));
    std::remove(m_caFile.c_str());
}

std::string TestTlsServer::Url(std::string_view path) const {
    return "https://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

bool TestTlsServer::Pause(std::chrono::milliseconds time) {
    std::unique_lock lock(m_mutex);
    // wait_for gives the flag's value, hence the negation: true means the whole time passed. The
    // mutex is free while waiting, so connections can pause side by side.
    return !m_stopped.wait_for(lock, time, [this] { return m_stopping.load(); });
}

void TestTlsServer::Accept() {
    std::random_device entropy;
    while (!m_stopping) {
        pollfd wanted{m_listener, POLLIN, 0};
        // The 50 ms limit brings the loop back to the stop flag even when no client comes.
        if (poll(&wanted, 1, 50) <= 0) {
            continue;
        }
        const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) {
            const std::lock_guard lock(m_mutex);
            // The seed is drawn here, on the accepting thread, so the connection threads do not
            // share the random device.
            m_connections.emplace_back([this, client, seed = entropy()] { Serve(client, seed); });
        }
    }
}

void TestTlsServer::Serve(int client, unsigned seed) {
    std::mt19937 random(seed);
    const auto most = m_behaviour.mostHandshakeDelay.count();
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(Context(m_context)), SSL_free);
    // A client that left makes writes fail, never a signal.
    const timeval patience{2, 0};
    // A client that goes quiet fails the pending read after two seconds, so it cannot hold up the
    // destructor's join for good.
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
    // With a longest delay of 20 the remainder is taken by 21, giving 0 to 20 ms. A server that
    // stops during the pause skips the handshake.
    if (tls && (most == 0 || Pause(std::chrono::milliseconds(random() % (most + 1)))) &&
        SSL_set_fd(tls.get(), client) == 1 && SSL_accept(tls.get()) == 1) {
        std::string request;
        char buffer[1024];
        // Reads up to the blank line that ends the headers. The request is not examined, so every
        // path gets the same answer.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const int got = SSL_read(tls.get(), buffer, sizeof(buffer));
            if (got <= 0) {
                break;
            }
            request.append(buffer, static_cast<std::size_t>(got));
        }
        const Behaviour& b = m_behaviour;
        if (!b.redirectTo.empty()) {
            SendAll(tls.get(), "HTTP/1.1 302 Found\r\nLocation: " + b.redirectTo +
                                   "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        } else if (SendAll(tls.get(), "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"
                                      "Content-Length: " +
                                          std::to_string(b.body.size()) +
                                          "\r\nConnection: close\r\n\r\n")) {
            if (b.dripInterval.count() == 0) {
                SendAll(tls.get(), b.body);
            }
            // One byte follows each pause: the default 7-byte body at 100 ms takes about 700 ms.
            // The full length was already announced, so the client keeps waiting for the rest.
            for (std::size_t i = 0; b.dripInterval.count() > 0 && i < b.body.size(); ++i) {
                if (!Pause(b.dripInterval) || !SendAll(tls.get(), b.body.substr(i, 1))) {
                    break;
                }
            }
        }
        SSL_shutdown(tls.get());
    }
    close(client);
}
