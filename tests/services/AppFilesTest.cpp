#include "services/AppFiles.h"
#include "services/ModuleDir.h"
#include "tests/services/TestDir.h"

#include <cstring>
#include <fstream>

namespace {

struct PlaceCase {
    const char* name;
    AppFilesPlace place;
    const char* expected;
};

class ChooseAppFilesDirectoryTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(ChooseAppFilesDirectoryTest, PicksThePlace) {
    EXPECT_EQ(ChooseAppFilesDirectory(GetParam().place), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, ChooseAppFilesDirectoryTest,
    testing::Values(
        PlaceCase{"WritableDirectory", {"/opt/calc", false, true, "/x", "/home/u"}, "/opt/calc"},
        PlaceCase{"ReadOnlyWithFiles", {"/opt/calc", true, false, "/x", "/home/u"}, "/opt/calc"},
        PlaceCase{
            "ReadOnlyUsesXdg", {"/usr/bin", false, false, "/x/cfg", "/home/u"}, "/x/cfg/quorvel"},
        PlaceCase{"ReadOnlyWithoutXdg",
                  {"/usr/bin", false, false, "", "/home/u"},
                  "/home/u/.config/quorvel"},
        PlaceCase{"RelativeXdgIgnored",
                  {"/usr/bin", false, false, "cfg", "/home/u"},
                  "/home/u/.config/quorvel"}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

// The real rule on a real directory: a writable build folder keeps its files beside the
// executable, and writing there creates no other folder.
TEST(AppFilePath, WritableExecutableDirectoryKeepsTheFilesBesideIt) {
    TestDir appDir;
    TestDir config;
    char saved[sizeof(g_szAppDir)];
    std::memcpy(saved, g_szAppDir, sizeof(saved));
    std::snprintf(g_szAppDir, sizeof(g_szAppDir), "%s", appDir.path().c_str());
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);

    EXPECT_EQ(AppFilePath(kHistoryFileName), appDir.File("history.ini"));
    EXPECT_EQ(AppFilePathForWrite(kConfigFileName), appDir.File("config.ini"));
    EXPECT_TRUE(config.Names().empty());

    unsetenv("XDG_CONFIG_HOME");
    std::memcpy(g_szAppDir, saved, sizeof(saved));
}

} // namespace
