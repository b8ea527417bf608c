#include "services/ProfileFile.h"
#include "services/OptionKeys.h"
#include "services/WebAddresses.h"

#include "tests/services/TestDir.h"

#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

constexpr bool kMissing = false;

struct ReadCase {
    const char* name;
    bool fileExists;
    std::string content;
    std::string section;
    std::string key;
    std::string defaultValue;
    std::string expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ProfileRead : public testing::TestWithParam<ReadCase> {
protected:
    TestDir m_dir;
};

TEST_P(ProfileRead, GivesTheValueOrTheDefault) {
    const ReadCase& c = GetParam();
    const std::string path = m_dir.File("config.ini");
    if (c.fileExists) {
        WriteBytes(path, c.content);
    }
    EXPECT_EQ(c.expected, GetPrivateProfileString(c.section, c.key, c.defaultValue, path));
    EXPECT_EQ(c.fileExists ? std::set<std::string>{"config.ini"} : std::set<std::string>{},
              m_dir.Names())
        << "reading never writes";
}

std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(generator() & 0xff);
    }
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProfileRead,
    testing::Values(
        ReadCase{"MissingFile", kMissing, "", "Option", "Bit", "64", "64"},
        ReadCase{"EmptyFile", true, "", "Option", "Bit", "64", "64"},
        ReadCase{"MissingSection", true, "[Web]\r\nBit=32\r\n", "Option", "Bit", "64", "64"},
        ReadCase{"MissingKey", true, "[Option]\r\nCopyResult=0\r\n", "Option", "Bit", "64", "64"},
        ReadCase{"CrLfFile", true, "[Option]\r\nCopyResult=0\r\nBit=32\r\n", "Option", "Bit", "64",
                 "32"},
        ReadCase{"LfFile", true, "[Option]\nBit=32\n", "Option", "Bit", "64", "32"},
        ReadCase{"CrFile", true, "[Option]\rBit=32\r", "Option", "Bit", "64", "32"},
        ReadCase{"NoFinalLineEnd", true, "[Option]\r\nBit=32", "Option", "Bit", "64", "32"},
        ReadCase{"ByteOrderMarkSkipped", true, "\xEF\xBB\xBF[Option]\r\nBit=32\r\n", "Option",
                 "Bit", "64", "32"},
        ReadCase{"NamesIgnoreCase", true, "[oPTION]\r\nbIT=32\r\n", "Option", "Bit", "64", "32"},
        ReadCase{"BlanksAroundEverythingDropped", true, " \t[ Option ] \r\n\t Bit \t= \t32 \t\r\n",
                 "Option", "Bit", "64", "32"},
        ReadCase{"InnerBlanksKept", true, "[Option]\r\nBit=3 2\r\n", "Option", "Bit", "64", "3 2"},
        ReadCase{"DoubleQuotesDropped", true, "[Option]\r\nBit=\"32\"\r\n", "Option", "Bit", "64",
                 "32"},
        ReadCase{"SingleQuotesDropped", true, "[Option]\r\nBit='32'\r\n", "Option", "Bit", "64",
                 "32"},
        ReadCase{"OnlyOnePairOfQuotesDropped", true, "[Option]\r\nBit=\"\"32\"\"\r\n", "Option",
                 "Bit", "64", "\"32\""},
        ReadCase{"BlanksInsideQuotesKept", true, "[Option]\r\nBit=\" 32 \"\r\n", "Option", "Bit",
                 "64", " 32 "},
        ReadCase{"UnmatchedQuotesKept", true, "[Option]\r\nBit=\"32'\r\n", "Option", "Bit", "64",
                 "\"32'"},
        ReadCase{"LoneQuoteKept", true, "[Option]\r\nBit=\"\r\n", "Option", "Bit", "64", "\""},
        ReadCase{"EmptyValueIsNotTheDefault", true, "[Option]\r\nBit=\r\n", "Option", "Bit", "64",
                 ""},
        ReadCase{"ValueHoldsEqualsSigns", true, "[Web]\r\nHelpUrl=http://h/?a=b=c\r\n", "Web",
                 "HelpUrl", "d", "http://h/?a=b=c"},
        ReadCase{"FirstOfDuplicateKeys", true, "[Option]\r\nBit=32\r\nBit=16\r\n", "Option", "Bit",
                 "64", "32"},
        ReadCase{"OnlyTheFirstSectionOfAName", true, "[Option]\r\nX=1\r\n[Option]\r\nBit=32\r\n",
                 "Option", "Bit", "64", "64"},
        ReadCase{"KeysBeforeAnySectionBelongToNone", true, "Bit=32\r\n[Option]\r\n", "Option",
                 "Bit", "64", "64"},
        ReadCase{"KeysOfTheNextSectionNotSeen", true, "[Option]\r\n[Web]\r\nBit=32\r\n", "Option",
                 "Bit", "64", "64"},
        ReadCase{"CommentIsNoKey", true, "[Option]\r\n;Bit=32\r\n", "Option", "Bit", "64", "64"},
        ReadCase{"LineWithoutEqualsIsNoKey", true, "[Option]\r\nBit\r\n", "Option", "Bit", "64",
                 "64"},
        ReadCase{"BlankLinesBetweenIgnored", true, "\r\n\r\n[Option]\r\n\r\n\r\nBit=32\r\n\r\n",
                 "Option", "Bit", "64", "32"},
        ReadCase{"LongValueCutTo259Bytes", true, "[Option]\r\nBit=" + std::string(300, 'v'),
                 "Option", "Bit", "64", std::string(259, 'v')},
        ReadCase{"LongDefaultCutTo259Bytes", kMissing, "", "Option", "Bit", std::string(300, 'd'),
                 std::string(259, 'd')},
        ReadCase{"NulEndsTheValue", true,
                 std::string("[Option]\r\nBit=3\0"
                             "2\r\n",
                             16),
                 "Option", "Bit", "64", "3"},
        ReadCase{"InvalidUtf8PassesAsBytes", true, "[Option]\r\nBit=\xff\xfe\xc3\r\n", "Option",
                 "Bit", "64", "\xff\xfe\xc3"},
        ReadCase{"RandomBytes", true, RandomBytes(65536, 7), "Option", "Bit", "64", "64"},
        ReadCase{"MegabyteLineBeforeTheSection", true,
                 std::string(900 * 1024, 'x') + "\r\n[Option]\r\nBit=32\r\n", "Option", "Bit", "64",
                 "32"},
        ReadCase{"FileOverTheBoundReadsAsMissing", true,
                 "[Option]\r\nBit=32\r\n" + std::string(kMaxProfileFileBytes, ';'), "Option", "Bit",
                 "64", "64"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(ProfileReadPaths, UnusablePathsGiveTheDefault) {
    TestDir dir;
    WriteBytes(dir.File("plain"), "[Option]\r\nBit=32\r\n");
    const std::string paths[] = {
        dir.Text(),                                   // a directory
        dir.File("plain") + "/config.ini",            // below a file
        dir.File("missing/config.ini"),               // missing directory
        dir.File(std::string(600, 'n')),              // name too long
        "/" + std::string(5000, 'p') + "/config.ini", // path too long
        "",                                           // no path at all
    };
    for (const std::string& path : paths) {
        EXPECT_EQ("64", GetPrivateProfileString("Option", "Bit", "64", path)) << path;
    }
}

struct WriteCase {
    const char* name;
    bool fileExists;
    std::string before;
    std::string section;
    std::string key;
    std::string value;
    std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class ProfileWrite : public testing::TestWithParam<WriteCase> {
protected:
    TestDir m_dir;
};

TEST_P(ProfileWrite, ChangesOnlyTheKeyAndReadsBack) {
    const WriteCase& c = GetParam();
    const std::string path = m_dir.File("config.ini");
    if (c.fileExists) {
        WriteBytes(path, c.before);
    }
    ASSERT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, path));
    EXPECT_EQ(c.after, ReadBytes(path));
    EXPECT_EQ(c.value, GetPrivateProfileString(c.section, c.key, "default", path));
    EXPECT_EQ(std::set<std::string>{"config.ini"}, m_dir.Names()) << "no temporary file left";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProfileWrite,
    testing::Values(
        WriteCase{"CreatesTheFile", kMissing, "", "Option", "CopyResult", "0",
                  "[Option]\r\nCopyResult=0\r\n"},
        WriteCase{"EmptyFileGetsTheSection", true, "", "Option", "Bit", "32",
                  "[Option]\r\nBit=32\r\n"},
        WriteCase{"ReplacesTheValueKeepingAllElse", true,
                  "; notes\r\n[Option]\r\nCopyResult=1\r\nShowDetail=1\r\n\r\n[Web]\r\nHelp=x\r\n",
                  "Option", "CopyResult", "0",
                  "; notes\r\n[Option]\r\nCopyResult=0\r\nShowDetail=1\r\n\r\n[Web]\r\nHelp=x\r\n"},
        WriteCase{"OtherLineEndsKept", true, "[Option]\nA=1\nBit=64\nB=2", "Option", "Bit", "32",
                  "[Option]\nA=1\nBit=32\r\nB=2"},
        WriteCase{"MatchesWithoutCaseAndBlanks", true, " [OPTION] \r\n bit = 64 \r\n", "Option",
                  "Bit", "32", " [OPTION] \r\nBit=32\r\n"},
        WriteCase{"FirstOfDuplicateKeysChanged", true, "[Option]\r\nBit=64\r\nBit=16\r\n", "Option",
                  "Bit", "32", "[Option]\r\nBit=32\r\nBit=16\r\n"},
        WriteCase{"FirstOfDuplicateSectionsChanged", true, "[Option]\r\n[Web]\r\n[Option]\r\n",
                  "Option", "Bit", "32", "[Option]\r\nBit=32\r\n[Web]\r\n[Option]\r\n"},
        WriteCase{"NewKeyBehindTheSectionsLastLine", true,
                  "[Option]\r\nA=1\r\n;c\r\n\r\n\r\n[Web]\r\n", "Option", "Bit", "32",
                  "[Option]\r\nA=1\r\n;c\r\nBit=32\r\n\r\n\r\n[Web]\r\n"},
        WriteCase{"NewKeyInSectionWithoutLineEnd", true, "[Option]", "Option", "Bit", "32",
                  "[Option]\r\nBit=32\r\n"},
        WriteCase{"NewSectionAfterLastLineWithoutLineEnd", true, "[Web]\r\nX=1", "Option", "Bit",
                  "32", "[Web]\r\nX=1\r\n[Option]\r\nBit=32\r\n"},
        WriteCase{"ByteOrderMarkKept", true, "\xEF\xBB\xBF[Option]\r\nBit=64\r\n", "Option", "Bit",
                  "32", "\xEF\xBB\xBF[Option]\r\nBit=32\r\n"},
        WriteCase{"UnknownBytesSurvive", true, std::string("\xff\0junk\r\n", 8), "Option", "Bit",
                  "32", std::string("\xff\0junk\r\n[Option]\r\nBit=32\r\n", 26)},
        WriteCase{"QuotedOldValueReplaced", true, "[Option]\r\nBit=\"64\"\r\n", "Option", "Bit",
                  "32", "[Option]\r\nBit=32\r\n"},
        WriteCase{"EmptyValue", true, "[Option]\r\nBit=64\r\n", "Option", "Bit", "",
                  "[Option]\r\nBit=\r\n"},
        WriteCase{"SameValueLeavesTheFile", true, "[Option]\nBit=32\n", "Option", "Bit", "32",
                  "[Option]\nBit=32\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    std::string section;
    std::string key;
    std::string value;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class ProfileWriteRefuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(ProfileWriteRefuses, TextsThatWouldNotReadBack) {
    const RefusedCase& c = GetParam();
    TestDir dir;
    const std::string path = dir.File("config.ini");
    const std::string before = "[Option]\r\nBit=64\r\n";
    WriteBytes(path, before);
    EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, path));
    EXPECT_EQ(before, ReadBytes(path));
    EXPECT_EQ(std::set<std::string>{"config.ini"}, dir.Names());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProfileWriteRefuses,
    testing::Values(RefusedCase{"EmptyKey", "Option", " ", "1"},
                    RefusedCase{"EmptySection", "", "Bit", "1"},
                    RefusedCase{"KeyWithEquals", "Option", "a=b", "1"},
                    RefusedCase{"KeyLikeASection", "Option", "[Web]", "1"},
                    RefusedCase{"KeyWithLineBreak", "Option", "Bit\n", "1"},
                    RefusedCase{"SectionWithLineBreak", "Op\r\ntion", "Bit", "1"},
                    RefusedCase{"ValueWithLf", "Option", "Bit", "32\n[Web]"},
                    RefusedCase{"ValueWithCr", "Option", "Bit", "32\r"},
                    RefusedCase{"ValueWithNul", "Option", "Bit",
                                std::string("3\0"
                                            "2",
                                            3)}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST(ProfileWriteFailure, UnusablePathsWriteNothing) {
    TestDir dir;
    WriteBytes(dir.File("plain"), "x");
    const std::string paths[] = {dir.Text(), dir.File("plain") + "/config.ini",
                                 dir.File("missing/config.ini"), dir.File(std::string(600, 'n'))};
    for (const std::string& path : paths) {
        EXPECT_FALSE(WritePrivateProfileString("Option", "Bit", "32", path)) << path;
    }
    EXPECT_EQ(std::set<std::string>{"plain"}, dir.Names());
    EXPECT_EQ("x", ReadBytes(dir.File("plain")));
}

TEST(ProfileWriteFailure, FileOverTheBoundIsNotTouched) {
    TestDir dir;
    const std::string path = dir.File("config.ini");
    const std::string big = "[Option]\r\nBit=64\r\n" + std::string(kMaxProfileFileBytes, ';');
    WriteBytes(path, big);
    EXPECT_FALSE(WritePrivateProfileString("Option", "Bit", "32", path));
    EXPECT_EQ(big, ReadBytes(path));
}

// The bound holds both ways: the program never writes a file that it would then read as missing.
TEST(ProfileWriteFailure, WriteThatWouldPassTheBoundIsRefused) {
    const std::string head = "[Option]\r\nBit=32\r\n";
    const std::string added = "ShowDetail=1\r\n";
    for (const bool fits : {true, false}) {
        TestDir dir;
        const std::string path = dir.File("config.ini");
        const std::size_t filler =
            kMaxProfileFileBytes - head.size() - added.size() + (fits ? 0 : 1);
        const std::string before = head + std::string(filler - 2, ';') + "\r\n";
        WriteBytes(path, before);
        EXPECT_EQ(fits, WritePrivateProfileString("Option", "ShowDetail", "1", path)) << fits;
        const std::string after = ReadBytes(path);
        EXPECT_EQ(fits ? kMaxProfileFileBytes : before.size(), after.size());
        EXPECT_TRUE(after == (fits ? before + added : before)) << fits;
        EXPECT_EQ("32", GetPrivateProfileString("Option", "Bit", "64", path)) << fits;
        EXPECT_EQ(fits ? "1" : "0", GetPrivateProfileString("Option", "ShowDetail", "0", path));
    }
}

#if !defined(_WIN32) // needs POSIX: fork and RLIMIT_FSIZE
TEST(ProfileWriteFailure, FullDiskKeepsTheOldFileWhole) {
    TestDir dir;
    const std::string path = dir.File("config.ini");
    const std::string before = "[Option]\r\nBit=64\r\n" + std::string(4000, ';') + "\r\n";
    WriteBytes(path, before);
    EXPECT_EQ(0, RunOnFullDisk(
                     1024, [&] { return WritePrivateProfileString("Option", "Bit", "32", path); }));
    EXPECT_EQ(before, ReadBytes(path));
    EXPECT_EQ(std::set<std::string>{"config.ini"}, dir.Names());
}
#endif

#if !defined(_WIN32) // needs POSIX: file modes and symbolic links
TEST(ProfileWriteFile, KeepsPermissionsAndSymbolicLinks) {
    TestDir dir;
    std::filesystem::create_directory(dir.path() / "elsewhere");
    const std::string real = dir.File("elsewhere/real.ini");
    WriteBytes(real, "[Option]\r\nBit=64\r\n");
    ASSERT_EQ(0, chmod(real.c_str(), 0640));
    const std::string link = dir.File("config.ini");
    std::filesystem::create_symlink(real, link);

    ASSERT_TRUE(WritePrivateProfileString("Option", "Bit", "32", link));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ("[Option]\r\nBit=32\r\n", ReadBytes(real));
    struct stat info {};
    ASSERT_EQ(0, stat(real.c_str(), &info));
    EXPECT_EQ(0640u, info.st_mode & 07777);
    EXPECT_EQ(std::set<std::string>{"real.ini"}, [&] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "elsewhere")) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }());
}
#endif

TEST(OptionSettings, MissingFileReadsTheDefaults) {
    TestDir dir;
    const std::string path = dir.File("config.ini");
    EXPECT_EQ("1",
              GetPrivateProfileString(kOptionSection, kCopyResultKey, kCopyResultDefault, path));
    EXPECT_EQ("0",
              GetPrivateProfileString(kOptionSection, kShowDetailKey, kShowDetailDefault, path));
    EXPECT_EQ("64", GetPrivateProfileString(kOptionSection, kBitKey, kBitDefault, path));
    EXPECT_TRUE(dir.Names().empty());
}

TEST(OptionSettings, ThreeWritesMakeOneSection) {
    TestDir dir;
    const std::string path = dir.File("config.ini");
    ASSERT_TRUE(WritePrivateProfileString(kOptionSection, kCopyResultKey, kOptionOff, path));
    ASSERT_TRUE(WritePrivateProfileString(kOptionSection, kShowDetailKey, kOptionOn, path));
    ASSERT_TRUE(WritePrivateProfileString(kOptionSection, kBitKey, kBit32, path));
    ASSERT_TRUE(WritePrivateProfileString(kOptionSection, kCopyResultKey, kOptionOn, path));
    EXPECT_EQ("[Option]\r\nCopyResult=1\r\nShowDetail=1\r\nBit=32\r\n", ReadBytes(path));
}

TEST(WebAddressesRead, DefaultsWhenMissing) {
    TestDir dir;
    const WebAddresses addresses = ReadWebAddresses(dir.File("config.ini"));
    EXPECT_EQ(kDefaultHelpUrl, addresses.helpUrl);
    EXPECT_EQ(kDefaultUpdateUrl, addresses.updateUrl);
    EXPECT_EQ(kDefaultProductUrl, addresses.productUrl);
    EXPECT_EQ(kDefaultSiteUrl, addresses.siteUrl);
    EXPECT_TRUE(dir.Names().empty()) << "the addresses are never written";
}

TEST(WebAddressesRead, EachKeyOverridesItsOwnDefault) {
    TestDir dir;
    const std::string path = dir.File("config.ini");
    WriteBytes(path, "[Option]\r\nHelpUrl=wrong\r\n[web]\r\nhelpurl = http://127.0.0.1:8080/h\r\n"
                     "UpdateUrl=\"http://127.0.0.1:8080/v.txt\"\r\nSiteUrl=http://s/\r\n");
    const WebAddresses addresses = ReadWebAddresses(path);
    EXPECT_EQ("http://127.0.0.1:8080/h", addresses.helpUrl);
    EXPECT_EQ("http://127.0.0.1:8080/v.txt", addresses.updateUrl);
    EXPECT_EQ(kDefaultProductUrl, addresses.productUrl);
    EXPECT_EQ("http://s/", addresses.siteUrl);
}

struct HelpAddressCase {
    const char* name;
    const char* helpUrl;
    const char* version;
    const char* expected;
};

void PrintTo(const HelpAddressCase& c, std::ostream* os) {
    *os << c.name;
}

class HelpPageAddressTest : public testing::TestWithParam<HelpAddressCase> {};

TEST_P(HelpPageAddressTest, WebPagesGetTheVersionQueryLocalOnesNot) {
    const HelpAddressCase& c = GetParam();
    EXPECT_EQ(c.expected, HelpPageAddress(c.helpUrl, c.version));
}

INSTANTIATE_TEST_SUITE_P(
    WebAddresses, HelpPageAddressTest,
    testing::Values(
        HelpAddressCase{"web_page", "http://quorvel.example/help.html", "2.224",
                        "http://quorvel.example/help.html?ver=2.224"},
        HelpAddressCase{"secure_web_page", "https://h/doc/", "2.224", "https://h/doc/?ver=2.224"},
        HelpAddressCase{"empty_version_still_queried", "http://h/help.html", "",
                        "http://h/help.html?ver="},
        HelpAddressCase{"installed_page", "file:///usr/share/doc/quorvel/help.html", "2.224",
                        "file:///usr/share/doc/quorvel/help.html"},
        HelpAddressCase{"scheme_in_capitals", "FILE:///opt/q/help.html", "2.224",
                        "FILE:///opt/q/help.html"},
        HelpAddressCase{"absolute_path", "/usr/local/share/doc/quorvel/help.html", "2.224",
                        "/usr/local/share/doc/quorvel/help.html"},
        // Only the scheme decides: a web address naming a file or "file" elsewhere is queried.
        HelpAddressCase{"file_in_the_host", "http://file.example/help.html", "2.224",
                        "http://file.example/help.html?ver=2.224"},
        HelpAddressCase{"scheme_that_only_begins_alike", "files://h/help.html", "2.224",
                        "files://h/help.html?ver=2.224"},
        HelpAddressCase{"relative_name", "help.html", "2.224", "help.html?ver=2.224"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
