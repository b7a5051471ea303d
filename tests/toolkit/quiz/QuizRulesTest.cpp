// The rules that the quizzes share and that need no screen: how an answer is broken into lines and
// judged, and how a sentence with gaps is read.
#include <gmock/gmock.h>

#include "toolkit/quiz/ChoiceJudge.h"
#include "toolkit/quiz/GapSentence.h"

namespace {

using namespace testing;
using quiz::ChoiceJudge;
using quiz::GapSentence;
using quiz::Word;

TEST(QuizAnswerLines, ALongAnswerIsBrokenButNotBeforeItsLastLine) {
    // The lambda returns those of the given blanks that wrapping turned into line breaks. The 130
    // characters are otherwise all "x", so a line can break only at a blank.
    const auto breaksAmong = [](const std::vector<int>& blanks) {
        std::string text(130, 'x');
        for (const int index : blanks) text[index] = ' ';
        text = quiz::lineWrappnig(text);
        std::vector<int> breaks = blanks;
        // The indices are those of the unwrapped text, so this relies on a break replacing its
        // blank and not being inserted beside it.
        std::erase_if(breaks, [&](int index) { return text[index] != '\n'; });
        return breaks;
    };
    EXPECT_THAT(breaksAmong({10, 34}), IsEmpty());
    // A blank after 34 characters stays and one after 35 breaks. After the break at 35 a new line
    // starts at 36, so the blank at 69 follows only 33 characters and stays.
    EXPECT_THAT(breaksAmong({10, 35, 69}), ElementsAre(35));
    // The blank at 120 follows 39 characters, enough for a break, but only nine characters come
    // after it.
    EXPECT_THAT(breaksAmong({40, 80, 120}), ElementsAre(40, 80));
    EXPECT_EQ(quiz::lineWrappnig("up#down"), "up\ndown");
}

TEST(QuizJudge, AnAnswerWrittenWithALineBreakSignIsRightAsItsItem) {
    // The item is shown on two lines; the answer cell keeps its "#".
    ChoiceJudge judge({quiz::lineWrappnig("up the hill#and down"), "left"},
                      {"up the hill#and down"});
    EXPECT_EQ(judge.fault(), "");
    std::vector<std::string> records;
    judge.onAnswer = [&](const std::string& given, const std::string& correct) {
        records.push_back(given + "|" + correct);
    };
    EXPECT_FALSE(judge.isCorrect("left"));
    EXPECT_TRUE(judge.isCorrect("up the hill\nand down"));
    // A wrong answer is recorded against "None". A right one is recorded with its line break
    // turned into a blank, beside the answer as its cell has it, "#" included.
    EXPECT_THAT(records, ElementsAre("left|None", "up the hill and down|up the hill#and down"));
}

TEST(QuizJudge, EveryRightAnswerIsNeededAndAnItemCountsOnce) {
    ChoiceJudge judge({"cat", "dog", "cow"}, {"cat", "cow"});
    EXPECT_TRUE(judge.solve("cat"));
    // Solving an item again still succeeds, but the count stays at 1, so repeating "cat" cannot
    // stand in for "cow".
    EXPECT_TRUE(judge.solve("cat"));
    EXPECT_FALSE(judge.solve("hen")) << "no such item";
    EXPECT_EQ(judge.getSolvedCount(), 1);
    EXPECT_FALSE(judge.isSolved());
    EXPECT_TRUE(judge.solve("cow"));
    EXPECT_TRUE(judge.isSolved());
}

TEST(QuizJudge, AProblemThatCannotBeSolvedHasAFault) {
    const std::vector<std::string> eight{"a", "b", "c", "d", "e", "f", "g", "h"};
    const std::pair<ChoiceJudge, const char*> faulty[] = {
        {ChoiceJudge(eight, {"a"}), "more than 7 answers"},
        {ChoiceJudge({"a", "b"}, {}), "no right answer"},
        {ChoiceJudge({"a", "b"}, {"c"}), "not among the answers"},
        {ChoiceJudge({"a", "b"}, {"a", "a"}), "named twice"},
    };
    for (const auto& [judge, fault] : faulty) EXPECT_THAT(judge.fault(), HasSubstr(fault));
    // Seven items is the most allowed, and the right answers here are the first and the last of
    // them.
    EXPECT_EQ(ChoiceJudge({"a", "b", "c", "d", "e", "f", "g"}, {"a", "g"}).fault(), "");
}

TEST(QuizGaps, BracketsMakeGapsThatKeepTheirBlanksAndTheirCardsComeFirst) {
    // The backslash before the quote is dropped. The comma after a bracket joins the gap's word,
    // while the full stop stays a word of its own. Among the extra cards, blanks around "x" are
    // trimmed and the quotes hold "y,z" together.
    const GapSentence sentence = GapSentence::parse(R"(\"A  [big cat], on [it].)", " x , \"y,z\"");
    EXPECT_THAT(sentence.words, ElementsAre(Word{"\"A"}, Word{"big cat,", true}, Word{"on"},
                                            Word{"it", true}, Word{"."}));
    EXPECT_THAT(sentence.cardWords(), ElementsAre("big cat,", "it", "x", "y,z"));
    EXPECT_EQ(sentence.fault(), "");
}

TEST(QuizGaps, ASentenceNeedsOneToTwelveCards) {
    EXPECT_THAT(GapSentence::parse("No gap.", "").fault(), HasSubstr("not 0"));
    // The gap's own card counts too: one gap and eleven extras make twelve, and the "m" below
    // makes thirteen.
    EXPECT_EQ(GapSentence::parse("[a]", "b,c,d,e,f,g,h,i,j,k,l").fault(), "");
    EXPECT_THAT(GapSentence::parse("[a]", "b,c,d,e,f,g,h,i,j,k,l,m").fault(), HasSubstr("not 13"));
}

}  // namespace
