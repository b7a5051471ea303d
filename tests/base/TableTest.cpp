#include <gmock/gmock.h>

#include "base/CommentStream.h"
#include "base/MMUtil.h"
#include "base/MavoUtil.h"
#include "base/SkewedVector.h"

namespace {

TEST(Tables, ReadTSVSkipsCommentsAndEmptyLinesWithAnyLineEnd) {
    constexpr auto kText = "# head\r\na\t\tb \r\n\n\t\r #x\nlast";
    EXPECT_EQ(MavoUtil::readTSV(kText), (Table{{"a", "", "b "}, {"", ""}, {" #x"}, {"last"}}));
    EXPECT_EQ(MavoUtil::readNumberedTSV(kText).back().line, 6);
}

TEST(Tables, CSVKnowsQuotesAndEscapes) {
    const std::pair<const char*, TableRow> cases[] = {
        {"a,,b,", {"a", "", "b"}},
        {R"("a""b",c)", {"a\"b", "c"}},
        {R"(\,x\)", {",x"}},
        {R"(a"b,c"d,"")", {"ab,cd"}},
        {"", {}},
    };
    for (const auto& [line, fields] : cases) EXPECT_EQ(MavoUtil::splitCSV(line), fields) << line;
    EXPECT_EQ(MavoUtil::readCSV("a\n\nb\n"), (Table{{"a"}, {}, {"b"}}));
    EXPECT_EQ(MavoUtil::combineCSV({"a\"", "b,c"}), R"(a"","b,c",)");
}

TEST(Tables, ParseTSVKeepsEveryLine) {
    EXPECT_EQ(MMUtil::ParseTSV("\xEF\xBB\xBF# a\t b \t\r\n\nc\n"),
              (Table{{"# a", "b ", ""}, {}, {"c"}, {}}));
    EXPECT_EQ(MMUtil::ParseTSV(""), Table{});
    EXPECT_EQ(MMUtil::GetStringVector("x[a]y[][b", '['), (TableRow{"a", "", "b"}));
}

TEST(Tables, CommentStreamKeepsLinesApartAndCanKeepBlanks) {
    EXPECT_EQ(zavedorovu::CommentStream("a\nb # c\n# d").str(), "a\nb \n\n");

    zavedorovu::CommentStream stream("two words\t7#8\r\nx");
    stream.keepBlanksInTokens();
    std::string words;
    int number = 0;
    EXPECT_TRUE(stream >> words >> number);
    EXPECT_EQ(words, "two words");
    EXPECT_EQ(number, 7);
    EXPECT_FALSE(stream >> number);
    EXPECT_EQ(stream.line(), 2);
}

TEST(Tables, SkewedVectorGrowsOverGapsAndRefusesBadIndices) {
    zavedorovu::SkewedVector<int> sheets;
    sheets.growTo(3) = 30;
    sheets.growTo(1) = 10;
    EXPECT_EQ(std::vector(sheets.begin(), sheets.end()), (std::vector{10, 0, 30}));
    EXPECT_THROW(sheets.at(0), std::out_of_range);
    EXPECT_THROW(sheets.at(4), std::out_of_range);
    EXPECT_THROW(sheets.growTo(0), std::range_error);
    EXPECT_THROW(sheets.growTo(2'000'000'000), std::range_error);
}

}  // namespace
