// One blocking HTTP GET of a page, for the update check's worker thread.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

inline constexpr int kFetchPageRead = 0;
inline constexpr int kFetchNoPage = 1;
inline constexpr int kFetchConnectionFailed = -1;

// The bounds of one fetch. The defaults are what the program uses; tests shorten them.
struct FetchOptions {
    // Giving up on a server that does not accept the connection.
    long connectTimeoutMs = 10'000;
    // Giving up on a server that sends nothing of the body for this long, whether it is still to
    // answer or stalls in the middle of the body. Checked about once a second.
    long stallTimeoutMs = 15'000;
    // The longest a whole fetch may take, against a server that trickles bytes.
    long totalTimeoutSeconds = 60;
    // Only the start of a page matters to its reader; the transfer ends once this much of the
    // body has come, and what came is the page. A whole number of 1,024-byte reads.
    std::size_t keptBodyBytes = 64 * 1024;
    // Asked while the fetch waits on the network, about once a second at least; true ends it as
    // a connection failure. It is called on the fetching thread.
    std::function<bool()> cancelled;
    // The certificates of the authorities an https server's certificate is checked against, in
    // one PEM file; empty for the system's own.
    std::string caFile;
};

// Sets up libcurl for the whole process, once; false when it could not. FetchPage does it when
// it has not been done, but a worker must not be the one: the set-up starts OpenSSL, whose
// clean-up at the program's end would pull its locks from under a worker still starting it.
bool PrepareFetchPage();

// The protocols a redirect from address may lead to: only https from an https address, so that
// a secure check is never answered over plain http; http or https from an http one.
std::string_view RedirectProtocolsFrom(std::string_view address);

// Fetches the page at address (an absolute http:// or https:// address, passed on unchanged),
// with the proxy from the environment and redirects followed. Returns kFetchPageRead (0) for a
// 2xx answer whose body was read into page, kFetchNoPage (1) for an answer without a usable page
// (any other status; its body is not read), kFetchConnectionFailed (-1) when the address could
// not be opened or the body could not be read (refused, no such host, time-out, cancelled).
// page is emptied first and filled only for 0. The body is read in chunks of 1,024 bytes, each
// appended up to its first zero byte, so a zero byte drops the rest of its chunk only.
int FetchPage(const char* address, std::string& page);
int FetchPage(const char* address, std::string& page, const FetchOptions& options);
