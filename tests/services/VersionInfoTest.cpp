/*
 * Checks how a four-part version is written as text and as a number, and how it is read back out
 * of a program file. Table cases either format a version directly or write bytes to a temporary
 * file and ask for the version in it; a null path asks for the running program's own. The compact
 * form keeps only the first dot, and the number is expected to equal that form read as a decimal.
 */
#include "services/VersionInfo.h"

#include "tests/services/TestDir.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

struct FormatCase {
    const char* name;
    ProductVersion version;
    std::string compact;
    std::string dotted;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of FormatCase; a failing case then prints its name.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class FormatVersionTextTable : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatVersionTextTable, CompactAndDotted) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(c.compact, FormatVersionText(c.version, true));
    EXPECT_EQ(c.dotted, FormatVersionText(c.version, false));
}

// The compact form cannot be split back into its parts: {1, 2, 3, 45} gives 1.2345, and so would
// {1, 23, 4, 5}.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatVersionTextTable,
    testing::Values(FormatCase{"Product", {2, 2, 2, 4}, "2.224", "2.2.2.4"},
                    FormatCase{"TwoDigitMinorRunsTogether", {2, 10, 0, 1}, "2.1001", "2.10.0.1"},
                    FormatCase{"TwoDigitRevision", {1, 2, 3, 45}, "1.2345", "1.2.3.45"},
                    FormatCase{"Zeros", {3, 0, 0, 0}, "3.000", "3.0.0.0"},
                    FormatCase{"Largest",
                               {65535, 65535, 65535, 65535},
                               "65535.655356553565535",
                               "65535.65535.65535.65535"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(RunningProgramVersion, IsTheProductVersion) {
    EXPECT_EQ("2.224", GetVersionText(nullptr, true));
    EXPECT_EQ("2.2.2.4", GetVersionText(nullptr, false));
    EXPECT_EQ(2.224, GetVersionNumber());
}

#if !defined(_WIN32) // needs /proc/self/exe
TEST(RunningProgramVersion, IsFoundInTheExecutableFile) {
    EXPECT_EQ("2.2.2.4", GetVersionText("/proc/self/exe", false));
    EXPECT_EQ(2.224, GetVersionNumber("/proc/self/exe"));
}
#endif

std::string Marker(const std::string& dotted) {
    // The terminator is added as a one-character string because appending the literal "\0" would
    // add nothing.
    return std::string(kVersionMarkerPrefix) + dotted + std::string(1, '\0');
}

struct FileCase {
    const char* name;
    std::string content;
    std::string compact; // empty: no version
    double number;
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

class VersionOfFile : public testing::TestWithParam<FileCase> {};

TEST_P(VersionOfFile, ComesFromItsMarker) {
    const FileCase& c = GetParam();
    TestDir dir;
    const std::string path = dir.File("program");
    WriteBytes(path, c.content);
    EXPECT_EQ(c.compact, GetVersionText(path.c_str(), true));
    EXPECT_EQ(c.number, GetVersionNumber(path.c_str()));
}

const std::string kPadding(100000, 'p');

// A marker counts only with four numbers of at most 65535 and a closing zero byte; one that fails
// is passed over and the search goes on, so "2.x" and "1.2.3" lead to 4.5.6.7. The boundary case
// starts its marker five bytes before offset 65536.
INSTANTIATE_TEST_SUITE_P(
    Table, VersionOfFile,
    testing::Values(FileCase{"OtherVersion", "ELF" + Marker("2.10.0.1") + "rest", "2.1001", 2.1001},
                    FileCase{"FarIntoTheFile", kPadding + Marker("1.2.3.45"), "1.2345", 1.2345},
                    FileCase{"MarkerAcrossAReadBoundary",
                             std::string(65536 - 5, 'p') + Marker("3.0.0.0") + kPadding, "3.000",
                             3.0},
                    FileCase{"MalformedMarkerSkipped",
                             Marker("2.x") + Marker("1.2.3") + Marker("4.5.6.7"), "4.567", 4.567},
                    FileCase{"NumberOverSixteenBitsSkipped",
                             Marker("65536.0.0.0") + Marker("1.0.0.0"), "1.000", 1.0},
                    FileCase{"MarkerWithoutNulAtTheEnd",
                             kPadding + std::string(kVersionMarkerPrefix) + "2.2.2.4", "", 0.0},
                    FileCase{"PrefixAloneAtTheEnd", std::string(kVersionMarkerPrefix), "", 0.0},
                    FileCase{"NoMarker", kPadding, "", 0.0}, FileCase{"EmptyFile", "", "", 0.0}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST(VersionOfFile, UnreadableFileHasNoVersion) {
    TestDir dir;
    EXPECT_EQ("", GetVersionText(dir.File("missing").c_str(), false));
    EXPECT_EQ("", GetVersionText(dir.Text().c_str(), false));
    // Reading this device never reaches an end, so a search that waited for one would hang the
    // test.
    EXPECT_EQ("", GetVersionText("/dev/zero", false)) << "an endless device is not searched";
    EXPECT_EQ(0.0, GetVersionNumber(dir.File("missing").c_str()));
}

} // namespace
