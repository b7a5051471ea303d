/*
 * Builds the list of games that AppDelegate's constructor adds to the GameCatalog, row by row and
 * in this order. A row ties a name to a function that makes the game's scene and one that lists
 * its levels. Rows come from the helpers of GameRow.h, from info objects handed to
 * GameEntry::describedBy, or, for the last one, from a plain initializer. When a game is started,
 * the row's creator receives the chosen GameLevel and passes on the part that the game's own
 * function takes.
 */
#include "app/GameTable.h"

#include "app/GameRow.h"

// Tracing
#include "games/tracing/lettertrace/LetterTraceScene.h"
#include "games/tracing/lettertracingcard/LetterTracingCardScene.h"
#include "games/tracing/numbertraceext/NumberTraceExtScene.h"
#include "games/tracing/tutorialtrace/TutorialTraceScene.h"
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
#include "games/arithmetic/doubledigit/DoubleDigitProblemBank.h"
#include "games/arithmetic/doubledigit/DoubleDigitScene.h"
#include "games/arithmetic/equationmaker/EquationMakerScene.h"
#include "games/arithmetic/fishtank/FishTankProblemBank.h"
#include "games/arithmetic/fishtank/FishTankScene.h"
#include "games/arithmetic/linematching/LineMatchingBoard.h"
#include "games/arithmetic/linematching/LineMatchingScene.h"
#include "games/arithmetic/numbertrain/NumberTrainProblemBank.h"
#include "games/arithmetic/numbertrain/NumberTrainScene.h"
#include "games/arithmetic/patterntrain/PatternTrainScene.h"

// Word quizzes
#include "games/wordquiz/whatisthis/WhatIsThisLayer.h"
#include "games/wordquiz/wordkicker/WordKickerInfo.h"
#include "games/wordquiz/wordwindow/WordWindowScene.h"

// Place value
#include "games/placevalue/multiplicationboard/MultiplicationBoardScene.h"
#include "games/placevalue/placevalue/PlaceValueScene.h"
#include "games/placevalue/quickfacts/QuickFactsScene.h"

// Word building
#include "games/wordbuilding/labeling/LabelingScene.h"
#include "games/wordbuilding/lettermatching/LetterMatchingScene.h"
#include "games/wordbuilding/wordmachine/WordMachineScene.h"
#include "games/wordbuilding/wordmatrix/WordMatrixScene.h"
#include "games/wordbuilding/wordnote/WordNoteScene.h"

// Matching
#include "games/matching/animalpuzzle/AnimalPuzzleScene.h"
#include "games/matching/findthematch/VaduVazEzadoScene.h"
#include "games/matching/hundredpuzzle/HundredPuzzleScene.h"
#include "games/matching/numbermatching/NumberMatchingScene.h"
#include "games/matching/shapematching/ShapeMatchingScene.h"
#include "games/matching/thirtypuzzle/ThirtyPuzzleScene.h"

// Sentences
#include "games/sentences/birdphonics/BirdPhonicsScene.h"
#include "games/sentences/readingbird/ReadingBirdScene.h"
#include "games/sentences/sentencebridge/SentenceBridgeScene.h"
#include "games/sentences/sentencemaker/SentenceMakerScene.h"
#include "games/sentences/soundtrain/SoundTrainScene.h"

// Wooden puzzles
#include "games/woodenpuzzles/Entries.h"

// Shop
#include "games/shop/feedingtime/FeedingTimeLayer.h"
#include "games/shop/missingnumber/MissingNumberScene.h"
#include "games/shop/rovuraver/RovurAverScene.h"
#include "games/shop/tapping/TappingScene.h"

// Levelled comprehension
#include "games/lrcomprehension/LRComprehensionScene.h"

// Digital quiz
#include "games/digitalquiz/DigitalQuizScene.h"

namespace {

// Makes the row for one course: "Math" gives a game named "EggQuizMath" whose scene is named
// "EggQuizMathScene". Both lambdas capture the course by value, because they outlive this call and
// the argument is a temporary string. The level reaches the scene as the launcher's parameter
// text, not as a number. The same course text goes to the scene and to the problem bank, so
// changing its spelling here changes the name, the scene's course and the levels together.
GameEntry eggQuiz(const std::string& course) {
    return byParameter(
        "EggQuiz" + course,
        [course](const std::string& level) {
            return EggQuiz::EggQuizScene::createScene(course, level);
        },
        [course] { return EggQuiz::ProblemBank::getInstance().getLevels(course); });
}

}  // namespace

// To add a game, include its header and pick the helper by what its creator takes: `numbered` for
// an int, `registered` for the level as a text, `byParameter` for the launcher's parameter, and
// `wrapped` for a class that is told its level by setLevelID. The name also decides the scene's
// name: "Counting" gets "CountingScene". ThirtyPuzzle and DigitalQuiz pass a fourth argument to
// keep their bare names as scene names, so renaming one of those means changing both texts.
std::vector<GameEntry> gameTable() {
    // Levels come from upTo(n) where they run from 1 to n, so Tapping offers 1, 2 and 3, and
    // otherwise from a function of the game. Such functions are passed by name, without
    // parentheses, so that they run when the levels are asked for and not while the table is
    // built. A lambda adapts those that need more: ReadingBird's fills in the two arguments of
    // levelIDsFor. Comprehension and DigitalQuiz ignore the number they are given and list the
    // single level 1. The vector copies its rows out of this list, so a GameEntry has to stay
    // copyable.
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
        wrapped<TutorialTrace>("TutorialTrace"),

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
        numbered("DoubleDigit", createProblemBankScene<DoubleDigitScene, DoubleDigit_ProblemBank>,
                 [] { return DoubleDigit_ProblemBank().getCandidateLevelIDs(); }),
        numbered("EquationMaker",
                 createProblemBankScene<EquationMakerScene, EquationMakerProblemBank>,
                 EquationMakerProblemBank::getLevelIDs),
        numbered("FishTank", createProblemBankScene<FishTankScene, FishTankProblemBank>,
                 upTo(kFishTankLevels)),
        numbered("LineMatching", createProblemBankScene<LineMatchingScene, LineMatchingProblemBank>,
                 upTo(linematching::kLevels)),
        numbered("NumberTrain", NumberTrainScene::createScene, upTo(kNumberTrainLevels)),
        numbered("PatternTrain", zavedorovu::patterntrain::PatternTrainScene::createScene,
                 upTo(zavedorovu::patterntrain::kPatternTrainLevels)),

        // Word quizzes
        numbered("WhatIsThis", WhatIsThisScene::createScene, whatIsThisLevels),
        GameEntry::describedBy(std::make_shared<WordKickerInfo>()),
        GameEntry::describedBy(std::make_shared<VuzuZariraInfo>()),
        registered("WordWindow", WordWindowScene::createScene, zavedorovu::wordwindow::levelIDs),

        // Place value
        registered("MultiplicationBoard", MultiplicationBoardScene::createScene,
                   zavedorovu::multiplicationboard::levelIDs),
        registered("PlaceValue", PlaceValueScene::createScene, zavedorovu::placevalue::levelIDs),
        registered("QuickFacts", QuickFactsScene::createScene, zavedorovu::quickfacts::levelIDs),

        // Word building
        numbered("LetterMatching", LetterMatchingScene::createScene,
                 zavedorovu::lettermatching::levelIDs),
        numbered("WordMachine", WordMachineScene::createScene, zavedorovu::wordmachine::levelIDs),
        GameEntry::describedBy(std::make_shared<LabelingInfo>()),
        GameEntry::describedBy(std::make_shared<WordMatrixInfo>()),
        numbered("WordNote", WordNote::WordNoteScene::createScene,
                 [] { return WordNote::ProblemBank::getInstance().getLevels(); }),

        // Matching
        numbered("NumberMatching", NumberMatchingScene::createScene,
                 zavedorovu::numbermatching::levelIDs),
        numbered("ShapeMatching", ShapeMatchingScene::createScene,
                 upTo(ShapeMatching::kLevelCount)),
        GameEntry::describedBy(std::make_shared<AnimalPuzzleInfo>()),
        wrapped<VaduVazEzado>("VaduVazEzado"),
        numbered("HundredPuzzle", HundredPuzzleScene::createScene,
                 upTo(hundredpuzzle::kLevelCount)),
        numbered(
            "ThirtyPuzzle", ThirtyPuzzle::ThirtyPuzzleScene::createScene,
            [] { return ThirtyPuzzle::ProblemBank::getInstance().getLevels(); }, "ThirtyPuzzle"),

        // Sentences
        numbered("BirdPhonics", BirdPhonicsScene::createScene, BirdPhonicsScene::getLevelIDs),
        numbered(
            "ReadingBird",
            [](int level) { return ReadingBird::ReadingBirdScene::createScene(level); },
            [] { return ReadingBird::ReadingBirdScene::levelIDsFor(false, ""); }),
        GameEntry::describedBy(std::make_shared<SentenceBridgeInfo>()),
        numbered("SentenceMaker", SentenceMakerScene::createScene,
                 [] {
                     // getCandidateLevelIDs is called on an object here, so a scene is made just
                     // to be asked. It is never handed to the stage, and the local reference to it
                     // ends with the lambda. This happens anew each time the levels are listed.
                     const auto bare = create<SentenceMakerScene>();
                     // The level is set before the question is put. The 0 goes to this temporary
                     // scene alone; a scene that is played gets its level through createScene.
                     bare->setLevel(0);
                     // The result leaves as a std::vector<int> of its own, as LevelNumbers
                     // demands, so it does not depend on `bare` living on.
                     return bare->getCandidateLevelIDs();
                 }),
        numbered("SoundTrain", zavedorovu::soundtrain::SoundTrainScene::createScene,
                 zavedorovu::soundtrain::SoundTrainScene::getLevelIDs),

        // Wooden puzzles
        wrapped<zavedorovu::woodenpuzzles::AlphabetPuzzle>("AlphabetPuzzle"),
        wrapped<zavedorovu::woodenpuzzles::NumberPuzzle>("NumberPuzzle"),

        // Shop
        numbered("FeedingTime", zavedorovu::feedingtime::FeedingTimeLayer::createScene,
                 zavedorovu::feedingtime::FeedingTimeLayer::getLevels),
        numbered("MissingNumber", MissingNumber::MissingNumberScene::createScene,
                 MissingNumber::MissingNumberScene::levelIDsFor),
        numbered("RovurAver", RovurAver::RovurAverScene::createScene, upTo(RovurAver::kLevelCount)),
        numbered("Tapping", TappingScene::createScene, upTo(3)),

        // Levelled comprehension
        numbered("LRComprehension", LRComprehensionScene::createScene,
                 LRComprehensionScene::getLevels),

        // Digital quiz. Started by its name, it tests the first child of class B.
        numbered(
            "DigitalQuiz",
            [](int) {
                // The level number is dropped, since a quiz is described by a class, a child and a
                // kind of test instead. Those three are fixed here because a start by name brings
                // none of them along; the digitalQuiz entry of the screen table is the way to
                // start a quiz with other values.
                DigitalQuiz quiz;
                quiz.setClassroom("B");
                quiz.setStudentNumber(1);
                // Started this way, the quiz is a pre-test whatever level was chosen. The screen
                // table's entry picks between PreTest and PostTest by a flag.
                quiz.setCourseKind(DigitalQuiz::PreTest);
                // This comes after the setters because createScene takes no arguments and can
                // learn the choices only from the object. The quiz object itself ends with the
                // lambda; the scene is what is returned.
                return quiz.createScene();
            },
            upTo(1), "DigitalQuiz"),

        // Only the level chooser knows this name.
        {.name = "CompMatching", .levels = [] { return asGameLevels(upTo(1)()); }},
    };
}
