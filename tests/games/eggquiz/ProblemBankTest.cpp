/*
 * Loads problems from the pack and from small tables made here, and checks them without showing a
 * quiz. For the pack, checkEveryLevel draws every level of a course with many seeds and hands each
 * problem to a check that works out its answer from the texts the child gets. The other tests feed
 * ProblemBank chosen rows and look at what it returns, and at the complaints and alerts it leaves
 * in the rig. The rig must therefore be made before the bank is used, since it supplies the files.
 */
#include "games/eggquiz/bank/ProblemBank.h"

#include <gmock/gmock.h>

#include <sstream>

#include "base/MavoUtil.h"
#include "base/Random.h"
#include "core/UserManager.h"
#include "games/eggquiz/QuizFixture.h"
#include "games/eggquiz/bank/NumberWords.h"
#include "games/eggquiz/bank/Patterns.h"

namespace {

using namespace EggQuiz;
using namespace eggquiz_fixture;
using namespace testing;

// Serves both as the number of seeds tried for each level and as the number of draws when the sets
// of one level are collected.
constexpr int kSeeds = 100;

std::vector<Problem> load(const std::string& level, const std::string& course = "Math") {
    return ProblemBank::getInstance().loadProblemData(course, level);
}

// Blanks out everything but digits and reads what is left, so "12-5=?" gives 12 and 5. A minus
// sign is lost too, and a text without digits gives an empty list.
std::vector<int> numbersIn(std::string text) {
    std::ranges::replace_if(
        text, [](char c) { return c < '0' || c > '9'; }, ' ');
    std::istringstream in(text);
    std::vector<int> numbers;
    for (int number; in >> number;) numbers.push_back(number);
    return numbers;
}

// The checks below work the answers out anew, from what the child is shown.

void checkFormula(const Problem& problem) {
    const std::vector<int> operands = numbersIn(problem.param1);
    // Stops this check at once, because the operands below would otherwise be read past the end of
    // the list.
    ASSERT_EQ(operands.size(), 2u);
    const int a = operands[0];
    const int b = operands[1];
    // The first sign in the text is the operation: in "12-5=?" it is the minus, which makes the
    // expected answer 7.
    const char sign = problem.param1[problem.param1.find_first_of("+-x")];
    EXPECT_EQ(problem.answer, std::to_string(sign == '+' ? a + b : sign == '-' ? a - b : a * b));
    if (problem.param2.empty()) return;
    // Only the ones digits are compared. 27+35 regroups because 7+5 is 12, 42-17 because 2 is less
    // than 7, and 48-17 does not.
    const bool regroups = sign == '+' ? a % 10 + b % 10 > 9 : a % 10 < b % 10;
    EXPECT_EQ(problem.param2, regroups ? "regroupingtrue" : "regroupingfalse");
}

void checkSequence(const Problem& problem) {
    const std::vector<int> terms = numbersIn(problem.answer);
    ASSERT_EQ(terms.size(), 4u);
    // The answer holds all four terms, and param1 is the size of the step. With "5" and anything
    // but "ascending" the step is -5, as in 20, 15, 10, 5.
    const int step = std::stoi(problem.param1) * (problem.param3 == "ascending" ? 1 : -1);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(terms[i] - terms[i - 1], step);
    // The place of the missing term counts from 1, so "2" means the second term, 15 in that
    // example.
    const int missing = terms.at(std::stoi(problem.param2) - 1);
    EXPECT_EQ(correctAnswerOf(problem), std::to_string(missing));
    // For this type the choices hold no cards: when not empty, they are a number that must divide
    // the missing term.
    EXPECT_TRUE(problem.choices.empty() || missing % std::stoi(problem.choices) == 0);
}

void checkExtreme(const Problem& problem, const std::string& question) {
    const bool asksForMost =
        MavoUtil::contains(question, "bigge") || MavoUtil::contains(question, "more");
    const auto [least, most] = std::ranges::minmax(numbersIn(problem.choices));
    EXPECT_EQ(std::stoi(problem.answer), asksForMost ? most : least);
}

void checkOrder(const Problem& problem) {
    std::vector<int> cards = numbersIn(problem.param1);
    std::ranges::sort(cards);
    // Equal cards would stand side by side after sorting. They must not occur, because the child
    // could then swap two cards without changing the order.
    EXPECT_EQ(std::ranges::adjacent_find(cards), cards.end());
    if (!MavoUtil::contains(problem.param2, "from the smallest")) std::ranges::reverse(cards);
    EXPECT_EQ(numbersIn(problem.answer), cards);
}

void checkSign(const Problem& problem) {
    const int difference = std::stoi(problem.param1) - std::stoi(problem.param2);
    // Only the sign of the difference matters: 7 and 4 give 3, hence ">", and equal numbers give
    // "=".
    EXPECT_EQ(correctAnswerOf(problem), difference > 0 ? ">" : difference < 0 ? "<" : "=");
}

void checkOneRightChoice(const Problem& problem, char separator, std::size_t count) {
    const Texts options = MavoUtil::split(problem.choices, separator);
    // A card that comes twice makes the set smaller than the expected count.
    EXPECT_EQ(std::set(options.begin(), options.end()).size(), count);
    EXPECT_EQ(std::ranges::count(options, problem.answer), 1);
}

// The story's two numbers give its answer by one of the operations that the course teaches.
void checkStory(const Problem& problem) {
    const std::vector<int> numbers = numbersIn(problem.param1);
    ASSERT_EQ(numbers.size(), 2u);
    const int a = numbers[0];
    const int b = numbers[1];
    // The difference is taken in the order in which the story tells its numbers, so a story that
    // names the smaller one first cannot pass by subtraction.
    EXPECT_THAT(std::stoi(problem.answer), AnyOf(a + b, a - b, a * b));
}

// Its speaker stays lit for as long as the number is said.
void checkSpokenNumber(const Problem& problem) {
    const std::string words = convertToWords(std::stoi(problem.answer));
    // The spelling ends in a blank, which stays in the key: zero is looked up as "zero .m4a".
    EXPECT_TRUE(ProblemBank::getInstance().loadDurationsheet().contains(words + ".m4a")) << words;
}

// One problem may pass through several checks, as "biggest_and_smallest" does for its answer and
// for its four cards. Types without a check here are still counted by checkEveryLevel.
void checkMath(const Problem& problem) {
    const std::string& type = problem.type;
    if (type == "word_problem") checkStory(problem);
    if (type == "recognize_number" || type == "number_identification") checkSpokenNumber(problem);
    if (type.starts_with("operations")) checkFormula(problem);
    if (type.starts_with("missing_number")) checkSequence(problem);
    if (type == "compare_number_magnitudes") checkOrder(problem);
    if (type == "use_magnitude_symbols") checkSign(problem);
    // The two comparing types keep their question in different parameters, so the caller picks the
    // one to search.
    if (type == "biggest_and_smallest") checkExtreme(problem, problem.param2);
    if (type == "bigger_and_smaller") {
        checkExtreme(problem, problem.param4);
        checkOneRightChoice(problem, ',', 2);
    }
    if (type == "recognize_number" || type == "2digit_numbers" || type == "shapes" ||
        type == "biggest_and_smallest") {
        checkOneRightChoice(problem, ',', 4);
    }
}

void checkLiteracy(const Problem& problem) {
    // A sentence to be ordered has no single right card. Its cards must be exactly the parts of
    // the answer, in whatever order.
    if (problem.type != "ordering_sentence") return checkOneRightChoice(problem, '^', 3);
    EXPECT_THAT(MavoUtil::split(problem.choices, '^'),
                UnorderedElementsAreArray(MavoUtil::split(problem.answer, '^')));
}

// Answers the types that it met.
std::set<std::string> checkEveryLevel(const std::string& course, void (*check)(const Problem&)) {
    Rig rig;
    std::set<std::string> types;
    for (const std::string& level : ProblemBank::getInstance().getLevels(course)) {
        // Stops drawing at the first failure in the test, so that one bad row is not reported
        // again for every later seed and level.
        for (int seed = 0; seed < kSeeds && !Test::HasFailure(); ++seed) {
            // Seeding right before the load makes each draw repeatable from the level and seed
            // that the trace below prints.
            zavedorovu::Random::seed(seed);
            const std::vector<Problem> problems = load(level, course);
            EXPECT_THAT(problems.size(), AnyOf(5u, 10u)) << level;
            for (const Problem& problem : problems) {
                SCOPED_TRACE(fmt::format("{}, seed {}, row {}", level, seed, problem.templateId));
                check(problem);
                types.insert(problem.type);
            }
        }
    }
    // A row that the bank skipped or a draw that it could not make different would leave a
    // complaint or an alert, even if the remaining problems were right.
    EXPECT_THAT(rig.complaints(), IsEmpty());
    EXPECT_THAT(rig.journal().alerts(), IsEmpty());
    return types;
}

TEST(EggQuizPack, EveryMathProblemIsRightAndHasOneRightChoice) {
    // The count of types guards the checks themselves: if a type were no longer drawn, nothing
    // else here would notice.
    EXPECT_THAT(checkEveryLevel("Math", checkMath), SizeIs(16));
}

TEST(EggQuizPack, EveryLiteracyProblemHasOneRightChoice) {
    EXPECT_THAT(checkEveryLevel("Literacy", checkLiteracy), SizeIs(13));
}

TEST(EggQuizPatterns, FormulasAreCutAtSignsAndWorkedFromTheLeft) {
    // The range 4~4 can only give 4, which keeps the result fixed. The cut after the final sign
    // leaves an empty last piece.
    EXPECT_THAT(parseFomula("3+4~4="), ElementsAre("3", "+", "4", "=", ""));
    // There is no precedence: 2+3 is 5, times 4 is 20, minus 1 is 19, and what follows the equals
    // sign is ignored.
    EXPECT_EQ(executeFomula(parseFomula("2+3x4-1=9+9")), 19);
    // The product is far beyond an int, and the result stops at the largest one instead of
    // wrapping round.
    EXPECT_EQ(executeFomula(parseFomula("99999x99999x99999")), std::numeric_limits<int>::max());
    EXPECT_EQ(checkRandom("3~"), "3~");
    // An empty text adds no separator at the start, but does so once something stands before it,
    // hence the two in a row.
    EXPECT_EQ(getJoinString({"", "a", "", "b"}, "^"), "a^^b");
    EXPECT_TRUE(checkRegrouping(50, '+', 110));
    EXPECT_TRUE(checkRegrouping(105, '-', 90));
    EXPECT_FALSE(checkRegrouping(8, 'x', 16));
}

TEST(EggQuizPatterns, NumbersAreSpeltInEnglish) {
    const std::map<int, std::string> words = {{0, "zero "},
                                              {19, "nineteen "},
                                              {40, "forty "},
                                              {100, "one hundred "},
                                              {215, "two hundred and fifteen "},
                                              {999, "nine hundred and ninety nine "}};
    for (const auto& [number, spelt] : words) EXPECT_EQ(convertToWords(number), spelt);
    // Zero gives no words here, unlike in convertToWords, where it is spelt out.
    EXPECT_EQ(numToWords(0, "hundred "), "");
}

TEST(EggQuizBank, ALevelIsOneOfItsSetsUnlessTheDeveloperAsksForAll) {
    Rig rig(
        withMathTable("Quiz_1\t1\t1~2\nquiz_1\t2\t3\nother_1\t2\t1\n"
                      "\t\t\t1\tword_problem\tOne?\t\t\t\t\t1\n"
                      "\t\t\t2\tword_problem\tTwo?\t\t\t\t\t2\n"
                      "\t\t\t3\tword_problem\tOld?\t\t\t\t\t9\n"
                      "\t\t\t3\tword_problem\tThree?\t\t\t\t\t3\n"));
    ProblemBank& bank = ProblemBank::getInstance();
    EXPECT_THAT(bank.getLevels("Math"), ElementsAre("quiz_1"));

    std::set<std::pair<int, std::string>> drawn;
    for (int i = 0; i < kSeeds; ++i) {
        int set = 0;
        const auto problems = bank.loadProblemData("Math", "QUIZ_1", &set);
        ASSERT_THAT(problems, SizeIs(1));
        drawn.emplace(set, problems[0].answer);
    }
    // A hundred draws must show every set and template, and never the overridden answer 9. The
    // pairs come sorted because they are kept in a set.
    EXPECT_THAT(drawn, ElementsAre(Pair(1, "1"), Pair(1, "2"), Pair(2, "3")));

    currentUser().debugMode = currentUser().worksheetAllMode = true;
    // With both flags on, each of the two sets gives its problem instead of one set being drawn.
    EXPECT_THAT(load("quiz_1"), SizeIs(2));
}

TEST(EggQuizBank, AnotherWordAsksForTheFirstCardOfAPair) {
    // "either" names no comparison, so neither size decides the answer. Four pairs make it
    // unlikely that the first cards are right by luck.
    const std::string pair = "bigger_and_smaller|either|number||Which?|Which?|1~99";
    Rig rig(withMathTable(tableOf("quiz_1", {pair, pair, pair, pair})));
    for (const Problem& problem : load("quiz_1")) {
        EXPECT_EQ(problem.choices.substr(0, problem.choices.find(',')), problem.answer);
    }
}

TEST(EggQuizBank, ProblemsDifferUntilTheAnswersRunOutAndAnAlertSaysSo) {
    // Only three answers exist for four rows, so the fourth problem has to repeat one.
    const std::string count = "single_digit_numbers|How many|||||1~3";
    Rig rig(withMathTable(tableOf("quiz_1", {count, count, count, count})));
    const auto problems = load("quiz_1");
    ASSERT_THAT(problems, SizeIs(4));
    EXPECT_THAT((Texts{problems[0].answer, problems[1].answer, problems[2].answer}),
                UnorderedElementsAre("1", "2", "3"));

    // The alert names the fourth row, the first one that could not differ from those before it.
    EXPECT_THAT(rig.journal().alerts(),
                ElementsAre(AllOf(HasSubstr("problem review failed"),
                                  HasSubstr("4,single_digit_numbers,How many,,,"))));
}

TEST(EggQuizBank, AnAnswerThatHadToBeRepeatedIsStillAmongItsCards) {
    // Both rows can only ask for 2, so the second is a repeat from the start, and its drawn cards
    // must still include the 2.
    const std::string hear = "recognize_number||||||2|1~9";
    Rig rig(withMathTable(tableOf("quiz_1", {hear, hear})));
    const auto problems = load("quiz_1");
    ASSERT_THAT(problems, SizeIs(2));
    EXPECT_THAT(numbersIn(problems[1].choices), AllOf(SizeIs(4), Contains(2)));
}

TEST(EggQuizBank, RowsThatWouldLeaveAChildStuckAreSkippedWithTheirLine) {
    // Each row has a flaw of its own, such as an answer below zero, an answer that is not a
    // number, cards without the answer, or one card too many.
    const Texts badRows = {
        "operations_without_objects|1+2+3=?||vertical|||6",
        "operations_drag|1+2=?||sideways|||3",
        "operations_with_objects|2-5=?|||||-3",
        "operations_with_objects|2x3=?|||||6",
        "operations_with_objects|1+2+3=?|||||6",
        "operations_drag|2x3=?||vertical|||6",
        "operations_drag|1+2+3=?||vertical|||6",
        "missing_number|1|5||||1~20",
        "biggest_and_smallest|biggest|||||seven",
        "use_magnitude_symbols|7|seven|Which sign?",
        "single_digit_numbers||||||12",
        "number_identification||||||1000",
        "word_problem|How many?|||||some",
        "word_word||cat||||cat|dog^hen^pig",
        "word_word||cat||||cat|cat^dog^hen^pig",
        "ordering_sentence||||||a ^ b|a ^ b",
        "riddle",
        // Their draws are given up, and what they drew cannot be played.
        "2digit_numbers|How many?|||||many",
        "operations_with_objects|1~2+1~2=?|||||9",
        "recognize_number||||||2",
    };
    Texts rows = badRows;
    // These two resemble rows refused above: three operands are playable when horizontal, and a
    // multiplication is playable as a vertical formula of this type. They show that the bank
    // refuses the combination, not the formula itself.
    rows.push_back("operations_without_objects|1+2+3=?||horizontal|||6");
    rows.push_back("operations_without_objects|2x3=?||vertical|||6");
    Rig rig(withMathTable(tableOf("quiz_1", rows)));

    EXPECT_THAT(load("quiz_1"), ElementsAre(Field(&Problem::param3, "horizontal"),
                                            Field(&Problem::param3, "vertical")));
    ASSERT_THAT(rig.complaints(), SizeIs(badRows.size()));
    for (std::size_t i = 0; i < badRows.size(); ++i) {
        EXPECT_THAT(rig.complaints()[i], HasSubstr(fmt::format("_en.tsv:{}:", i + 2)));
    }
}

TEST(EggQuizBank, DurationsArePlainSecondsWithTwoDecimalsAndOthersAreReported) {
    Rig rig({.files = {{"eggquiz/sounds/durations.tsv",
                        "cat.m4a\t2.35\ndog.m4a\t2.5\nfox.m4a\t4x\nhen\nowl.m4a\t2.35:00\n"}}});
    ProblemBank& bank = ProblemBank::getInstance();
    // Before the sheet is loaded every length is the fallback of 1 second, so this must be asked
    // before the next line.
    EXPECT_EQ(bank.getDuration("cat"), 1);
    bank.loadDurationsheet();
    // Folders are dropped at either kind of slash, and the name is found without its ending.
    EXPECT_FLOAT_EQ(bank.getDuration("any/folder\\cat"), 2.35f);
    // A refused length is not used in part: "2.5" and "4x" both fall back to 1 second, as does a
    // row without a length.
    for (const char* name : {"dog.m4a", "fox.m4a", "hen", "owl.m4a"}) {
        EXPECT_EQ(bank.getDuration(name), 1) << name;
    }
    EXPECT_THAT(rig.complaints(),
                ElementsAre(HasSubstr("durations.tsv:2: the length \"2.5\" is not seconds"),
                            HasSubstr("durations.tsv:3: the length \"4x\""),
                            HasSubstr("durations.tsv:4: the row has 1 cells"),
                            HasSubstr("durations.tsv:5: the length \"2.35:00\"")));
}

}  // namespace
