/*
 * Tests the readers that turn text into rows of cells, and the containers and streams beside them.
 * The readers differ in which lines count as rows, in what happens to blanks and in whether a last
 * line end adds a row, and the expected tables pin down these differences.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/CommentStream.h"
#include "base/MMUtil.h"
#include "base/MavoUtil.h"
#include "base/SkewedVector.h"

namespace {

TEST(Tables, ReadTSVSkipsCommentsAndEmptyLinesWithAnyLineEnd) {
    constexpr auto kText = "# head\r\na\t\tb \r\n\n\t\r #x\nlast";
    EXPECT_EQ(MavoUtil::readTSV(kText), (Table{{"a", "", "b "}, {"", ""}, {" #x"}, {"last"}}));
    EXPECT_EQ(MavoUtil::readRows(kText).back().line, 6);
}

// Every table of the pack is read by one reader, whose rules are all that tell its tables apart.
TEST(Tables, OneReaderCarriesEveryRuleOfWhatIsARow) {
    constexpr auto kText = "#a\tz\n\t \tb\n #c\tx\n\nd\t1\r\n";
    const auto firstCells = [&](const MavoUtil::RowRule& rule) {
        std::vector<std::string> cells;
        for (const auto& [line, row, isComment] : MavoUtil::readRows(kText, rule)) {
            // A dash stands for a row without cells, to tell it from a row whose first cell is
            // empty.
            cells.push_back(fmt::format("{}:{}{}", line, row.empty() ? "-" : row.front(),
                                        isComment ? " (comment)" : ""));
        }
        return cells;
    };
    const std::pair<MavoUtil::RowRule, std::vector<std::string>> cases[] = {
        {{}, {"2:", "3: #c", "5:d"}},
        {{.skipsBlankFirstCell = true}, {"3: #c", "5:d"}},
        {{.commentAfterBlanks = true, .skipsBlankFirstCell = true}, {"5:d"}},
        {MMUtil::kEveryLine, {"1:#a (comment)", "2:", "3:#c (comment)", "4:-", "5:d", "6:-"}},
    };
    for (const auto& [rule, expected] : cases) EXPECT_EQ(firstCells(rule), expected);
}

TEST(Tables, CSVKnowsQuotesAndEscapes) {
    // A comma at the end opens no further field, and a quoted empty field at the end is dropped as
    // well. Quotes may begin inside a field, a doubled quote stands for one, and a backslash takes
    // the next character as it is.
    const std::pair<const char*, TableRow> cases[] = {
        {"a,,b,", {"a", "", "b"}},
        {R"("a""b",c)", {"a\"b", "c"}},
        {R"(\,x\)", {",x"}},
        {R"(a"b,c"d,"")", {"ab,cd"}},
        {"", {}},
    };
    for (const auto& [line, fields] : cases) EXPECT_EQ(MavoUtil::splitCSV(line), fields) << line;
    // An empty line is kept here as a row without cells, unlike in readTSV(), but the last line
    // end adds no row.
    EXPECT_EQ(MavoUtil::readCSV("a\n\nb\n"), (Table{{"a"}, {}, {"b"}}));
    EXPECT_EQ(MavoUtil::combineCSV({"a\"", "b,c"}), R"(a"","b,c",)");
}

TEST(Tables, ParseTSVKeepsEveryLine) {
    // The byte order mark goes and the hash line stays. Blanks are cut before a cell but not after
    // it, and the text after the last line end counts as one more, empty row.
    EXPECT_EQ(MMUtil::ParseTSV("\xEF\xBB\xBF# a\t b \t\r\n\nc\n"),
              (Table{{"# a", "b ", ""}, {}, {"c"}, {}}));
    EXPECT_EQ(MMUtil::ParseTSV(""), Table{});
    // Takes what stands inside brackets and leaves out the rest; the last bracket may stay open.
    EXPECT_EQ(MMUtil::GetStringVector("x[a]y[][b", '['), (TableRow{"a", "", "b"}));
}

TEST(Tables, CommentStreamKeepsLinesApartAndCanKeepBlanks) {
    // Every line comes out with a line end, even the last and those that were only a comment, so
    // line numbers still hold.
    EXPECT_EQ(zavedorovu::CommentStream("a\nb # c\n# d").str(), "a\nb \n\n");

    zavedorovu::CommentStream stream("two words\t7#8\r\nx");
    // Now only the tab parts the two tokens. The comment sign cuts "7#8" down to 7.
    stream.keepBlanksInTokens();
    std::string words;
    int number = 0;
    EXPECT_TRUE(stream >> words >> number);
    EXPECT_EQ(words, "two words");
    EXPECT_EQ(number, 7);
    // The failed read has already moved on to the x of the second line, which is why line() gives
    // 2.
    EXPECT_FALSE(stream >> number);
    EXPECT_EQ(stream.line(), 2);
}

TEST(Tables, SkewedVectorGrowsOverGapsAndRefusesBadIndices) {
    zavedorovu::SkewedVector<int> sheets;
    // Indices start at 1, so this makes three elements, and the untouched second one is 0.
    sheets.growTo(3) = 30;
    sheets.growTo(1) = 10;
    EXPECT_EQ(std::vector(sheets.begin(), sheets.end()), (std::vector{10, 0, 30}));
    EXPECT_THROW(sheets.at(0), std::out_of_range);
    EXPECT_THROW(sheets.at(4), std::out_of_range);
    EXPECT_THROW(sheets.growTo(0), std::range_error);
    // So large an index must be refused by a check and not by trying to allocate the memory.
    EXPECT_THROW(sheets.growTo(2'000'000'000), std::range_error);
}

}  // namespace
