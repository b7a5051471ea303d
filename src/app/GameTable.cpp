#include "app/GameTable.h"

#include "app/GameRow.h"

// Tracing
#include "games/tracing/lettertrace/LetterTraceScene.h"
#include "games/tracing/lettertracingcard/LetterTracingCardScene.h"
#include "games/tracing/numbertraceext/NumberTraceExtScene.h"
#include "games/tracing/wordtrace/WordTraceScene.h"

// Books
#include "games/books/quiz/ComprehensionScene.h"

// Egg quizzes
#include "games/eggquiz/EggQuizScene.h"
#include "games/eggquiz/bank/ProblemBank.h"

// Counting
#include "games/counting/counting/CountingScene.h"
#include "games/counting/movinginsects/MovingInsects.h"
#include "games/counting/numbertrace/NumberTraceScene.h"

// Spelling
#include "games/spelling/fallingwords/DoraVira.h"
#include "games/spelling/spelling/SpellingScene.h"

// Arithmetic

// Word quizzes
#include "games/wordquiz/wordwindow/WordWindowScene.h"

// Place value
#include "games/placevalue/multiplicationboard/MultiplicationBoardScene.h"
#include "games/placevalue/placevalue/PlaceValueScene.h"
#include "games/placevalue/quickfacts/QuickFactsScene.h"

// Word building

// Matching

// Sentences

// Wooden puzzles

// Shop

// Levelled comprehension

// Digital quiz
#include "games/digitalquiz/DigitalQuizScene.h"

namespace {

GameEntry eggQuiz(const std::string& course) {
    return byParameter(
        "EggQuiz" + course,
        [course](const std::string& level) {
            return EggQuiz::EggQuizScene::createScene(course, level);
        },
        [course] { return EggQuiz::ProblemBank::getInstance().getLevels(course); });
}

}  // namespace

std::vector<GameEntry> gameTable() {
    return {
        // Tracing
        wrapped<LetterTrace>("LetterTrace"),
        numbered(
            "LetterTracingCard", [](int level) { return LetterTracingCard().createScene(level); },
            zavedorovu::lettertracingcard::LetterTracingCardScene::getLevelIDs),
        numbered(
            "NumberTracingExt", [](int level) { return NumberTraceExt().createScene(level); },
            upTo(zavedorovu::numbertraceext::NumberTraceExtScene::kLevelCount)),
        wrapped<WordTrace>("WordTracing"),

        // Books. Started as a game, the quiz lets a developer choose its book and set.
        numbered(
            "Comprehension", [](int) { return ComprehensionScene::createScene("", 0); }, upTo(1)),

        // Egg quizzes
        eggQuiz("Literacy"),
        eggQuiz("Math"),

        // Counting
        numbered("Counting", CountingScene::createScene, zavedorovu::counting::levelIDs),
        wrapped<MovingInsects>("MovingInsects"),
        wrapped<NumberTrace>("NumberTracing"),

        // Spelling
        wrapped<Spelling>("Spelling"),
        wrapped<DoraVira>("DoraVira"),

        // Arithmetic

        // Word quizzes
        registered("WordWindow", WordWindowScene::createScene, zavedorovu::wordwindow::levelIDs),

        // Place value
        registered("MultiplicationBoard", MultiplicationBoardScene::createScene,
                   zavedorovu::multiplicationboard::levelIDs),
        registered("PlaceValue", PlaceValueScene::createScene, zavedorovu::placevalue::levelIDs),
        registered("QuickFacts", QuickFactsScene::createScene, zavedorovu::quickfacts::levelIDs),

        // Word building

        // Matching

        // Sentences

        // Wooden puzzles

        // Shop

        // Levelled comprehension

        // Digital quiz. Started by its name, it tests the first child of class B.
        numbered(
            "DigitalQuiz",
            [](int) {
                DigitalQuiz quiz;
                quiz.setClassroom("B");
                quiz.setStudentNumber(1);
                quiz.setCourseKind(DigitalQuiz::PreTest);
                return quiz.createScene();
            },
            upTo(1), "DigitalQuiz"),

        // Only the level chooser knows this name.
        {.name = "CompMatching", .levels = [] { return asGameLevels(upTo(1)()); }},
    };
}
