// The quiz file's grammar and the rules that need no screen.
#include <gmock/gmock.h>

#include "games/books/quiz/ProblemData.h"

namespace {

using namespace ComprehensionTest;
using namespace testing;
using Texts = std::vector<std::string>;

// Gives the first problem of set 1, as sets count from 1; text without a problem there throws from
// at().
ComprehensionProblem block(const std::string& text) {
    return readSet(text, 1).at(0);
}

std::vector<Texts> blocksOf(const std::string& text, int set) {
    std::vector<Texts> blocks;
    for (const ComprehensionProblem& problem : readSet(text, set)) blocks.push_back(problem.lines);
    return blocks;
}

// A dash separates sets only at the very start of a line: " -d" is trimmed and kept as "-d", while
// "--- next" ends set 1 and its other words are dropped. Blank lines in a row, also ones of spaces
// and tabs, part two problems just once.
TEST(QuizFile, SetsEndAtADashAndProblemsAtAnEmptyLineOrTheSetsEnd) {
    const std::string text = "a\r\n b\t\r\n\r\n \t\n\nc\n -d\n--- next\ne\rf";
    EXPECT_THAT(blocksOf(text, 1), ElementsAre(Texts{"a", "b"}, Texts{"c", "-d"}));
    EXPECT_THAT(blocksOf(text, 2), ElementsAre(Texts{"e", "f"}));
    EXPECT_THAT(blocksOf(text, 3), IsEmpty());
    EXPECT_EQ(readSet(text, 2)[0].lineNumber, 9);
}

// The count and the numbering differ here: "\n-\na" counts as one set, yet in "-\na" set 1 is
// empty and a belongs to set 2. Later separators each add a set, even an empty one, so "a\n-\n-\n"
// has 3.
TEST(QuizFile, ALeadingSeparatorIsNotCountedButEndsSetOne) {
    const std::pair<const char*, int> counts[] = {{"", 0},       {"\n\n", 0},    {"a", 1},
                                                  {"\n-\na", 1}, {"a\n-\nb", 2}, {"a\n-\n-\n", 3}};
    for (const auto& [text, count] : counts) EXPECT_EQ(countSets(text), count) << text;
    EXPECT_THAT(blocksOf("-\na", 1), IsEmpty());
    EXPECT_THAT(blocksOf("-\na", 2), SizeIs(1));
}

// Other kinds must match their whole line, capitals included, so "Matching" and "reordering 2" are
// unknown.
TEST(QuizFile, OnlyTracingIsKnownByAPartOfItsLine) {
    using enum ComprehensionProblem::Kind;
    EXPECT_EQ(block("word tracing 2").kind(), Tracing);
    EXPECT_EQ(block("Matching").kind(), Unknown);
    EXPECT_EQ(block("reordering 2").kind(), Unknown);
}

// A comma after a gap joins its card, "big cat,", but a full stop stays a word of its own. Cards
// are the gaps' words followed by the extra ones, where quotes keep "y,z" together and an escaped
// quote is plain text.
TEST(QuizProblems, BracketsMakeGaps) {
    const auto data = FillTheBlanks::ProblemData::parse(
        block("fill the blanks\np.png\n\\\"A  [big cat], on [it].\n x , \"y,z\"\ns.m4a"));
    using quiz::Word;
    EXPECT_THAT(data.sentence.words, ElementsAre(Word{"\"A"}, Word{"big cat,", true}, Word{"on"},
                                                 Word{"it", true}, Word{"."}));
    EXPECT_THAT(data.sentence.cardWords(), ElementsAre("big cat,", "it", "x", "y,z"));
    EXPECT_EQ(data.soundFile, "s.m4a");
}

TEST(QuizProblems, TheFirstAnswerAndTheQuestionChooseTheLayout) {
    using enum MultipleChoices::ItemType;
    // The first half of a type's name is the question, the second the answers. Only the first
    // answer counts: a.png before b gives images, a.jpg before b.png gives text. A line between
    // the question and the answers makes it an image question, even a bare q.
    const std::pair<const char*, MultipleChoices::ItemType> cases[] = {
        {"Who?\na.png,b\nb", TextAndImage},
        {"Who?\na.jpg,b.png\na.jpg", TextAndText},
        {"q.jpg\na,b\na", ImageAndText},
        {"Who?\nq\na,b\na", ImageAndText},
        {"Who?\nq.png\na.png\na.png", ImageAndImage},
        {"Who?\n\"\"\na", None}};
    for (const auto& [lines, type] : cases) {
        const auto problem = block(std::string("multiple choices\n") + lines);
        EXPECT_EQ(MultipleChoices::ProblemData::parse(problem).determineItemType(), type) << lines;
    }
}

TEST(QuizProblems, MatchingColumnsNeverFaceEachOtherInPairs) {
    // The order is random, so one pass proves little; a fair shuffle of two pairs would get
    // through 20 trials by luck about once in a million.
    for (int trial = 0; trial < 20; ++trial) {
        const auto data = Matching::ProblemData::parse(block("matching\na.jpg, b\nx, y.png"));
        EXPECT_NE(data.leftItems[0].id, data.rightItems[0].id);
        // The first item sets its column's type: "a.jpg, b" is an image column and "x, y.png" a
        // text column.
        EXPECT_EQ(data.leftType, Matching::ColumnType::Image);
        EXPECT_EQ(data.rightType, Matching::ColumnType::Text);
    }
}

TEST(QuizProblems, WhatCannotBeSolvedHasAFault) {
    // Several of these lie one past a limit: the gap's card and 12 extra ones make 13, and there
    // are 8 choices or 8 items to order. Others lack a partner, a gap, a right answer or a word,
    // or name a right answer twice or one that is not offered.
    for (const char* text :
         {"matching\na,b", "matching\na\nb", "fill the blanks\np.png\nNo gap.",
          "fill the blanks\np.png\n[a]\nb,c,d,e,f,g,h,i,j,k,l,m", "multiple choices\nWho?\na,b",
          "multiple choices\nWho?\na,b\nc", "multiple choices\nWho?\na,b\na,a",
          "multiple choices\nWho?\na,b\n\"\"", "multiple choices\nWho?\na,b,c,d,e,f,g,h\na",
          "reordering", "reordering\na,b,c,d,e,f,g,h", "tracing\np.png"}) {
        EXPECT_THAT(faultOf(block(text)), Not(IsEmpty())) << text;
    }
    // These stand exactly at the limits: 1 + 11 = 12 cards, 7 choices and 7 items to order.
    for (const char* text :
         {"fill the blanks\np.png\n[a]\nb,c,d,e,f,g,h,i,j,k,l",
          "multiple choices\nWho?\na,b,c,d,e,f,g\na,g", "reordering\na,b,c,d,e,f,g"}) {
        EXPECT_THAT(faultOf(block(text)), IsEmpty()) << text;
    }
}

}  // namespace
