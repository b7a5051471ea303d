/*
 * Plays whole egg quizzes through the rig and checks what a child sees and what the journal, the
 * store and the user's progress keep of it. Most tests build a small Math table with quizOf, start
 * a level of it, answer through the player's gestures and then read pictures, records or stored
 * values; the pack tests instead add a level that lists every template of a course's own table.
 * Answers have to be given one at a time, because a problem takes touches only until it is
 * answered and the next one must fade in first. The result popup has to be dismissed, or the game
 * left, before the way the play ended can be read.
 */
#include <gmock/gmock.h>

#include <ranges>

#include "base/Ascii.h"
#include "core/UserManager.h"
#include "engine/Files.h"
#include "engine/Store.h"
#include "engine/ui/Button.h"
#include "games/eggquiz/EggQuizPlayer.h"
#include "games/eggquiz/QuizFixture.h"
#include "games/eggquiz/bank/LevelFile.h"
#include "games/eggquiz/popups/EggQuizPopup.h"
#include "games/eggquiz/views/PlayArea.h"
#include "toolkit/ProgressIndicator.h"

namespace {

using namespace EggQuiz;
using namespace eggquiz_fixture;
using namespace eggquiz_player;
using namespace testing;

// Every problem has the same two cards, with "yes" as the right one, so a wrong answer can only be
// "no". A test can therefore write out the exact records it expects.
RigOptions quizOf(const std::string& level, int problemCount, RigOptions options = {}) {
    const Texts rows(problemCount, "word_word||yes||||yes|yes^no");
    return withMathTable(tableOf(level, rows), std::move(options));
}

// "Complete" or "Quit", once the play is over.
std::string ending(Rig& rig) {
    rig.waitUntil([&] { return !rig.isPlaying(); }, "the end of the play");
    const bool completed = !rig.journal().records("game_End_Complete").empty();
    // A play must end in one way only: a completed one may not log a quit as well, and any other
    // must log exactly one.
    EXPECT_EQ(rig.journal().records("game_End_Quit").size(), completed ? 0u : 1u);
    return completed ? "Complete" : "Quit";
}

// The pack's table of a course with one more level, "all_0", that asks every template of it
// once: one play of a level meets only some of them.
struct EveryTemplate {
    explicit EveryTemplate(const std::string& course) {
        const std::string path = fmt::format("eggquiz/eggquiz{}_levels_en.tsv", course);
        // The rig that reads the pack lives only inside this lambda, so it is gone before the test
        // builds its own rig from the options.
        const std::string table = [&] {
            const Rig pack;
            return files::read(path);
        }();
        const LevelFile file = LevelFile::parse(path, table);
        count = file.templates.size();
        // The extra row goes in front of the pack's own text, which stays whole, so the templates
        // that the row names by their keys are still defined below it.
        options.files[zavedorovu::toLower(path)] =
            fmt::format("all_0\t1\t{}\n", fmt::join(file.templates | std::views::keys, ",")) +
            table;
    }

    RigOptions options;
    std::size_t count = 0;
};

TEST(EggQuizPack, EveryTemplateCanBeAnsweredByTouch) {
    for (const std::string course : {"Math", "Literacy"}) {
        const EveryTemplate all(course);
        Rig rig(all.options);
        rig.start("EggQuiz" + course, 0, "all_0");
        answerAll(rig);
        // A template that was skipped while loading would never be asked, and would show here as
        // fewer right answers than templates.
        EXPECT_THAT(rig.journal().records("eggQuiz_CorrectAnswer"), SizeIs(all.count));
    }
}

// In a window narrower than the game's area, as at 4:3, every problem keeps clear of the window's
// sides, as it does where the window is as wide as the area: its rows of cards and its boxes
// reached to 8 pixels from them.
TEST(EggQuizPack, EveryTemplateKeepsClearOfTheSidesOfANarrowWindow) {
    constexpr float kMargin = 80;  // in design units: 34 pixels at 1024 x 768
    for (const std::string course : {"Math", "Literacy"}) {
        EveryTemplate all(course);
        all.options.width = 1024;
        all.options.height = 768;
        Rig rig(all.options);
        rig.start("EggQuiz" + course, 0, "all_0");
        for (std::size_t asked = 0; asked < all.count; ++asked) {
            const Problem& problem = waitForProblem(rig);
            // The search starts from the whole window width, so the first visible box with any
            // smaller margin replaces it.
            float nearest = winSize().width;
            std::string what;
            Node* area = find<PlayArea>();
            for (const Node* node : visibleNodes(area)) {
                const Rect box = node->worldBox();
                // The nearer side counts: in a window 1000 units wide, a box from 90 to 950 has 90
                // on its left and 50 on its right, so its margin is 50.
                const float margin = std::min(box.minX(), winSize().width - box.maxX());
                // The area itself and boxes without width are no content of the problem, so they
                // must not decide the result.
                if (node == area || box.size.width == 0 || margin >= nearest) continue;
                nearest = margin;
                what = textOf(*node) + pictureOf(*node);
            }
            EXPECT_GE(nearest, kMargin) << problem.type << ": " << what;
            // Without an answer the same problem would stay up, and the next round would measure
            // it again.
            answer(rig, true);
        }
    }
}

TEST(EggQuizScene, LogsEachAnswerAndMarksItsDot) {
    Rig rig(quizOf("test_1", 5));
    rig.start("EggQuizMath", 0, "test_1");
    answer(rig, true);
    // The first problem is already answered, so this tap must count neither for it nor for the
    // second one; the single wrong record below, with index 1, proves it.
    rig.tap(findText("no"));  // too late
    answer(rig, false);
    // Between two problems no dot is marked as current. The "c" comes only with the third problem,
    // which is why the status is read before and after the wait.
    EXPECT_EQ(find<ProgressIndicator>()->status(), "ox---");
    waitForProblem(rig);
    EXPECT_EQ(find<ProgressIndicator>()->status(), "oxc--");
    EXPECT_THAT(rig.journal().recordLines("eggQuiz_CorrectAnswer"),
                ElementsAre("eggQuiz_CorrectAnswer(0, yes, 0)"));
    EXPECT_THAT(rig.journal().recordLines("eggQuiz_WrongAnswer"),
                ElementsAre("eggQuiz_WrongAnswer(1, yes, no, 0)"));

    rig.back();
    rig.wait(1);
    EXPECT_EQ(rig.journal().spoken().back(), " ");
}

// The pass mark is tested from both sides: 4 of 5 is 80 percent and passes, 7 of 9 is about 78
// percent and fails. The number in the level's name picks the picture, "SpecialTest_1" counts as
// 10 in capitals or not, and a name without a number gives 0 when passed and a picture of its own
// when failed.
TEST(EggQuizScene, FourFifthsPassAndTheLevelsNameChoosesTheCreature) {
    const struct {
        std::string level;
        int problems;
        int wrong;
        std::string picture;
        std::string end;
    } cases[] = {
        {"test_3", 5, 1, "popup_math3_window_reptile", "Complete"},
        {"test_3", 9, 2, "endtest_fail_math_3", "Quit"},
        {"SpecialTest_1", 1, 0, "popup_math10_window_reptile", "Complete"},
        {"specialtest_1", 1, 1, "endtest_fail_math_10", "Quit"},
        {"plain", 1, 0, "popup_math0_window_reptile", "Complete"},
        {"plain", 1, 1, "title_panel_prek", "Quit"},
    };
    for (const auto& [level, problems, wrong, picture, end] : cases) {
        SCOPED_TRACE(picture);
        Rig rig(quizOf(level, problems));
        rig.start("EggQuizMath", 0, level);
        answerAll(rig, wrong);
        // answerAll returns as soon as the last answer is taken, so the popup must be waited for
        // before its picture is looked up.
        rig.waitFor<EggQuizPopup>();
        EXPECT_TRUE(findPicture(picture));
        dismissResult(rig);
        EXPECT_EQ(ending(rig), end);
    }
}

TEST(EggQuizScene, ALevelWithoutProblemsIsAnErrorThatStoresNothing) {
    const RigOptions noTable{.hidden = {"eggquiz/eggquizmath_levels_en.tsv"}};
    // The level can be absent in two ways: the table has only another level, or there is no table
    // at all.
    for (const RigOptions& options : {quizOf("other_1", 1), noTable}) {
        for (const char* level : {"test_1", "fishtest_1_1"}) {
            Rig rig(options);
            rig.start("EggQuizMath", 0, level);
            EXPECT_TRUE(rig.showsErrorScreen());
            rig.back();
            EXPECT_EQ(ending(rig), "Quit");
            // A fish test that could not be played must not move the child on to the next test.
            EXPECT_EQ(currentUser().getFishPresentCurrentProgressIndex("en-US_M_11", 0), 0);
        }
    }
}

TEST(EggQuizScene, TheDebugNextButtonAnswersEachProblemOnce) {
    Rig rig(quizOf("test_1", 2, {.debug = true}));
    rig.start("EggQuizMath", 0, "test_1");
    for (int problem = 0; problem < 2; ++problem) {
        waitForProblem(rig);
        // The second and third press come when the problem is already answered. They must not
        // answer it again or use up the next problem, so two problems give two records.
        for (int press = 0; press < 3; ++press) rig.tap(findText("Next"));
    }
    dismissResult(rig);
    EXPECT_THAT(rig.journal().records("eggQuiz_CorrectAnswer"), SizeIs(2));
    EXPECT_EQ(ending(rig), "Complete");
}

TEST(EggQuizScene, TheDebugFailButtonEndsTheQuizOnceEvenAfterTheLastAnswer) {
    Rig rig(quizOf("test_1", 1, {.debug = true}));
    rig.start("EggQuizMath", 0, "test_1");
    answerAll(rig);
    rig.tap(findText("Fail"));
    // The one answer was right, so a passing result is already on its way when "Fail" is pressed.
    // The wait leaves time for a second popup to appear, if there were one.
    rig.wait(3);
    EXPECT_THAT(findAll<EggQuizPopup>(), SizeIs(1));
    dismissResult(rig);
    EXPECT_EQ(ending(rig), "Quit");
}

TEST(EggQuizPopup, StoresThePlacementResultOfALevelThatIsNotUnlocked) {
    struct Beginner : UserManager {
        PretestProgressType getPretestProgressType(LevelID) const override {
            return PretestProgressType::Required;
        }
    };
    for (const int wrong : {0, 1}) {
        Rig rig(quizOf("test_2", 1));
        rig.start("EggQuizMath", 0, "test_2");
        // The substitute replaces the user manager after the level has started but before any
        // answer, so it is the one asked when the result is stored.
        UserManager::substitute(std::make_unique<Beginner>());
        currentUser().refreshUsername();
        answerAll(rig, wrong);
        rig.waitFor<EggQuizPopup>();
        // With a single problem, no mistake is a pass and stores 1, while one mistake is a failure
        // and stores 2.
        EXPECT_EQ(store::getInt("childpretest_progress_en-US_M_2"), wrong ? 2 : 1);
    }
}

TEST(EggQuizPopup, ThePlacementVariantsShowTheNextEggAndTheConfirmationCanQuit) {
    // For level 2, both placement results show egg 3, the next one, while the confirmation keeps
    // egg 2. Its two buttons are separate cases because only "test_exit" ends the play.
    const struct {
        void (EggQuizPopup::*variant)(char, int);
        std::string picture;
        std::string button;
        bool quits;
    } cases[] = {
        {&EggQuizPopup::setPreCompleted, "popup_egg_english_3", "popup_window_check", false},
        {&EggQuizPopup::setPreFailed, "pretest_fail_english3", "pretest_button_back", false},
        {&EggQuizPopup::setConfirmQuit, "popup_egg_english_2", "test_backtotest", false},
        {&EggQuizPopup::setConfirmQuit, "popup_egg_english_2", "test_exit", true},
    };
    for (const auto& [variant, picture, button, quits] : cases) {
        SCOPED_TRACE(button);
        Rig rig;
        rig.start("EggQuizLiteracy", 0, "PostTest_2");
        // The popup is made by hand on top of the running scene, so no quiz has to be answered to
        // reach these variants.
        const auto popup = create<EggQuizPopup>(find<EggQuizScene>(), winSize());
        (*popup.*variant)('L', 2);
        popup->show(nullptr, true);
        rig.wait(1);
        EXPECT_TRUE(findPicture(picture));
        rig.tap(findPicture(button));
        rig.wait(1);
        EXPECT_FALSE(popup->isShown());
        EXPECT_EQ(rig.isPlaying(), !quits);
    }
}

}  // namespace
