// The font warm-up pays only while the toolkit takes over the configuration it loaded; should the
// toolkit ever load a configuration of its own, the warm-up is wasted work at every start. The
// toolkit's calls for its font list are caught on their way to fontconfig to see which
// configuration it reads. The warm-up runs before the application object exists, as at
// start-up, so this program has a main of its own.
#include "app/FontWarmUp.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <mutex>
#include <vector>

namespace {

FcConfig* g_loadedConfig = nullptr;

std::mutex g_listMutex;
// The configuration each of the toolkit's font list calls named (nullptr: the current one).
std::vector<FcConfig*> g_listConfigs;

} // namespace

// Every call of the toolkit's library for a font list comes here first.
extern "C" FcFontSet* FcFontList(FcConfig* config, FcPattern* pattern, FcObjectSet* objects) {
    using ListFunction = FcFontSet* (*)(FcConfig*, FcPattern*, FcObjectSet*);
    static const auto next = reinterpret_cast<ListFunction>(dlsym(RTLD_NEXT, "FcFontList"));
    {
        const std::lock_guard lock(g_listMutex);
        g_listConfigs.push_back(config);
    }
    return next(config, pattern, objects);
}

namespace {

TEST(FontWarmUp, TheToolkitReadsItsFontsFromTheConfigurationLoadedEarly) {
    ASSERT_NE(g_loadedConfig, nullptr);
    ASSERT_FALSE(QFontDatabase::families().isEmpty());
    EXPECT_GT(QFontMetrics(QFont()).horizontalAdvance(QStringLiteral("0x1F xor 1Fh")), 0);

    EXPECT_EQ(FcConfigGetCurrent(), g_loadedConfig) << "the toolkit replaced the configuration";
    const std::lock_guard lock(g_listMutex);
    ASSERT_FALSE(g_listConfigs.empty()) << "the toolkit no longer lists its fonts by fontconfig";
    for (FcConfig* const config : g_listConfigs) {
        EXPECT_TRUE(config == nullptr || config == g_loadedConfig)
            << "the toolkit listed its fonts from a configuration of its own";
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Waiting for the warm-up before the application exists makes sure that what is recorded is
    // the configuration the warm-up loaded, not one the toolkit made while it started.
    FontWarmUp fonts;
    fonts.Join();
    g_loadedConfig = FcConfigGetCurrent();
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
