/*
 * Runs FetchPage against HTTP and TLS servers started inside the test and checks both its result
 * code and the text left in the page argument. A typical test registers its routes, starts the
 * server, fetches, then compares. The cases cover status codes, redirects, zero bytes, the size
 * bound, broken or stalled answers, cancelling and moves between http and https. Handlers share
 * counters and captured values with the test body, which reads them once the fetch has returned.
 */
#include "update/FetchPage.h"
#include "tests/update/TestHttpServer.h"
#include "tests/update/TestTlsServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace {

// Put into the page before a fetch, so that a failure which leaves the caller's old text in place
// shows up as a mismatch.
const std::string kStale = "text left from before";

// A body of count bytes that shows where each byte came from.
std::string Pattern(std::size_t count, char first = 'a') {
    std::string text(count, ' ');
    for (std::size_t i = 0; i < count; ++i) {
        // The letters repeat every 26 bytes, so a lost or swapped stretch shows unless it is a
        // multiple of 26 long. Starting at 'k' the values run past 'z' up to 132, yet none is
        // zero, which matters to the zero-byte cases.
        text[i] = static_cast<char>(first + i % 26);
    }
    return text;
}

struct AnswerCase {
    const char* name;
    int status;
    std::string body;
    // A Location header to send; empty for none.
    std::string location;
    // 0: the body in one piece with its length; otherwise chunked, in pieces of this size.
    std::size_t pieceSize;
    // In the table this is 0 where the answer counts as a page, even an empty one, and 1 where the
    // server answered but gave no page.
    int expectedResult;
    std::string expectedPage;
};

class FetchPageAnswers : public testing::TestWithParam<AnswerCase> {};

TEST_P(FetchPageAnswers, GiveTheirResultAndPage) {
    const AnswerCase& c = GetParam();
    TestHttpServer server;
    server.Routes().Get(
        "/page", [&c, &server](const httplib::Request&, httplib::Response& response) {
            response.status = c.status;
            if (!c.location.empty()) {
                // The word "self" makes the page redirect to itself, which gives the endless loop;
                // other values are paths on this same server. The address is built while
                // answering, after the server has started.
                response.set_header("Location", c.location == "self" ? server.Url("/page")
                                                                     : server.Url(c.location));
            }
            if (c.pieceSize == 0) {
                response.set_content(c.body, "text/plain");
                return;
            }
            response.set_chunked_content_provider(
                "text/plain", [&c](std::size_t offset, httplib::DataSink& sink) {
                    // The last piece is cut to what remains: 3000 bytes in pieces of 7 make 428
                    // full pieces and one of 4.
                    const std::size_t count = std::min(c.pieceSize, c.body.size() - offset);
                    sink.write(c.body.data() + offset, count);
                    if (offset + count == c.body.size()) {
                        // A chunked body has no length up front, so the provider has to say when
                        // it is complete; otherwise it would be called again.
                        sink.done();
                    }
                    return true;
                });
        });
    server.Routes().Get("/target", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("2.3\r\nmoved here", "text/plain");
    });
    server.Start();

    std::string page = kStale;
    EXPECT_EQ(c.expectedResult, FetchPage(server.Url("/page").c_str(), page));
    EXPECT_EQ(c.expectedPage, page);
}

// Laid out against 1,024-byte reads: the first holds 100 letters, a zero byte and 923 capitals,
// the second 1,024 bytes without a zero, and the third starts with a zero byte before 50 more.
// What should survive is 100 + 1,024 bytes.
const std::string kZeroInFirstChunk = Pattern(100) + std::string(1, '\0') + Pattern(923, 'A') +
                                      Pattern(1024, 'k') + std::string(1, '\0') + Pattern(50);

// An error status yields an empty page even when its body looks like a version, as "2.9 internal
// error" does. The kept bound is 65,536 bytes: a body of exactly that size arrives whole, while
// the one of 307,204 bytes is cut there and still counts as success.
INSTANTIATE_TEST_SUITE_P(
    Table, FetchPageAnswers,
    testing::Values(AnswerCase{"VersionPage", 200, "2.3\r\n", "", 0, 0, "2.3\r\n"},
                    AnswerCase{"EmptyOk", 200, "", "", 0, 0, ""},
                    AnswerCase{"NoContent", 204, "", "", 0, 0, ""},
                    AnswerCase{"OtherSuccessCodeKeepsItsBody", 203, "2.5", "", 0, 0, "2.5"},
                    AnswerCase{"NotFoundWithErrorPage", 404, "<html>Not Found</html>", "", 0, 1,
                               ""},
                    AnswerCase{"ServerErrorWithErrorPage", 500, "2.9 internal error", "", 0, 1, ""},
                    AnswerCase{"MovedPermanentlyIsFollowed", 301, "moved", "/target", 0, 0,
                               "2.3\r\nmoved here"},
                    AnswerCase{"FoundIsFollowed", 302, "", "/target", 0, 0, "2.3\r\nmoved here"},
                    AnswerCase{"RedirectWithoutLocation", 302, "2.3", "", 0, 1, ""},
                    AnswerCase{"RedirectLoop", 302, "", "self", 0, 1, ""},
                    AnswerCase{"SeveralReadsArriveWholeAndInOrder", 200, Pattern(5000), "", 0, 0,
                               Pattern(5000)},
                    AnswerCase{"NetworkPiecesDoNotMatterOnlyReads", 200, Pattern(3000), "", 7, 0,
                               Pattern(3000)},
                    // The zero byte drops the rest of its own 1,024-byte read, whatever sizes the
                    // body came in; the next read survives, up to its own zero byte.
                    AnswerCase{"ZeroByteDropsRestOfItsRead", 200, kZeroInFirstChunk, "", 0, 0,
                               Pattern(100) + Pattern(1024, 'k')},
                    AnswerCase{"ZeroByteAcrossOddPieces", 200, kZeroInFirstChunk, "", 333, 0,
                               Pattern(100) + Pattern(1024, 'k')},
                    AnswerCase{"ZeroByteFirst", 200, std::string(1, '\0') + "2.3", "", 0, 0, ""},
                    AnswerCase{"ZeroByteInLastShortRead", 200,
                               Pattern(1024) + "2.3" + std::string(1, '\0') + "tail", "", 0, 0,
                               Pattern(1024) + "2.3"},
                    AnswerCase{"BodyExactlyAtTheKeptBound", 200, Pattern(64 * 1024), "", 0, 0,
                               Pattern(64 * 1024)},
                    AnswerCase{"OnlyTheStartOfALongBodyIsKept", 200, "2.4\n" + Pattern(300 * 1024),
                               "", 0, 0, ("2.4\n" + Pattern(300 * 1024)).substr(0, 64 * 1024)}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

struct UnopenableCase {
    const char* name;
    std::string address;
};

class FetchPageCannotOpen : public testing::TestWithParam<UnopenableCase> {};

// Addresses with a scheme other than http or https end the same way as a port where nothing
// listens, and the page is emptied as well.
TEST_P(FetchPageCannotOpen, GivesConnectionFailure) {
    std::string page = kStale;
    EXPECT_EQ(kFetchConnectionFailed, FetchPage(GetParam().address.c_str(), page));
    EXPECT_EQ("", page);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FetchPageCannotOpen,
    testing::Values(UnopenableCase{"NothingListens", ClosedPortUrl()},
                    UnopenableCase{"NotAnAddress", "not an address"}, UnopenableCase{"Empty", ""},
                    UnopenableCase{"LocalFileIsNotFetched", "file:///etc/hostname"},
                    UnopenableCase{"OtherProtocol", "ftp://127.0.0.1:9/"}),
    [](const testing::TestParamInfo<UnopenableCase>& info) {
        return std::string(info.param.name);
    });

TEST(FetchPage, NullAddressIsAConnectionFailure) {
    std::string page = kStale;
    EXPECT_EQ(kFetchConnectionFailed, FetchPage(nullptr, page));
    EXPECT_EQ("", page);
}

TEST(FetchPage, SendsOneGetOfTheAddressAsItStands) {
    TestHttpServer server;
    std::string method;
    std::string target;
    int requests = 0;
    server.Routes().Get("/check", [&](const httplib::Request& request, httplib::Response& reply) {
        ++requests;
        method = request.method;
        target = request.target;
        reply.set_content("2.3", "text/plain");
    });
    server.Start();
    // The query holds characters that a shell would expand or that an encoder might rewrite; the
    // target the server receives must match it byte for byte.
    const std::string query = "/check?ver=2.224&x=$(id);y='1'";
    std::string page;
    ASSERT_EQ(kFetchPageRead, FetchPage(server.Url(query).c_str(), page));
    EXPECT_EQ("2.3", page);
    // A second request would mean that the fetch probes or retries, which the server would count
    // as another check.
    EXPECT_EQ(1, requests);
    EXPECT_EQ("GET", method);
    EXPECT_EQ(query, target);
}

// A body that breaks off is no page, not a shorter one.
TEST(FetchPage, BodyCutShortIsAConnectionFailure) {
    TestHttpServer server;
    server.Routes().Get("/page", [](const httplib::Request&, httplib::Response& response) {
        // The answer announces 4,096 bytes, sends 4, then returns false to break the connection
        // off, so the client can tell that the body is incomplete.
        response.set_content_provider(4096, "text/plain",
                                      [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (offset > 0) {
                                              return false;
                                          }
                                          sink.write("2.3\n", 4);
                                          return true;
                                      });
    });
    server.Start();
    std::string page = kStale;
    EXPECT_EQ(kFetchConnectionFailed, FetchPage(server.Url("/page").c_str(), page));
    EXPECT_EQ("", page);
}

TEST(FetchPage, ServerStallingMidBodyTimesOut) {
    TestHttpServer server;
    server.Routes().Get("/page", [&server](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(
            4096, "text/plain",
            [&server](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset > 0) {
                    server.WaitForRelease();
                    return false;
                }
                // These 1,504 bytes are more than one 1,024-byte read, so text already received
                // must also be discarded when the rest never comes.
                const std::string start = "2.3\n" + Pattern(1500);
                sink.write(start.data(), start.size());
                return true;
            });
    });
    server.Start();
    FetchOptions options;
    // Short enough to keep the test quick; the handler stays blocked in the meantime, so only the
    // time-out can end the fetch.
    options.stallTimeoutMs = 300;
    std::string page = kStale;
    EXPECT_EQ(kFetchConnectionFailed, FetchPage(server.Url("/page").c_str(), page, options));
    EXPECT_EQ("", page);
}

// Here not even the start of an answer arrives, so the time-out has to cover the wait for the
// response as well as gaps within a body.
TEST(FetchPage, ServerThatNeverAnswersTimesOut) {
    TestHttpServer server;
    server.HoldThenAnswer("/page", "2.3");
    server.Start();
    FetchOptions options;
    options.stallTimeoutMs = 300;
    std::string page = kStale;
    EXPECT_EQ(kFetchConnectionFailed, FetchPage(server.Url("/page").c_str(), page, options));
    EXPECT_EQ("", page);
}

TEST(FetchPage, CancellingEndsAFetchTheServerHoldsOpen) {
    TestHttpServer server;
    server.HoldThenAnswer("/page", "2.3");
    server.Start();
    std::atomic<bool> cancel = false;
    std::thread canceller([&] {
        // Waiting until the server holds the request makes the cancel hit a fetch under way, not
        // one that has yet to connect.
        server.WaitForHeldRequests(1);
        cancel = true;
    });
    FetchOptions options;
    options.cancelled = [&cancel] { return cancel.load(); };
    std::string page = kStale;
    // Without the cancel the default time-outs would hold this for many seconds.
    EXPECT_EQ(kFetchConnectionFailed, FetchPage(server.Url("/page").c_str(), page, options));
    EXPECT_EQ("", page);
    // The thread uses the server and the flag by reference, so it must end before they are
    // destroyed.
    canceller.join();
}

TEST(FetchPage, CancelAskedButNeverGivenLeavesTheFetchAlone) {
    TestHttpServer server;
    server.Routes().Get("/page", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("2.3", "text/plain");
    });
    server.Start();
    FetchOptions options;
    std::atomic<int> asked = 0;
    options.cancelled = [&asked] {
        ++asked;
        return false;
    };
    std::string page;
    EXPECT_EQ(kFetchPageRead, FetchPage(server.Url("/page").c_str(), page, options));
    EXPECT_EQ("2.3", page);
    // Shows that the callback really was consulted; without this check the test would also pass if
    // the option were ignored.
    EXPECT_GT(asked.load(), 0);
}

// Redirects between the two protocols: a check asked for over https must never be answered over
// plain http, while an http address may move to https.
struct RedirectCase {
    const char* name;
    bool fromHttps;
    bool toHttps;
    bool upperCaseScheme; // the scheme of the first address written in capitals
    int expectedResult;
};

void PrintTo(const RedirectCase& c, std::ostream* out) {
    *out << c.name;
}

class FetchPageRedirects : public testing::TestWithParam<RedirectCase> {};

// One pair of servers, plain and TLS, answers with the page and another pair of addresses
// redirects to it; the row picks where the fetch starts and where the redirect points. A refused
// move must give kFetchNoPage, since a server did answer, and leave the page empty.
TEST_P(FetchPageRedirects, LeadOnlyWhereTheyMay) {
    const RedirectCase& c = GetParam();
    // Atomic because the handler runs on the server's side while the test body waits in FetchPage.
    std::atomic<int> plainPages{0};
    TestHttpServer plain;
    plain.Routes().Get("/page", [&plainPages](const httplib::Request&, httplib::Response& r) {
        ++plainPages;
        r.set_content("2.5", "text/plain");
    });
    TestTlsServer::Behaviour page;
    page.body = "2.5";
    TestTlsServer securePage(page);
    plain.Routes().Get("/moved", [&](const httplib::Request&, httplib::Response& response) {
        response.status = 302;
        response.set_header("Location", c.toHttps ? securePage.Url("/page") : plain.Url("/page"));
    });
    plain.Start();
    TestTlsServer::Behaviour moved;
    moved.redirectTo = c.toHttps ? securePage.Url("/page") : plain.Url("/page");
    TestTlsServer secureMoved(moved);

    std::string address = c.fromHttps ? secureMoved.Url("/moved") : plain.Url("/moved");
    if (c.upperCaseScheme) {
        const std::size_t colon = address.find(':');
        std::transform(address.begin(), address.begin() + static_cast<std::ptrdiff_t>(colon),
                       address.begin(), [](unsigned char ch) { return std::toupper(ch); });
    }
    FetchOptions options;
    // Trust goes to the TLS server that the row contacts: the redirecting one if the fetch starts
    // over https, otherwise the target.
    options.caFile = c.fromHttps ? secureMoved.caFile() : securePage.caFile();
    // Both servers' certificates must be trusted for the https to https row.
    if (c.fromHttps && c.toHttps) {
        options.caFile = securePage.caFile() + ".both";
        std::ifstream first(secureMoved.caFile()), second(securePage.caFile());
        // The joined file is complete only once this stream closes at the end of the block, which
        // happens before FetchPage reads it.
        std::ofstream both(options.caFile);
        both << first.rdbuf() << second.rdbuf();
    }
    std::string fetched = kStale;
    EXPECT_EQ(c.expectedResult, FetchPage(address.c_str(), fetched, options));
    EXPECT_EQ(c.expectedResult == kFetchPageRead ? "2.5" : "", fetched);
    if (!c.toHttps) {
        // The count proves that a refused redirect was never requested at all, rather than fetched
        // and then thrown away.
        EXPECT_EQ(c.expectedResult == kFetchPageRead ? 1 : 0, plainPages.load())
            << "a refused redirect asks nothing of the plain server";
    }
    // Same condition as where the joined file was made; in the other rows caFile names a server's
    // own certificate file, which must not be deleted here.
    if (c.fromHttps && c.toHttps) {
        std::remove(options.caFile.c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Protocols, FetchPageRedirects,
    testing::Values(RedirectCase{"HttpsToHttpRefused", true, false, false, kFetchNoPage},
                    RedirectCase{"CapitalHttpsToHttpRefused", true, false, true, kFetchNoPage},
                    RedirectCase{"HttpsToHttpsFollowed", true, true, false, kFetchPageRead},
                    RedirectCase{"HttpToHttpsFollowed", false, true, false, kFetchPageRead},
                    RedirectCase{"HttpToHttpFollowed", false, false, false, kFetchPageRead}),
    [](const testing::TestParamInfo<RedirectCase>& info) { return std::string(info.param.name); });

} // namespace
