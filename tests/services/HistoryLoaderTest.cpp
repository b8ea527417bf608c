#include "services/HistoryLoader.h"

#include "tests/services/TestDir.h"

#include <future>
#include <string>

#include <gtest/gtest.h>

namespace {

// The thread reads the file only once started: a file written after the loader was made, but
// before it started, is the one read, as the program's window is drawn after the loader is made.
TEST(HistoryLoader, ReadsTheFileAsItIsWhenStarted) {
    TestDir dir;
    const std::string path = dir.File("history.ini");
    HistoryLoader loader(path);
    WriteBytes(path, "2*3\r\n1+1\r\n");
    std::future<HistoryList> loading = loader.Start();
    ASSERT_TRUE(loading.valid());
    const HistoryList list = loading.get();
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_EQ(list[0], "2*3");
    EXPECT_EQ(list[1], "1+1");
    // Once is all: the list went to the first caller.
    EXPECT_FALSE(loader.Start().valid());
}

// A loader that is never started, as when the window never drew itself, ends its thread
// without reading and without waiting: a hang here fails the test by its time-out.
TEST(HistoryLoader, NeverStartedEndsWithoutReading) {
    TestDir dir;
    const std::string path = dir.File("history.ini");
    WriteBytes(path, "1+1\r\n");
    { HistoryLoader loader(path); }
    std::future<HistoryList> loading;
    {
        HistoryLoader loader(path);
        loading = loader.Start();
    }
    // The list outlives its loader.
    EXPECT_EQ(loading.get().Size(), 1u);
}

} // namespace
