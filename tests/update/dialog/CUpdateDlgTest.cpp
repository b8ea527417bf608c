// The update dialog on the offscreen platform, checking against a real server on 127.0.0.1. The
// program's own version is the built one, 2.2.2.4 (2.224).
#include "update/dialog/CUpdateDlg.h"
#include "resources/DialogTemplate.h"
#include "tests/update/TestHttpServer.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Also serves as the mark that no answer has been shown yet: WaitForAnswer and the modal test's
// timer both compare the message with it.
const QString kChecking = "Obtaining the latest version, please wait...";
const QString kUpToDate = "The current program is the latest version, no update!";
const QString kNewVersion = "There is a new version, would you like to check it out now?";
const QString kConnectionFailed =
    "Connection timed out! Please check your network connection and try again.";
const std::string kProductUrl = "http://product.example/quorvel.html";
// Milliseconds, as an upper bound: the waits return as soon as their condition holds, so only a
// failing test spends all 20 seconds.
constexpr int kWait = 20'000;

// A dialog checking address, with the browser replaced by a list of what it was asked to open.
// The dialog's fetch bounds carry a token: it is let go when the worker ends.
class Check {
public:
    // The browser callback captures this, so a Check has to stay at the address where it was
    // constructed.
    explicit Check(const std::string& address) {
        auto token = std::make_shared<int>(0);
        // A weak pointer adds no owner. The local token goes when the constructor returns, which
        // leaves the copy inside the cancelled callback, and the copies made from it, to keep the
        // count above zero.
        m_workerToken = token;
        FetchOptions options;
        // This callback never asks for an end itself; it is there to carry the token along with
        // the options.
        options.cancelled = [token] { return false; };
        WebAddresses addresses;
        addresses.updateUrl = address;
        addresses.productUrl = kProductUrl;
        m_dialog = std::make_unique<CUpdateDlg>(
            addresses,
            [this](const std::string& opened) {
                m_opened.push_back(opened);
                return 42;
            },
            nullptr, std::move(options));
    }

    CUpdateDlg& Dialog() { return *m_dialog; }
    // After this the dialog accessors and WaitForAnswer would dereference null; WaitForWorkerEnd
    // and Opened still work, as they use members outside the dialog.
    void Destroy() { m_dialog.reset(); }
    QLabel* Message() const { return m_dialog->GetDlgItemAs<QLabel>(1016); }
    QPushButton* Yes() const { return m_dialog->GetDlgItemAs<QPushButton>(1017); }
    QPushButton* Cancel() const { return m_dialog->GetDlgItemAs<QPushButton>(1020); }
    const std::vector<std::string>& Opened() const { return m_opened; }

    // Shows the dialog without a modal loop, so the test keeps control and events run only when it
    // waits or pumps them. It returns void because ASSERT_TRUE needs that.
    void Open() {
        ASSERT_TRUE(m_dialog->Create());
        m_dialog->show();
    }
    // Works only for answers that change the message. An unreadable one closes the dialog with the
    // text unchanged, so its test waits on visibility instead.
    bool WaitForAnswer() {
        return QTest::qWaitFor([this] { return Message()->text() != kChecking; }, kWait);
    }
    // Expiry needs the last copy of the token gone, so a living dialog must not keep the options
    // once its worker has ended, or this runs out its time and gives false.
    bool WaitForWorkerEnd() {
        return QTest::qWaitFor([this] { return m_workerToken.expired(); }, kWait);
    }

private:
    std::weak_ptr<int> m_workerToken;
    std::vector<std::string> m_opened;
    // Declared last so that it is destroyed first, while the list its browser callback appends to
    // still exists.
    std::unique_ptr<CUpdateDlg> m_dialog;
};

// The handler holds its own copies of status and body, since it runs long after this function has
// returned. Callers add the route before they start the server.
void AnswerWith(TestHttpServer& server, int status, std::string body) {
    server.Routes().Get("/version.txt",
                        [status, body](const httplib::Request&, httplib::Response& response) {
                            response.status = status;
                            response.set_content(body, "text/plain");
                        });
}

TEST(CUpdateDlg, OpensCheckingWithOnlyCancel) {
    TestHttpServer server;
    // Holding the answer keeps the dialog in its checking state, so the expectations below cannot
    // race with a quick reply.
    server.HoldThenAnswer("/version.txt", "2.3");
    server.Start();
    Check check(server.Url("/version.txt"));
    check.Open();
    EXPECT_STREQ("CUpdateDlg", check.Dialog().metaObject()->className());
    EXPECT_EQ("Calculator", check.Dialog().windowTitle());
    EXPECT_EQ(kChecking, check.Message()->text());
    EXPECT_EQ("Cancel", check.Cancel()->text());
    EXPECT_TRUE(check.Cancel()->isVisible());
    EXPECT_FALSE(check.Yes()->isVisible());
    EXPECT_TRUE(check.Cancel()->isDefault());
    EXPECT_EQ(check.Cancel(), check.Dialog().focusWidget());
    // The test does not release the held answer, so the wait for the worker's end does not count
    // on one.
    check.Dialog().reject();
    EXPECT_TRUE(check.WaitForWorkerEnd());
}

struct StateCase {
    const char* name;
    int status;
    // Sent as it stands, with any line ending; unused when status is 0.
    std::string body;
    QString message;
    QString closeButton;
    bool yesShown;
};

class CUpdateDlgShows : public testing::TestWithParam<StateCase> {};

TEST_P(CUpdateDlgShows, TheStateOfTheAnswer) {
    const StateCase& c = GetParam();
    TestHttpServer server;
    AnswerWith(server, c.status, c.body);
    server.Start();
    // Status 0 is no HTTP status but picks an address where nothing listens; the started server is
    // then simply not asked.
    Check check(c.status == 0 ? ClosedPortUrl() : server.Url("/version.txt"));
    check.Open();
    // The answer comes while the focus is on Cancel, as it is once the dialog shows; the
    // default button then follows the answer, with the focus, not the timing.
    check.Cancel()->setFocus();
    ASSERT_TRUE(check.WaitForAnswer());
    QPushButton* const byDefault = c.yesShown ? check.Yes() : check.Cancel();
    QPushButton* const other = c.yesShown ? check.Cancel() : check.Yes();
    EXPECT_TRUE(byDefault->isDefault());
    EXPECT_FALSE(other->isDefault());
    EXPECT_EQ(byDefault, check.Dialog().focusWidget());
    EXPECT_EQ(c.message, check.Message()->text());
    EXPECT_EQ(c.closeButton, check.Cancel()->text());
    EXPECT_TRUE(check.Cancel()->isVisible());
    EXPECT_EQ(c.yesShown, check.Yes()->isVisible());
    if (c.yesShown) {
        EXPECT_EQ("Yes", check.Yes()->text());
    }
    EXPECT_TRUE(check.Dialog().isVisible()) << "every state but the unreadable answer stays";
    EXPECT_TRUE(check.Opened().empty());
}

// The built version is 2.224. 2.3 counts as newer, so versions compare by decimal value: taken
// part by part, 3 would be less than 224. The first row's line break must not spoil the reading.
// The 404 row carries a newer version in its body, so the up-to-date message shows that the body
// was ignored. FetchPage tells that case, kFetchNoPage, from a refused connection,
// kFetchConnectionFailed, hence the two different messages.
INSTANTIATE_TEST_SUITE_P(
    Table, CUpdateDlgShows,
    testing::Values(StateCase{"NewerVersion", 200, "2.3\r\n", kNewVersion, "No", true},
                    StateCase{"SameVersion", 200, "2.224", kUpToDate, "OK", false},
                    StateCase{"OlderVersion", 200, "2.2", kUpToDate, "OK", false},
                    StateCase{"NotFound", 404, "2.3", kUpToDate, "OK", false},
                    StateCase{"Unreachable", 0, "", kConnectionFailed, "OK", false}),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

TEST(CUpdateDlg, NewVersionPutsYesAndNoTenPixelsEitherSideOfTheCentre) {
    TestHttpServer server;
    AnswerWith(server, 200, "2.3");
    server.Start();
    Check check(server.Url("/version.txt"));
    check.Open();
    // Taken before WaitForAnswer runs the event loop, since the answer moves the buttons.
    const QRect cancelBefore = check.Cancel()->geometry();
    const QSize yesSize = check.Yes()->size();
    ASSERT_TRUE(check.WaitForAnswer());

    // With a client area 301 wide, the centre is 150 by integer division, so Yes must end at 140
    // and No must start at 160.
    const int centre = check.Dialog().ClientArea()->width() / 2;
    const QRect yes = check.Yes()->geometry();
    const QRect no = check.Cancel()->geometry();
    // x plus width is the edge just past the button; QRect::right() would give one less.
    EXPECT_EQ(centre - 10, yes.x() + yes.width());
    EXPECT_EQ(centre + 10, no.x());
    EXPECT_EQ(cancelBefore.y(), yes.y());
    EXPECT_EQ(cancelBefore.y(), no.y());
    EXPECT_EQ(cancelBefore.size(), no.size());
    EXPECT_EQ(yesSize, yes.size());
}

TEST(CUpdateDlg, YesOpensTheProductPageAndCloses) {
    TestHttpServer server;
    AnswerWith(server, 200, "2.3");
    server.Start();
    Check check(server.Url("/version.txt"));
    check.Open();
    ASSERT_TRUE(check.WaitForAnswer());
    check.Yes()->click();
    // click() runs its slots before returning, so the results can be checked without waiting. The
    // comparison also fails if the page is opened twice.
    EXPECT_EQ(std::vector<std::string>{kProductUrl}, check.Opened());
    EXPECT_EQ(QDialog::Accepted, check.Dialog().result());
    EXPECT_FALSE(check.Dialog().isVisible());
}

struct CloseCase {
    const char* name;
    std::string answer;
    // A plain function pointer, so the lambdas in the table cannot capture and get the Check as
    // their argument.
    void (*close)(Check&);
};

class CUpdateDlgCloses : public testing::TestWithParam<CloseCase> {};

TEST_P(CUpdateDlgCloses, AsCancelledWithoutOpeningAnything) {
    TestHttpServer server;
    AnswerWith(server, 200, GetParam().answer);
    server.Start();
    Check check(server.Url("/version.txt"));
    check.Open();
    ASSERT_TRUE(check.WaitForAnswer());
    GetParam().close(check);
    EXPECT_EQ(QDialog::Rejected, check.Dialog().result());
    EXPECT_FALSE(check.Dialog().isVisible());
    EXPECT_TRUE(check.Opened().empty());
}

// No and OK are the same control, 1020, under different captions, so both rows click Cancel().
INSTANTIATE_TEST_SUITE_P(
    Table, CUpdateDlgCloses,
    testing::Values(CloseCase{"No", "2.3", [](Check& c) { c.Cancel()->click(); }},
                    CloseCase{"OkWhenUpToDate", "2.2", [](Check& c) { c.Cancel()->click(); }},
                    CloseCase{"EscapeOnNewVersion", "2.3",
                              [](Check& c) { QTest::keyClick(&c.Dialog(), Qt::Key_Escape); }},
                    CloseCase{"CloseBoxOnNewVersion", "2.3", [](Check& c) { c.Dialog().close(); }}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST(CUpdateDlg, UnreadableAnswerClosesSilentlyAsCancelled) {
    TestHttpServer server;
    // The status is a success and the text contains 2.3, yet a version inside markup must not be
    // picked out.
    AnswerWith(server, 200, "<html><body>2.3</body></html>");
    server.Start();
    Check check(server.Url("/version.txt"));
    check.Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !check.Dialog().isVisible(); }, kWait));
    EXPECT_EQ(QDialog::Rejected, check.Dialog().result());
    EXPECT_EQ(kChecking, check.Message()->text());
    EXPECT_FALSE(check.Yes()->isVisible());
    EXPECT_TRUE(check.Opened().empty());
}

// The server holds its answer, a newer version, until after the dialog has closed.
TEST(CUpdateDlg, CancelDuringTheFetchClosesAtOnceAndNothingArrivesLater) {
    TestHttpServer server;
    server.HoldThenAnswer("/version.txt", "2.3");
    server.Start();
    Check check(server.Url("/version.txt"));
    check.Open();
    // Makes sure the request has reached the server, so the click falls during the fetch and not
    // before it.
    ASSERT_TRUE(server.WaitForHeldRequests(1));

    check.Cancel()->click();
    EXPECT_FALSE(check.Dialog().isVisible()) << "closed without waiting for the network";
    EXPECT_EQ(QDialog::Rejected, check.Dialog().result());

    server.Release();
    ASSERT_TRUE(check.WaitForWorkerEnd());
    // The worker may have queued a result for this thread before it ended. Delivering whatever is
    // queued now gives a late answer its chance to show up in the checks below.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(kChecking, check.Message()->text());
    EXPECT_EQ("Cancel", check.Cancel()->text());
    EXPECT_FALSE(check.Yes()->isVisible());
    EXPECT_FALSE(check.Dialog().isVisible());
    EXPECT_TRUE(check.Opened().empty());
}

TEST(CUpdateDlg, DialogDestroyedDuringTheFetchLeavesTheWorkerNothingToReach) {
    TestHttpServer server;
    server.HoldThenAnswer("/version.txt", "2.3");
    server.Start();
    Check check(server.Url("/version.txt"));
    check.Open();
    ASSERT_TRUE(server.WaitForHeldRequests(1));
    check.Destroy();
    server.Release();
    ASSERT_TRUE(check.WaitForWorkerEnd());
    // Runs anything still queued after the dialog is gone; the test passes if nothing touches the
    // destroyed object.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// As the Update command runs it: a new dialog each time, modal, closed by the user.
TEST(CUpdateDlg, TwoChecksInARowEachAskTheServer) {
    TestHttpServer server;
    // Counted on the server's thread and read on the test's, hence atomic.
    std::atomic<int> requests = 0;
    server.Routes().Get("/version.txt", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(++requests == 1 ? "2.3" : "2.2", "text/plain");
    });
    server.Start();
    for (const QString& expected : {kNewVersion, kUpToDate}) {
        Check check(server.Url("/version.txt"));
        QString seen;
        QTimer poll;
        const auto started = std::chrono::steady_clock::now();
        // DoModal blocks in its own event loop, so this timer is what reads the message and closes
        // the dialog from inside it.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // The timer may fire before DoModal has created the controls.
            if (check.Message() == nullptr) {
                return;
            }
            // After 20 seconds the dialog is closed anyway: seen then holds the checking text and
            // the comparison fails, instead of the test hanging.
            if (check.Message()->text() != kChecking ||
                std::chrono::steady_clock::now() - started > 20s) {
                seen = check.Message()->text();
                check.Cancel()->click();
            }
        });
        poll.start(5);
        EXPECT_EQ(IDCANCEL, check.Dialog().DoModal());
        EXPECT_EQ(expected, seen);
        EXPECT_TRUE(check.WaitForWorkerEnd());
    }
    EXPECT_EQ(2, requests.load());
}

// The program ends right after the dialog closes, while its worker still waits for a server that
// never answers: the end neither crashes nor holds on the network.
TEST(CUpdateDlg, ProgramEndsCleanlyWhileTheWorkerStillWaits) {
    TestHttpServer server;
    server.HoldThenAnswer("/version.txt", "2.3");
    server.Start();
    QProcess program;
    // Ending a program can only be tried in a separate process, so the probe gets the address as
    // its argument.
    program.start(UPDATE_EXIT_PROBE, {QString::fromStdString(server.Url("/version.txt"))});
    ASSERT_TRUE(program.waitForStarted(kWait));
    // The probe's worker is now waiting inside its fetch, which is the moment the end has to be
    // tested at.
    ASSERT_TRUE(server.WaitForHeldRequests(1));
    program.write("close\n");
    ASSERT_TRUE(program.waitForFinished(kWait));
    EXPECT_EQ(QProcess::NormalExit, program.exitStatus());
    EXPECT_EQ(0, program.exitCode()) << program.readAllStandardError().toStdString();
    // The probe prints what DoModal returned, and 2 is IDCANCEL. The probe also exits with status
    // 2 when it gets no address, which the exit code check above rules out.
    EXPECT_EQ("2\n", program.readAllStandardOutput().toStdString()) << "closed as cancelled";
}

} // namespace
