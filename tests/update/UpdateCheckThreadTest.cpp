// The worker and the channel it shares with the dialog, with real threads and a real server;
// the dialog's side is played by the test thread.
#include "update/UpdateCheckThread.h"
#include "tests/update/TestHttpServer.h"
#include "update/UpdateCheckChannel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Stands in for the dialog's queued call: records that the worker said a decision waits.
class Notifications {
public:
    // The callable keeps a pointer to this object, so the object must outlive any worker that may
    // still call it. The tests therefore declare it before the channel.
    std::function<void()> Notify() {
        return [this] {
            {
                const std::lock_guard lock(m_mutex);
                ++m_count;
            }
            m_changed.notify_all();
        };
    }
    // Returns at once if the call has already come, so a worker faster than the test is not
    // missed; gives false after 20 seconds.
    bool WaitForOne() {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, 20s, [this] { return m_count > 0; });
    }
    int Count() {
        const std::lock_guard lock(m_mutex);
        return m_count;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_count = 0;
};

// True once the worker has let go of its share of the channel, that is, has ended.
bool WaitUntilWorkerEnded(const std::weak_ptr<UpdateCheckChannel>& channel) {
    // The caller must drop its own shared pointer first; otherwise the channel cannot expire and
    // this gives false after 20 seconds.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!channel.expired()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Every request claims version 2.224, so a served 2.3 is newer while 2.224 and 2.2 are not. The
// fetch options keep their defaults.
UpdateCheckRequest RequestFor(std::string address) {
    return UpdateCheckRequest{std::move(address), 2.224, {}};
}

// What the server answers and the state the worker must make of it; the name becomes the test's
// suffix.
struct WorkerCase {
    const char* name;
    int status;
    std::string body;
    UpdateState expected;
};

class UpdateCheckWorker : public testing::TestWithParam<WorkerCase> {};

TEST_P(UpdateCheckWorker, HandsItsDecisionOverOnce) {
    const WorkerCase& c = GetParam();
    TestHttpServer server;
    // The handler refers to the case without copying it, which holds because the parameter
    // outlives the server in this test.
    server.Routes().Get("/version.txt", [&c](const httplib::Request&, httplib::Response& response) {
        response.status = c.status;
        response.set_content(c.body, "text/plain");
    });
    server.Start();
    Notifications notified;
    auto channel = std::make_shared<UpdateCheckChannel>(notified.Notify());
    StartUpdateCheck(RequestFor(server.Url("/version.txt")), channel);

    ASSERT_TRUE(notified.WaitForOne());
    const std::optional<UpdateDecision> decision = channel->Take();
    ASSERT_TRUE(decision.has_value());
    EXPECT_EQ(c.expected, decision->state);
    EXPECT_FALSE(channel->Take().has_value()) << "a decision is handed over once";
    // The weak pointer has to be taken before the reset, as it is the only view of the channel
    // left to the test afterwards.
    const std::weak_ptr<UpdateCheckChannel> watched = channel;
    channel.reset();
    EXPECT_TRUE(WaitUntilWorkerEnded(watched));
    // Counted only after the worker has ended, when no second notification can still come.
    EXPECT_EQ(1, notified.Count());
}

// The 404 case serves a newer number on purpose: the answer must still be UpToDate, so the page of
// a failed request does not count. Markup with status 200 closes silently instead.
INSTANTIATE_TEST_SUITE_P(
    Table, UpdateCheckWorker,
    testing::Values(WorkerCase{"NewerVersion", 200, "2.3\r\n", UpdateState::NewVersion},
                    WorkerCase{"SameVersion", 200, "2.224", UpdateState::UpToDate},
                    WorkerCase{"NotFound", 404, "2.3", UpdateState::UpToDate},
                    WorkerCase{"HtmlPage", 200, "<html>2.3</html>", UpdateState::CloseSilently}),
    [](const testing::TestParamInfo<WorkerCase>& info) { return std::string(info.param.name); });

// A failed connection also travels through the channel as a decision with its notification, so the
// dialog is not left waiting.
TEST(UpdateCheckWorker, UnreachableServerIsAConnectionFailure) {
    Notifications notified;
    auto channel = std::make_shared<UpdateCheckChannel>(notified.Notify());
    StartUpdateCheck(RequestFor(ClosedPortUrl()), channel);
    ASSERT_TRUE(notified.WaitForOne());
    const std::optional<UpdateDecision> decision = channel->Take();
    ASSERT_TRUE(decision.has_value());
    EXPECT_EQ(UpdateState::ConnectionFailed, decision->state);
    const std::weak_ptr<UpdateCheckChannel> watched = channel;
    channel.reset();
    EXPECT_TRUE(WaitUntilWorkerEnded(watched));
}

TEST(UpdateCheckWorker, AnswerArrivingAfterCloseIsDropped) {
    TestHttpServer server;
    server.HoldThenAnswer("/version.txt", "2.3");
    server.Start();
    Notifications notified;
    auto channel = std::make_shared<UpdateCheckChannel>(notified.Notify());
    StartUpdateCheck(RequestFor(server.Url("/version.txt")), channel);
    // Makes sure the fetch is under way. Without this wait, Close could come before the request,
    // and no late answer would be tested.
    ASSERT_TRUE(server.WaitForHeldRequests(1));

    channel->Close();
    server.Release();
    const std::weak_ptr<UpdateCheckChannel> watched = channel;
    // Taken while the test still holds the channel; the notification count is read later, once the
    // worker can no longer add to it.
    EXPECT_FALSE(channel->Take().has_value());
    channel.reset();
    ASSERT_TRUE(WaitUntilWorkerEnded(watched));
    EXPECT_EQ(0, notified.Count());
}

// The server never answers and the fetch's own time-outs are far off: only the close can end
// the worker this soon.
TEST(UpdateCheckWorker, CloseEndsAFetchTheServerHoldsOpen) {
    TestHttpServer server;
    server.HoldThenAnswer("/version.txt", "2.3");
    server.Start();
    Notifications notified;
    auto channel = std::make_shared<UpdateCheckChannel>(notified.Notify());
    UpdateCheckRequest request = RequestFor(server.Url("/version.txt"));
    // Both limits are ten minutes, far beyond the 20 seconds WaitUntilWorkerEnded allows, so a
    // time-out cannot make this test pass.
    request.fetchOptions.stallTimeoutMs = 600'000;
    request.fetchOptions.totalTimeoutSeconds = 600;
    StartUpdateCheck(std::move(request), channel);
    ASSERT_TRUE(server.WaitForHeldRequests(1));

    channel->Close();
    const std::weak_ptr<UpdateCheckChannel> watched = channel;
    channel.reset();
    EXPECT_TRUE(WaitUntilWorkerEnded(watched));
    EXPECT_EQ(0, notified.Count());
}

// The first check hangs on its held route while the second runs to its decision, which shows that
// neither waits for the other.
TEST(UpdateCheckWorker, TwoChecksRunApartAndClosingOneLeavesTheOther) {
    TestHttpServer server;
    server.HoldThenAnswer("/held.txt", "2.3");
    server.Routes().Get("/version.txt", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("2.2", "text/plain");
    });
    server.Start();
    Notifications firstNotified;
    Notifications secondNotified;
    auto first = std::make_shared<UpdateCheckChannel>(firstNotified.Notify());
    auto second = std::make_shared<UpdateCheckChannel>(secondNotified.Notify());
    StartUpdateCheck(RequestFor(server.Url("/held.txt")), first);
    ASSERT_TRUE(server.WaitForHeldRequests(1));
    StartUpdateCheck(RequestFor(server.Url("/version.txt")), second);

    ASSERT_TRUE(secondNotified.WaitForOne());
    // Closed before the second decision is taken, to show that closing one channel leaves a
    // decision waiting in another untouched.
    first->Close();
    server.Release();
    const std::optional<UpdateDecision> decision = second->Take();
    ASSERT_TRUE(decision.has_value());
    EXPECT_EQ(UpdateState::UpToDate, decision->state);
    const std::weak_ptr<UpdateCheckChannel> watched = first;
    first.reset();
    ASSERT_TRUE(WaitUntilWorkerEnded(watched));
    EXPECT_EQ(0, firstNotified.Count());
}

// Uses the channel alone, without a worker. The shared counter stands for the dialog, and its use
// count tells whether the channel still holds the callable.
TEST(UpdateCheckChannel, CloseLetsGoOfTheNotifyAndDropsWhatWaits) {
    auto dialogSide = std::make_shared<int>(0);
    UpdateCheckChannel channel([dialogSide] { ++*dialogSide; });
    ASSERT_TRUE(channel.Deliver(UpdateDecision{UpdateState::UpToDate, "a", "OK", false, ""}));
    // The count is already 1 here because Deliver calls the notify on the calling thread before it
    // returns.
    EXPECT_EQ(1, *dialogSide);
    // One share is the test's own, the other sits in the callable the channel keeps.
    EXPECT_EQ(2, dialogSide.use_count());

    channel.Close();
    EXPECT_EQ(1, dialogSide.use_count()) << "nothing of the dialog stays reachable";
    EXPECT_TRUE(channel.IsClosed());
    EXPECT_FALSE(channel.Take().has_value()) << "a decision waiting at the close is dropped";
    EXPECT_FALSE(channel.Deliver(UpdateDecision{}));
    EXPECT_FALSE(channel.Take().has_value());
}

// Close and the worker's delivery race on many channels: once Close has returned, no notify
// may start, and a decision goes through exactly when Deliver says so.
TEST(UpdateCheckChannel, NoNotifyStartsAfterCloseHasReturned) {
    // Either side may win a round. If Deliver wins, there is one notify and Close drops the
    // decision; if Close wins, Deliver gives false and there is no notify. Many rounds give both
    // orders a chance.
    for (int round = 0; round < 300; ++round) {
        std::atomic<bool> closeReturned = false;
        std::atomic<bool> lateNotify = false;
        std::atomic<int> notifies = 0;
        auto channel = std::make_shared<UpdateCheckChannel>([&] {
            // The flag is set only after Close has returned, so a notify that sees it true has run
            // too late.
            if (closeReturned) {
                lateNotify = true;
            }
            ++notifies;
        });
        std::atomic<bool> delivered = false;
        std::thread worker([&, channel] {
            delivered =
                channel->Deliver(UpdateDecision{UpdateState::NewVersion, "m", "No", true, "Yes"});
        });
        channel->Close();
        closeReturned = true;
        // Joined before the checks, so the results are final and the thread no longer refers to
        // this round's variables.
        worker.join();
        EXPECT_FALSE(lateNotify);
        EXPECT_EQ(delivered ? 1 : 0, notifies.load());
        // Empty whichever side won, since a decision delivered in time was dropped by the close.
        EXPECT_FALSE(channel->Take().has_value());
    }
}

} // namespace
