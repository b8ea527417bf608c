#include "update/FetchPage.h"

#include <curl/curl.h>
#if defined(QUORVEL_OPENSSL_NO_ATEXIT)
#include <openssl/crypto.h>
#endif

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <memory>

namespace {

constexpr std::size_t kReadSize = 1024;
// Redirects are followed on their own, as the system's internet functions do; this many hops
// end a loop.
constexpr long kMaxRedirects = 10;
constexpr const char* kAgent = "Quorvel";

bool IsSuccessStatus(long code) {
    return code >= 200 && code <= 299;
}

// Turns the pieces libcurl hands over into the 1,024-byte reads the page is built from, so a zero
// byte drops the rest of its own read whatever the network's packet sizes were.
class BodyReader {
public:
    BodyReader(CURL* curl, std::size_t keptBytes)
        : m_curl(curl), m_keptBytes(std::max(kReadSize, keptBytes / kReadSize * kReadSize)) {}

    // Returns how much of data was taken; less than size ends the transfer.
    std::size_t Take(const char* data, std::size_t size) {
        if (!m_statusChecked) {
            long code = 0;
            curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &code);
            if (!IsSuccessStatus(code)) {
                m_refusedBody = true;
                return 0;
            }
            m_statusChecked = true;
        }
        std::size_t used = 0;
        while (used < size) {
            if (m_bodyBytes == m_keptBytes) {
                m_reachedBound = true;
                return used;
            }
            const std::size_t count = std::min(size - used, kReadSize - m_filled);
            std::memcpy(m_chunk.data() + m_filled, data + used, count);
            m_filled += count;
            used += count;
            if (m_filled == kReadSize) {
                CommitChunk();
            }
        }
        return size;
    }

    // The last, shorter read at the end of the body.
    std::string Finish() {
        CommitChunk();
        return std::move(m_page);
    }

    bool RefusedBody() const { return m_refusedBody; }
    bool ReachedBound() const { return m_reachedBound; }

private:
    void CommitChunk() {
        m_page.append(m_chunk.data(), strnlen(m_chunk.data(), m_filled));
        m_bodyBytes += m_filled;
        m_filled = 0;
    }

    CURL* m_curl;
    const std::size_t m_keptBytes;
    std::array<char, kReadSize> m_chunk{};
    std::size_t m_filled = 0;
    std::size_t m_bodyBytes = 0;
    std::string m_page;
    bool m_statusChecked = false;
    bool m_refusedBody = false;
    bool m_reachedBound = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* reader) {
    return static_cast<BodyReader*>(reader)->Take(data, size * count);
}

// Watches a transfer between the network's events: ends it when the caller cancels or when no
// byte of the body has come for the stall time.
class TransferWatch {
public:
    explicit TransferWatch(const FetchOptions& options)
        : m_options(options), m_lastProgress(std::chrono::steady_clock::now()) {}

    bool ShouldEnd(curl_off_t bodyBytes) {
        if (m_options.cancelled && m_options.cancelled()) {
            return true;
        }
        const auto now = std::chrono::steady_clock::now();
        if (bodyBytes != m_bodyBytes) {
            m_bodyBytes = bodyBytes;
            m_lastProgress = now;
            return false;
        }
        return now - m_lastProgress >= std::chrono::milliseconds(m_options.stallTimeoutMs);
    }

private:
    const FetchOptions& m_options;
    curl_off_t m_bodyBytes = 0;
    std::chrono::steady_clock::time_point m_lastProgress;
};

int WatchTransfer(void* watch, curl_off_t, curl_off_t bodyBytes, curl_off_t, curl_off_t) {
    return static_cast<TransferWatch*>(watch)->ShouldEnd(bodyBytes) ? 1 : 0;
}

struct EasyCleanup {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

} // namespace

namespace {

// libcrypto frees its tables in an exit handler of its own, whether or not curl_global_cleanup
// runs, and a worker still inside a TLS transfer when the program ends would then read freed
// memory. Set up first and without that handler, it leaves its memory to the system as the
// process ends.
bool PrepareTls() {
#if defined(QUORVEL_OPENSSL_NO_ATEXIT)
    return OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;
#else
    return true;
#endif
}

} // namespace

// libcurl's process-wide set-up, done once. It is never undone: a worker may still be inside a
// transfer when the program ends.
bool PrepareFetchPage() {
    static const bool initialised =
        PrepareTls() && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return initialised;
}

std::string_view RedirectProtocolsFrom(std::string_view address) {
    // Compared as libcurl compares schemes, without regard to case.
    constexpr std::string_view kSecure = "https://";
    const bool secure =
        address.size() >= kSecure.size() &&
        std::equal(kSecure.begin(), kSecure.end(), address.begin(), [](char a, char b) {
            return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
        });
    return secure ? "https" : "http,https";
}

int FetchPage(const char* address, std::string& page) {
    return FetchPage(address, page, FetchOptions{});
}

int FetchPage(const char* address, std::string& page, const FetchOptions& options) {
    page.clear();
    if (address == nullptr || !PrepareFetchPage()) {
        return kFetchConnectionFailed;
    }
    const std::unique_ptr<CURL, EasyCleanup> curl(curl_easy_init());
    if (!curl) {
        return kFetchConnectionFailed;
    }
    BodyReader reader(curl.get(), options.keptBodyBytes);
    TransferWatch watch(options);
    CURL* const handle = curl.get();
    // Signals cannot interrupt a worker thread's name look-up; time-outs still hold.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_URL, address);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A page asked for over https is believed only when it came over https all the way.
    const std::string redirectProtocols(RedirectProtocolsFrom(address));
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocols.c_str());
    if (!options.caFile.empty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, options.caFile.c_str());
    }
    curl_easy_setopt(handle, CURLOPT_USERAGENT, kAgent);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, options.totalTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reader);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, WatchTransfer);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &watch);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);

    const CURLcode result = curl_easy_perform(handle);
    if (reader.RefusedBody()) {
        return kFetchNoPage;
    }
    if (result == CURLE_WRITE_ERROR && reader.ReachedBound()) {
        page = reader.Finish();
        return kFetchPageRead;
    }
    if (result == CURLE_TOO_MANY_REDIRECTS) {
        return kFetchNoPage;
    }
    // A redirect to a protocol it may not lead to is an answer without a usable page, as a
    // redirect not followed is.
    long answered = 0;
    if (result == CURLE_UNSUPPORTED_PROTOCOL &&
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &answered) == CURLE_OK &&
        answered >= 300 && answered <= 399) {
        return kFetchNoPage;
    }
    if (result != CURLE_OK) {
        return kFetchConnectionFailed;
    }
    long code = 0;
    if (curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code) != CURLE_OK ||
        !IsSuccessStatus(code)) {
        return kFetchNoPage;
    }
    page = reader.Finish();
    return kFetchPageRead;
}
