/*
 * Pins down how HistoryList keeps, loads, saves and edits its entries, both in memory and as bytes
 * on disk. Table tests feed rows through AddHistory, FindHistoryMatch, LoadHistory, RemoveHistory
 * and SaveHistory, while single tests cover the file size bound, unreadable paths and failed
 * writes. ListOf, Numbered, Join and Lines build both the lists under test and the expected
 * results, so a change to one of them shifts many expectations together. The load tests lean on
 * the add rules: a loaded line must have the same effect as AddHistory with append set.
 */
#include "services/HistoryList.h"

#include "tests/services/TestDir.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Entries = std::vector<std::string>;

// Appending keeps the given order only while the entries are distinct, not empty and at most 17. A
// repeat would change places with the first entry and an eighteenth would push out the
// seventeenth, so the list would no longer equal the argument.
HistoryList ListOf(const Entries& entries) {
    HistoryList list;
    for (const std::string& entry : entries) {
        list.AddHistory(entry, true);
    }
    return list;
}

// "e1" .. "eN"
Entries Numbered(int first, int last) {
    // Both ends are included, so Numbered(6, 16) gives eleven entries. A first above last gives
    // none.
    Entries entries;
    for (int i = first; i <= last; ++i) {
        entries.push_back("e" + std::to_string(i));
    }
    return entries;
}

// Takes a by value, so the caller's first list stays as it was while the copy is extended and
// returned.
Entries Join(Entries a, const Entries& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct AddCase {
    // Becomes the last part of the test's name through the lambda given to
    // INSTANTIATE_TEST_SUITE_P. GoogleTest takes only letters, digits and underscores there, and
    // the names must differ within a table.
    const char* name;
    Entries before;
    std::string text;
    // True sends a new text to the end instead of the front. It makes no difference for a text
    // already present, which changes places with the first entry either way.
    bool append;
    Entries after;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// AddCase. Without it a failing row would be printed as raw bytes instead of by its name.
void PrintTo(const AddCase& c, std::ostream* os) {
    *os << c.name;
}

class AddHistoryTable : public testing::TestWithParam<AddCase> {};

TEST_P(AddHistoryTable, KeepsOrderUniquenessAndCap) {
    const AddCase& c = GetParam();
    HistoryList list = ListOf(c.before);
    // Checks the starting list first: ListOf would change a before list with repeats, empty texts
    // or more than 17 entries, and the row would then test something else.
    ASSERT_EQ(c.before, list.Entries());
    list.AddHistory(c.text, c.append);
    EXPECT_EQ(c.after, list.Entries());
}

// The full-list rows show the order of steps inside AddHistory: with 17 entries the last one is
// dropped before the text is looked up. Adding e17 to e1..e17 first drops e17, then finds no match
// and puts it in front of e1..e16. Adding e5 also drops e17, then e5 and e1 change places, which
// leaves 16 entries. A present text is exchanged with the first, not moved up: C added to A, B, C,
// D gives C, B, A, D and not C, A, B, D.
INSTANTIATE_TEST_SUITE_P(
    Table, AddHistoryTable,
    testing::Values(
        AddCase{"FirstEntry", {}, "1+1", false, {"1+1"}},
        AddCase{"NewTextGoesFirst", {"A", "B"}, "C", false, {"C", "A", "B"}},
        AddCase{"AppendedTextGoesLast", {"A", "B"}, "C", true, {"A", "B", "C"}},
        AddCase{"PresentTextChangesPlacesWithFirst",
                {"A", "B", "C", "D"},
                "C",
                false,
                {"C", "B", "A", "D"}},
        AddCase{"AppendingPresentTextAlsoExchanges", {"A", "B", "C"}, "B", true, {"B", "A", "C"}},
        AddCase{"FirstAgainChangesNothing", {"A", "B"}, "A", false, {"A", "B"}},
        AddCase{"ComparisonIsExact", {"a+1", "a+1 "}, "A+1", false, {"A+1", "a+1", "a+1 "}},
        AddCase{"BlanksAreAnEntry", {"1"}, "  ", false, {"  ", "1"}},
        AddCase{"EmptyTextIgnored", {"A"}, "", false, {"A"}},
        AddCase{"SixteenGrowToSeventeen", Numbered(1, 16), "new", false,
                Join({"new"}, Numbered(1, 16))},
        AddCase{"SeventeenLoseTheLastBeforeInsertion", Numbered(1, 17), "new", false,
                Join({"new"}, Numbered(1, 16))},
        AddCase{"SeventeenAppendReplacesTheLast", Numbered(1, 17), "new", true,
                Join(Numbered(1, 16), {"new"})},
        AddCase{"LastOfSeventeenIsDroppedThenComesFirstAsNew", Numbered(1, 17), "e17", false,
                Join({"e17"}, Numbered(1, 16))},
        AddCase{"PresentTextWithSeventeenStillDropsTheLast", Numbered(1, 17), "e5", false,
                Join({"e5", "e2", "e3", "e4", "e1"}, Numbered(6, 16))}),
    [](const testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });

struct MatchCase {
    const char* name;
    Entries entries;
    std::string text;
    // Zero-based index of the first match, or -1 for none.
    int expected;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.name;
}

class FindHistoryMatchTable : public testing::TestWithParam<MatchCase> {};

TEST_P(FindHistoryMatchTable, FirstEntryBeginningWithTheText) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(c.expected, ListOf(c.entries).FindHistoryMatch(c.text));
}

// Two entries begin with 1+ and another stands between them, so a search that took the last match
// would answer 2 instead of 0.
const Entries kMatchList = {"1+1", "12", "1+2"};

// An empty text is a prefix of any entry, so it gives 0, but -1 when the list has no entry at all.
// The multibyte row searches for 3 and the byte C3, the first half of the UTF-8 form of the
// multiplication sign: matching goes by bytes and may end inside a character.
INSTANTIATE_TEST_SUITE_P(Table, FindHistoryMatchTable,
                         testing::Values(MatchCase{"FirstOfSeveral", kMatchList, "1+", 0},
                                         MatchCase{"WholeEntry", kMatchList, "1+2", 2},
                                         MatchCase{"LaterEntry", kMatchList, "12", 1},
                                         MatchCase{"NoEntry", kMatchList, "x", -1},
                                         MatchCase{"LongerThanEveryEntry", kMatchList, "1+1+", -1},
                                         MatchCase{"CaseSensitive", {"a+1"}, "A", -1},
                                         MatchCase{"EmptyTextMatchesFirst", kMatchList, "", 0},
                                         MatchCase{"EmptyList", {}, "", -1},
                                         MatchCase{"MultibyteBytes", {"3×4", "3*4"}, "3\xc3", 0}),
                         [](const testing::TestParamInfo<MatchCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(HistoryAccess, IndexPastTheEndIsEmpty) {
    const HistoryList list = ListOf({"A"});
    EXPECT_EQ("A", list[0]);
    EXPECT_EQ("", list[1]);
    // The largest std::size_t, which is what a -1 from FindHistoryMatch turns into when used as an
    // index. A bounds check that added one to the index would wrap to 0 and let it through.
    EXPECT_EQ("", list[static_cast<std::size_t>(-1)]);
}

struct LoadCase {
    const char* name;
    // Raw bytes of the file. Rows with a NUL must pass the length to std::string, since
    // construction from a bare literal stops at the NUL.
    std::string content;
    Entries expected;
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadHistoryTable : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadHistoryTable, SplitsAtEveryRunOfLineBreaks) {
    const LoadCase& c = GetParam();
    TestDir dir;
    WriteBytes(dir.File("history.ini"), c.content);
    HistoryList list;
    list.LoadHistory(dir.File("history.ini"));
    EXPECT_EQ(c.expected, list.Entries());
}

// Gives the exact bytes SaveHistory writes for entries without line breaks: CR LF after each one,
// the last included.
std::string Lines(const Entries& entries) {
    std::string text;
    for (const std::string& entry : entries) {
        text += entry + "\r\n";
    }
    return text;
}

// Of e1..e20 the first 17 fill the list, then e18, e19 and e20 take the last slot in turn, leaving
// e1..e16 and e20. A further e5 drops e20 and changes places with e1, so 16 entries remain. The 65
// letters are 64 longer than the single a, so a duplicate check that kept only the low six bits of
// the length would see equal lengths. The row with texts of one to nine bytes puts its breaks at
// differing offsets within a machine word.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadHistoryTable,
    testing::Values(
        LoadCase{"EmptyFile", "", {}},
        LoadCase{"WrittenByTheProgram", "2*3\r\n1+1\r\n", {"2*3", "1+1"}},
        LoadCase{"LfLineEnds", "a\nb\n", {"a", "b"}}, LoadCase{"CrLineEnds", "a\rb\r", {"a", "b"}},
        LoadCase{"NoFinalLineEnd", "a\r\nb", {"a", "b"}},
        LoadCase{"BlankLinesAndRunsVanish", "\r\n\r\na\n\n\r\rb\r\n\n", {"a", "b"}},
        LoadCase{"SpacesAndTabsBelongToTheLine", " \r\n\t1 \r\n", {" ", "\t1 "}},
        LoadCase{"OnlyLineBreaks", "\r\n\n\r", {}},
        LoadCase{"DuplicateOfFirstLineChangesNothing", "a\r\nb\r\na\r\n", {"a", "b"}},
        LoadCase{"DuplicateOfLaterLineExchangesWithFirst", "a\r\nb\r\nb\r\n", {"b", "a"}},
        LoadCase{"NulEndsTheContent", std::string("a\r\nb\0c\r\nd\r\n", 11), {"a", "b"}},
        LoadCase{"NulFirstGivesNothing", std::string("\0a\r\n", 4), {}},
        LoadCase{
            "BytesKeptAsTheyAre", "\xff\xfe\r\n\xe4\xb8\xad\r\n", {"\xff\xfe", "\xe4\xb8\xad"}},
        LoadCase{"SeventeenDistinctLinesKept", Lines(Numbered(1, 17)), Numbered(1, 17)},
        LoadCase{"TwentyDistinctLinesGiveFirstSixteenAndLast", Lines(Numbered(1, 20)),
                 Join(Numbered(1, 16), {"e20"})},
        // Past 17 lines: the first 16 only change places, the last slot takes each new line.
        LoadCase{"LaterDuplicateExchangesWithFirstAndDropsTheLast",
                 Lines(Numbered(1, 20)) + "e5\r\n",
                 Join({"e5", "e2", "e3", "e4", "e1"}, Numbered(6, 16))},
        LoadCase{"DuplicateOfTheSixteenthExchangesWithFirst",
                 Lines(Join(Join(Numbered(1, 15), {"sixteen"}), Numbered(17, 20))) + "sixteen\r\n",
                 Join(Join({"sixteen"}, Numbered(2, 15)), {"e1"})},
        LoadCase{"DuplicateOfTheLastSlotIsTakenAgain", Lines(Numbered(1, 20)) + "e20\r\n",
                 Join(Numbered(1, 16), {"e20"})},
        LoadCase{"SameLengthOtherBytesIsNew", Lines(Numbered(1, 20)) + "x16\r\n",
                 Join(Numbered(1, 16), {"x16"})},
        LoadCase{"LengthSixtyFourLongerIsNew",
                 Lines(Join({"a"}, Numbered(2, 20))) + std::string(65, 'a') + "\r\n",
                 Join(Join({"a"}, Numbered(2, 16)), {std::string(65, 'a')})},
        LoadCase{"DuplicateAfterALengthSixtyFourLonger",
                 Lines(Join({"a"}, Numbered(2, 20))) + std::string(65, 'a') + "\r\na\r\n",
                 Join({"a"}, Numbered(2, 16))},
        LoadCase{"BreaksAtEveryPlaceOfAWord",
                 "1\n22\r333\r\n4444\n\n55555\r\r666666\r\n7777777\n"
                 "88888888\r999999999\n",
                 {"1", "22", "333", "4444", "55555", "666666", "7777777", "88888888", "999999999"}},
        LoadCase{"MegabyteLineKept",
                 std::string(3 << 20, 'm') + "\r\nb\r\n",
                 {std::string(3 << 20, 'm'), "b"}}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// Files of a few letters and line breaks, read as AddHistory takes their lines one by one.
TEST(LoadHistoryLines, ReadAsEachLineAddedInTurn) {
    TestDir dir;
    const std::string path = dir.File("history.ini");
    // A fixed seed makes the same 300 files on each run, so a failing file number can be
    // reproduced.
    unsigned seed = 12345;
    const auto next = [&seed](unsigned below) {
        // Unsigned overflow wraps by definition, so the sequence is well defined. The result comes
        // from the upper bits because the low bits of such a generator repeat after short periods.
        // The remainder lies between 0 and below - 1, so below must not be 0.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % below;
    };
    const auto randomText = [&next](unsigned letters) {
        std::string text;
        const unsigned length = next(600);
        for (unsigned i = 0; i < length; ++i) {
            // The literal holds a, b, CR, LF and c in that order: with 4 letters the index stops
            // at LF, with 5 it can also reach c. So small an alphabet makes breaks frequent and
            // lines short, so lines often repeat and exercise the exchange with the first entry.
            text += "ab\r\nc"[next(letters)];
        }
        return text;
    };
    const auto addLines = [](HistoryList& list, const std::string& text) {
        std::size_t begin = 0;
        while (begin < text.size()) {
            // find_first_of gives npos when no break is left. The minimum turns that into the end
            // of the text, so a last line without a break is added too.
            const std::size_t end = std::min(text.find_first_of("\r\n", begin), text.size());
            // Between CR and LF the piece is empty and AddHistory ignores it: a, CR, LF, b gives
            // a, an empty piece and b.
            list.AddHistory(std::string_view(text).substr(begin, end - begin), true);
            begin = end + 1;
        }
    };
    for (int file = 0; file < 300; ++file) {
        // Every third list already holds entries of its own, of lines alike.
        HistoryList expected;
        if (file % 3 == 2) {
            addLines(expected, randomText(4));
        }
        // Copied before the content is added, so both lists start equal. From here expected grows
        // through AddHistory and list through LoadHistory, which adds to the entries already held
        // instead of replacing them.
        HistoryList list = expected;
        const std::string content = randomText(file % 2 == 0 ? 4 : 5);
        WriteBytes(path, content);
        addLines(expected, content);
        list.LoadHistory(path);
        ASSERT_EQ(expected.Entries(), list.Entries()) << "file " << file << ": " << content;
    }
}

TEST(LoadHistoryBound, LargeFileIsReadUpToTheBoundAndTheCutLineDropped) {
    TestDir dir;
    const std::string path = dir.File("history.ini");
    // Lines of 10 bytes: the bound falls inside one of them.
    std::string content;
    // The extra 1000 lines carry the file well past the bound, so whole lines beyond it have to be
    // left out as well as the cut one.
    const int lineCount = static_cast<int>(HistoryList::kMaxHistoryFileBytes / 10) + 1000;
    // L, seven digits, CR and LF make 10 bytes, and the terminator fits as well.
    char line[16];
    for (int i = 0; i < lineCount; ++i) {
        std::snprintf(line, sizeof(line), "L%07d\r\n", i);
        content += line;
    }
    WriteBytes(path, content);
    const int lastWhole = static_cast<int>(HistoryList::kMaxHistoryFileBytes / 10) - 1;
    ASSERT_NE(0u, HistoryList::kMaxHistoryFileBytes % 10) << "the bound must cut a line";

    HistoryList list;
    list.LoadHistory(path);
    Entries expected;
    // The first 16 lines keep their places while the later ones replace each other in the
    // seventeenth slot, where the last whole line remains.
    for (int i = 0; i < 16; ++i) {
        std::snprintf(line, sizeof(line), "L%07d", i);
        expected.push_back(line);
    }
    std::snprintf(line, sizeof(line), "L%07d", lastWhole);
    expected.push_back(line);
    EXPECT_EQ(expected, list.Entries());
    // A history, not a failure: the next calculation replaces the file as usual.
    list.AddHistory("1+1", false);
    ASSERT_TRUE(list.SaveHistory(path));
    // Adding to the full list drops its last entry first, so lastWhole is gone and the first 16
    // lines follow 1+1.
    EXPECT_EQ(Lines(Join({"1+1"}, Entries(expected.begin(), expected.end() - 1))), ReadBytes(path));
}

// The expression box takes texts of any length: a full history of million-character entries
// comes back whole at the next start.
TEST(LoadHistoryBound, FullHistoryOfMillionCharacterEntriesReadsBackWhole) {
    TestDir dir;
    Entries entries;
    for (std::size_t i = 0; i < HistoryList::kMaxHistoryEntries; ++i) {
        // A different letter for each entry keeps them distinct; a repeat would be exchanged
        // instead of appended. In the file each one takes 1,000,002 bytes with its line end, so
        // the read bound must leave room for kMaxHistoryEntries of these.
        entries.push_back(std::string(1'000'000, static_cast<char>('a' + i)));
    }
    ASSERT_TRUE(ListOf(entries).SaveHistory(dir.File("history.ini")));
    HistoryList loaded;
    loaded.LoadHistory(dir.File("history.ini"));
    EXPECT_EQ(entries, loaded.Entries());
}

TEST(LoadHistoryBound, OneHugeLineGivesAnEmptyHistory) {
    TestDir dir;
    // One byte over the bound and no line break: the cut line is the only one, and dropping it
    // leaves nothing. In a file that fits, a last line without a break is kept, as the
    // NoFinalLineEnd row shows.
    WriteBytes(dir.File("history.ini"), std::string(HistoryList::kMaxHistoryFileBytes + 1, 'x'));
    HistoryList list;
    list.LoadHistory(dir.File("history.ini"));
    EXPECT_EQ(0u, list.Size());
}

#if !defined(_WIN32) // needs POSIX: a FIFO
TEST(LoadHistoryPaths, UnreadablePathsGiveAnEmptyHistory) {
    TestDir dir;
    WriteBytes(dir.File("plain"), "a\r\n");
    ASSERT_EQ(0, mkfifo(dir.File("fifo").c_str(), 0600)); // would block a reader for ever
    // The paths fail in different ways, among them a missing file, a FIFO, a regular file used as
    // a directory, a name of 600 characters, which is longer than common file systems allow, and
    // an empty path.
    const std::string paths[] = {dir.File("history.ini"),
                                 dir.Text(),
                                 dir.File("fifo"),
                                 dir.File("plain") + "/history.ini",
                                 dir.File(std::string(600, 'n')),
                                 ""};
    for (const std::string& path : paths) {
        HistoryList list;
        list.LoadHistory(path);
        EXPECT_EQ(0u, list.Size()) << path;
    }
    EXPECT_EQ((std::set<std::string>{"fifo", "plain"}), dir.Names()) << "loading never writes";
}
#endif

#if !defined(_WIN32) // needs POSIX: fork and file modes
// A history file that exists but could not be read keeps its entries: the entries of this run
// stay in memory and never replace it, not even once it has become readable again. The next
// run reads it.
TEST(UnreadableHistory, IsNeverReplacedInThatRun) {
    TestDir dir;
    const std::string path = dir.File("history.ini");
    const std::string before = Lines(Numbered(1, 5));
    // Root may read a file whatever its mode, so as root the chmod to 0 would not make the load
    // fail. The lambda folds its checks into one result because an expectation that failed in a
    // forked process would not be counted in this one.
    const int outcome = RunAsOrdinaryUser(dir.path(), [&] {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before its mode changes.
        std::ofstream(path, std::ios::binary) << before;
        if (chmod(path.c_str(), 0) != 0) {
            return false;
        }
        HistoryList list;
        list.LoadHistory(path);
        list.AddHistory("1+1", false);
        const bool refusedWhileUnreadable = !list.SaveHistory(path);
        const bool calculatingGoesOn = list.Entries() == Entries{"1+1"};
        if (chmod(path.c_str(), 0600) != 0) {
            return false;
        }
        list.AddHistory("2*3", false);
        const bool refusedOnceReadable = !list.SaveHistory(path);
        // A new list loads the same path without trouble, so the refusal to save belongs to the
        // object whose load failed and not to the file.
        HistoryList nextRun;
        nextRun.LoadHistory(path);
        return refusedWhileUnreadable && calculatingGoesOn && refusedOnceReadable &&
               nextRun.Entries() == Numbered(1, 5);
    });
    EXPECT_EQ(1, outcome);
    EXPECT_EQ(before, ReadBytes(path));
    EXPECT_EQ(std::set<std::string>{"history.ini"}, dir.Names());
}
#endif

#if !defined(_WIN32) // needs POSIX: a FIFO
TEST(UnreadableHistory, NamedPipeIsNotReplaced) {
    TestDir dir;
    const std::string path = dir.File("history.ini");
    // Nothing writes to this FIFO, so a plain blocking open for reading would hang the test. The
    // save must be refused too, since it would put a regular file in the place of the pipe.
    ASSERT_EQ(0, mkfifo(path.c_str(), 0600));
    HistoryList list;
    list.LoadHistory(path);
    list.AddHistory("1+1", false);
    EXPECT_FALSE(list.SaveHistory(path));
    EXPECT_TRUE(std::filesystem::is_fifo(path));
    EXPECT_EQ(std::set<std::string>{"history.ini"}, dir.Names());
}
#endif

struct RemoveCase {
    const char* name;
    std::size_t index;
    // What RemoveHistory returns; false goes with an unchanged list.
    bool removed;
    Entries after;
};

void PrintTo(const RemoveCase& c, std::ostream* os) {
    *os << c.name;
}

class RemoveHistoryTable : public testing::TestWithParam<RemoveCase> {};

// The file after a removal holds the other entries in their order, byte for byte.
TEST_P(RemoveHistoryTable, RemovesOneEntryAndTheFileFollows) {
    const RemoveCase& c = GetParam();
    TestDir dir;
    const std::string path = dir.File("history.ini");
    HistoryList list = ListOf({"a", "b", "c"});
    EXPECT_EQ(c.removed, list.RemoveHistory(c.index));
    EXPECT_EQ(c.after, list.Entries());
    // Saved even when nothing was removed: index 3, equal to the size, is turned down but must
    // leave the list able to save all three entries.
    ASSERT_TRUE(list.SaveHistory(path));
    EXPECT_EQ(Lines(c.after), ReadBytes(path));
}

INSTANTIATE_TEST_SUITE_P(Table, RemoveHistoryTable,
                         testing::Values(RemoveCase{"Newest", 0, true, {"b", "c"}},
                                         RemoveCase{"Middle", 1, true, {"a", "c"}},
                                         RemoveCase{"Oldest", 2, true, {"a", "b"}},
                                         RemoveCase{"PastTheEnd", 3, false, {"a", "b", "c"}}),
                         [](const testing::TestParamInfo<RemoveCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ClearHistory, LeavesAnEmptyFileAndTakesNewEntries) {
    TestDir dir;
    const std::string path = dir.File("history.ini");
    HistoryList list = ListOf({"a", "b"});
    list.ClearHistory();
    // A cleared list is saved as a file of zero bytes instead of being skipped, so cleared entries
    // cannot return at the next load.
    ASSERT_TRUE(list.SaveHistory(path));
    EXPECT_EQ("", ReadBytes(path));
    list.AddHistory("1+1", false);
    ASSERT_TRUE(list.SaveHistory(path));
    EXPECT_EQ("1+1\r\n", ReadBytes(path));
}

TEST(SaveHistory, WritesEveryEntryWithCrLfMostRecentFirst) {
    TestDir dir;
    const std::string path = dir.File("history.ini");
    HistoryList list;
    list.AddHistory("1+1", false);
    ASSERT_TRUE(list.SaveHistory(path));
    EXPECT_EQ("1+1\r\n", ReadBytes(path));
    list.AddHistory("2*3", false);
    ASSERT_TRUE(list.SaveHistory(path));
    EXPECT_EQ("2*3\r\n1+1\r\n", ReadBytes(path));
    // One name is left after two saves, so any helper file used while writing has to be gone by
    // now.
    EXPECT_EQ(std::set<std::string>{"history.ini"}, dir.Names());
}

TEST(SaveHistory, EmptyListWritesAnEmptyFile) {
    TestDir dir;
    // The old content makes the difference visible between writing an empty file and writing
    // nothing.
    WriteBytes(dir.File("history.ini"), "old\r\n");
    ASSERT_TRUE(HistoryList().SaveHistory(dir.File("history.ini")));
    EXPECT_EQ("", ReadBytes(dir.File("history.ini")));
}

TEST(SaveHistory, WhatIsWrittenReadsBackUnchanged) {
    TestDir dir;
    const std::string path = dir.File("history.ini");
    // Four odd texts and 13 numbered ones make 17, a full list. The blank, the tab, the UTF-8 text
    // and the lone FF byte must come back unchanged, so neither saving nor loading may trim or
    // convert.
    const Entries entries = Join({" lead", "trail\t", "中文+1", "\xff"}, Numbered(1, 13));
    ASSERT_TRUE(ListOf(entries).SaveHistory(path));
    HistoryList loaded;
    loaded.LoadHistory(path);
    EXPECT_EQ(entries, loaded.Entries());
}

struct BrokenEntryCase {
    const char* name;
    Entries entries;
    std::string file;
};

void PrintTo(const BrokenEntryCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveBrokenEntry : public testing::TestWithParam<BrokenEntryCase> {};

// An entry with a line break comes back as it was written: one entry, the text before the break.
TEST_P(SaveBrokenEntry, CutsTheEntryAtItsFirstLineBreak) {
    TestDir dir;
    const std::string path = dir.File("history.ini");
    ASSERT_TRUE(ListOf(GetParam().entries).SaveHistory(path));
    EXPECT_EQ(GetParam().file, ReadBytes(path));
    HistoryList loaded;
    loaded.LoadHistory(path);
    // Each saved entry ends with one LF, so the count of LFs is the number of entries to load
    // back. This needs rows whose texts still differ after the cut, since equal ones would become
    // one entry.
    EXPECT_EQ(loaded.Size(), static_cast<std::size_t>(
                                 std::count(GetParam().file.begin(), GetParam().file.end(), '\n')));
}

// Saving keeps the part before the first CR or LF and writes nothing for an entry that starts with
// one, so the row BreakFirst has no blank line in its file. In TwoLines the b after the break is
// lost and does not become an entry of its own.
INSTANTIATE_TEST_SUITE_P(Table, SaveBrokenEntry,
                         testing::Values(BrokenEntryCase{"Lf", {"1+2\n", "3"}, "1+2\r\n3\r\n"},
                                         BrokenEntryCase{"CrLf", {"1+2\r\n"}, "1+2\r\n"},
                                         BrokenEntryCase{"LoneCr", {"0x1F\r+1"}, "0x1F\r\n"},
                                         BrokenEntryCase{"TwoLines", {"a\nb", "c"}, "a\r\nc\r\n"},
                                         BrokenEntryCase{
                                             "BreakFirst", {"\nlost", "kept"}, "kept\r\n"}),
                         [](const testing::TestParamInfo<BrokenEntryCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(SaveHistory, FailureLeavesNoFileBehind) {
    TestDir dir;
    WriteBytes(dir.File("plain"), "x");
    const HistoryList list = ListOf({"1+1"});
    // The missing directory must not be created by the attempt, so the last line of the test still
    // finds plain alone.
    EXPECT_FALSE(list.SaveHistory(dir.File("missing/history.ini")));
    EXPECT_FALSE(list.SaveHistory(dir.File("plain") + "/history.ini"));
    EXPECT_FALSE(list.SaveHistory(dir.Text()));
    EXPECT_EQ(std::set<std::string>{"plain"}, dir.Names());
}

#if !defined(_WIN32) // needs POSIX: fork and RLIMIT_FSIZE
TEST(SaveHistory, FullDiskKeepsTheOldHistoryWhole) {
    TestDir dir;
    const std::string path = dir.File("history.ini");
    const std::string before = Lines(Numbered(1, 17));
    WriteBytes(path, before);
    // The first entry alone is 8192 bytes, twice the limit of 4096 set below, so the file cannot
    // be written in full.
    const HistoryList list = ListOf({std::string(8192, 'x'), "1+1"});
    // Writing over the old file in place would have destroyed it by the time the limit is hit. The
    // new content has to be complete before it takes the place of the old.
    EXPECT_EQ(0, RunOnFullDisk(4096, [&] { return list.SaveHistory(path); }));
    EXPECT_EQ(before, ReadBytes(path));
    EXPECT_EQ(std::set<std::string>{"history.ini"}, dir.Names());
}
#endif

} // namespace
