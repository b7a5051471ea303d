/*
 * Starts plays through launcher(), ends them by completion, by quitting or by an exception, and
 * checks what is left behind: journal records, host calls, stored keys, coins and the scene on
 * show. The fixture opens the title first, so each test begins there. A play ends through goBack()
 * or one of the handleGame calls, and the stage has to settle before the outcome is read. The
 * journal grows during a test, so a loop that checks the records of each play clears it first.
 */
#include "app/TinyApp.h"
#include "engine/Store.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto kSpecialCourse = "en-US_L_10";
// The key is made of the user "child", the course above and a final 1, so it has to change
// together with kSpecialCourse. It is written out here, so a change in how the app forms its keys
// fails these tests.
constexpr auto kProgressKey = "child_SCCurrentProgress_en-US_L_10_1";

struct Launcher : TinyApp {
    Launcher() { openTitle(); }

    // Ends the running play, which began at `begin`, so that it has lasted ten seconds.
    void endAfterTenSeconds(double begin, const std::function<void()>& end) {
        // Counts from `begin`, not from this call: with begin 3 and now 4, it waits 9 seconds. The
        // ten seconds come back as the duration in the records and the analytics.
        rig->wait(float(begin + 10 - rig->now()));
        end();
        rig->settle();
    }

    // One line for each play reported to the host's analytics, with the arguments of the call in
    // their order.
    std::vector<std::string> analytics() {
        std::vector<std::string> plays;
        for (const auto& args : rig->journal().hostCalls("logFirebaseEvent_playGame")) {
            plays.push_back(toLine(args));
        }
        return plays;
    }

    // This is a reference, so a test that compares the store before and after a play has to copy
    // it first.
    const store::Values& keys() { return store::all(); }

    // Each record whole, as the host receives it.
    std::vector<std::string> fullRecords() {
        std::vector<std::string> lines;
        for (const auto& record : rig->journal().records()) lines.push_back(toLine(record));
        return lines;
    }
};

// What every record of the test's user ends with.
constexpr auto kOfTheChild = R"(,"_userName":"child","action":"StrictLogManager"})";

// The game at index 0 is Tiny at level 2, as the records show. Completing it must change the
// progress in the store and earn no coin.
TEST_F(Launcher, ACompletedCurriculumPlayIsLoggedAndCountsForTheSpecialCourse) {
    store::Values expected = keys();
    launcher().startCurriculumGame(kSpecialCourse, 1, 0);
    endAfterTenSeconds(rig->now(), [] { launcher().handleGameComplete(1); });

    // Matched whole and in order, so an additional scene on the way would fail too.
    EXPECT_THAT(rig->journal().scenes(), ElementsAre("MavoLoadingScene", "TinyScene", "Title"));
    // The begin is stamped 0.033 seconds past noon and the end 10.033, hence the duration of 10.
    // "!datetime" drops the fraction that "_localTimestamp" keeps.
    EXPECT_THAT(fullRecords(),
                ElementsAre(R"({"!datetime":"2026-01-01T12:00:00Z",".func":"game_Begin",)"
                            R"("0.gameName":"Tiny","1.gameLevel":2,"2.param":"",)"
                            R"("_localTimestamp":1767268800.033)" +
                                std::string(kOfTheChild),
                            R"({"!datetime":"2026-01-01T12:00:10Z",".func":"game_End_Complete",)"
                            R"("0.gameName":"Tiny","1.gameLevel":2,"2.duration":10,"3.result":1,)"
                            R"("_localTimestamp":1767268810.033)" +
                                std::string(kOfTheChild)));
    // The fourth value tells a free choice from a curriculum play, the fifth a completed play from
    // a quit one: false, true here, but false, false after a quit and true, true for a completed
    // free choice.
    EXPECT_THAT(analytics(), ElementsAre(R"(["Tiny",2,10.0,false,true])"));
    // The whole store is compared, so a write to any other key fails as well.
    expected[kProgressKey] = 1;
    EXPECT_EQ(keys(), expected);
    EXPECT_EQ(rig->host().getStars(), 0);
}

// The same start as in the test before, but quit: the end record carries no result, and the last
// analytics value turns false. Comparing the whole store would also catch a progress key written
// with 0.
TEST_F(Launcher, APlayThatIsQuitStoresNothing) {
    const store::Values before = keys();
    launcher().startCurriculumGame(kSpecialCourse, 1, 0);
    endAfterTenSeconds(rig->now(), [] { launcher().handleGameQuit(); });

    EXPECT_THAT(fullRecords(),
                ElementsAre(R"({"!datetime":"2026-01-01T12:00:00Z",".func":"game_Begin",)"
                            R"("0.gameName":"Tiny","1.gameLevel":2,"2.param":"",)"
                            R"("_localTimestamp":1767268800.033)" +
                                std::string(kOfTheChild),
                            R"({"!datetime":"2026-01-01T12:00:10Z",".func":"game_End_Quit",)"
                            R"("0.gameName":"Tiny","1.gameLevel":2,"2.duration":10,)"
                            R"("_localTimestamp":1767268810.033)" +
                                std::string(kOfTheChild)));
    EXPECT_THAT(analytics(), ElementsAre(R"(["Tiny",2,10.0,false,false])"));
    EXPECT_EQ(keys(), before);
}

TEST_F(Launcher, OnlyACompletedFreeChoicePlayEarnsACoin) {
    // Two plays that must not pay come first, a free choice that is left and one begun by
    // startGame(). The coin record below goes from 0 to 1, which proves that neither of them
    // earned anything.
    launcher().startFreeChoiceGame("Tiny", 3);
    goBack();
    launcher().startGame("Tiny", 3);
    touch();

    rig->journal().clear();
    const store::Values before = keys();
    launcher().startFreeChoiceGame("Tiny", 3);
    endAfterTenSeconds(rig->now(), [] { launcher().handleGameComplete(1); });
    EXPECT_THAT(fullRecords(),
                ElementsAre(R"({"!datetime":"2026-01-01T12:00:03Z",".func":"game_Begin",)"
                            R"("0.gameName":"Tiny","1.gameLevel":3,"2.param":"",)"
                            R"("_localTimestamp":1767268803.133)" +
                                std::string(kOfTheChild),
                            R"({"!datetime":"2026-01-01T12:00:13Z",".func":"game_End_Complete",)"
                            R"("0.gameName":"Tiny","1.gameLevel":3,"2.duration":10,"3.result":1,)"
                            R"("_localTimestamp":1767268813.133)" +
                                std::string(kOfTheChild),
                            R"({"!datetime":"2026-01-01T12:00:13Z",)"
                            R"(".func":"starStat_UpdateStarInVorVinSchool","0.oldStars":0,)"
                            R"("1.newStars":1,"_localTimestamp":1767268813.133)" +
                                std::string(kOfTheChild)));
    EXPECT_THAT(analytics(), ElementsAre(R"(["Tiny",3,10.0,true,true])"));
    EXPECT_EQ(rig->host().getStars(), 1);
    // The coin is counted by the host, so the store stays as it was.
    EXPECT_EQ(keys(), before);
}

TEST_F(Launcher, EachKindOfPlayHasItsOwnRecords) {
    struct Kind {
        std::function<void()> start;
        std::string begin, completion, quit;
    };
    // The lines as recordLines() writes them. In "book_End_Complete(book2/, 10, 2)" the 10 is the
    // duration and the 2 the result; a book with quiz has no duration in its records.
    const Kind kinds[] = {
        {[] { launcher().startGame("Book", 0); }, "book_Begin(book2/)",
         "book_End_Complete(book2/, 10, 2)", "book_End_Quit(book2/, 10)"},
        {[] { launcher().startBookWithQuizScene("story"); }, "book_Begin(story)",
         "BookWithQuiz_End_Complete(story, 2)", "BookWithQuiz_End_Quit(story)"},
        {[] { launcher().startComprehensionScene("story", 3); }, "comprehension_Begin(story, 3)",
         "comprehension_End_Complete(story, 3, 10, 2)", "comprehension_End_Quit(story, 3, 10)"},
        {[] { launcher().startVideoScene("film"); }, "video_Begin(film)",
         "video_End_Complete(film, 10, 2)", "video_End_Quit(film, 10)"},
    };
    // A tiny scene takes the place of the video, so the test needs no film of that name.
    screens().video = [](auto&&) { return tinyScene("Video"); };
    // Each kind is started twice, completed with result 2 and then quit, so four records must come
    // in that order.
    for (const Kind& kind : kinds) {
        rig->journal().clear();
        kind.start();
        endAfterTenSeconds(rig->now(), [] { launcher().handleGameComplete(2); });
        kind.start();
        endAfterTenSeconds(rig->now(), [] { launcher().handleGameQuit(); });
        EXPECT_THAT(rig->journal().recordLines(),
                    ElementsAre(kind.begin, kind.completion, kind.begin, kind.quit));
    }
}

// Each pass first leaves a curriculum play, so a course still remembered from it would show up in
// the play that follows. The first two starts even use the same game and level, Tiny at 2, so a
// match by name and level is not enough to count.
TEST_F(Launcher, PlaysStartedOtherwiseNeverCountForTheSpecialCourse) {
    const std::function<void()> otherStarts[] = {
        [] { launcher().startFreeChoiceGame("Tiny", 2); },
        [] { launcher().startGame("Tiny", 2); },
        [] { launcher().startBookScene("story"); },
        [] { launcher().startQuiz("", 0, "Pre-Test"); },
    };
    for (const auto& start : otherStarts) {
        launcher().startCurriculumGame(kSpecialCourse, 1, 0);
        goBack();
        start();
        rig->waitForGame();
        launcher().handleGameComplete(1);
        rig->settle();
    }
    // One check after all passes is enough, since a wrong count in any of them would leave the key
    // behind.
    EXPECT_FALSE(store::contains(kProgressKey));
}

// The curriculum play at index 1 is a book, and a second book is opened over it with completesPlay
// false. Leaving the inner one is logged as a quit but does not end the play beneath, which
// handleGameComplete() then ends and counts.
TEST_F(Launcher, ABookWithItsQuizCountsOnceAtItsVeryEnd) {
    launcher().startCurriculumGame(kSpecialCourse, 1, 1);
    rig->settle();
    launcher().startBookScene("story/", /*replace=*/false, /*completesPlay=*/false);
    rig->waitForGame();
    EXPECT_EQ(rig->sceneName(), "Books/BookData/story/");
    goBack();
    launcher().handleGameComplete(1);
    rig->settle();

    EXPECT_THAT(recordNames(),
                ElementsAre("book_Begin", "book_Begin", "book_End_Quit", "game_End_Complete"));
    // 1 and not 2: the inner book adds nothing to the progress.
    EXPECT_EQ(store::getInt(kProgressKey), 1);
    EXPECT_EQ(rig->sceneName(), "Title");
}

// After the first quit, a second quit and a completion 0.2 seconds into the fade must do nothing.
// If one of them got through, there would be another end record, or the title would be taken off
// the stage as well.
TEST_F(Launcher, APlayEndsOnceThoughItsTimersRunOnDuringTheFade) {
    launcher().startFreeChoiceGame("Tiny", 2);
    rig->waitForGame();
    launcher().handleGameQuit();
    launcher().handleGameQuit();
    rig->wait(0.2f);
    launcher().handleGameComplete(1);
    rig->settle();
    EXPECT_THAT(recordNames(), ElementsAre("game_Begin", "game_End_Quit"));
    EXPECT_EQ(rig->sceneName(), "Title");
    EXPECT_FALSE(stage().isEnding());
}

TEST_F(Launcher, ATutorialComesAtLevelOneAndCanBeClosedFromTheThirdTime) {
    // Every game is said to have a tutorial, so the level and the count alone decide. Index 0 is
    // Tiny at level 2 and goes straight to the game; the next three starts show the tutorial for
    // the first, second and third time, and the third can be closed.
    screens().tutorialExists = [](auto&&) { return true; };
    screens().tutorial = [](auto&&, auto&&, bool closable) {
        return tinyScene(closable ? "closable" : "compulsory");
    };
    std::vector<std::string> shown;
    // Writes down the first scene that a start leads to, then goes back before the next one.
    const auto note = [&] {
        rig->waitForGame();
        shown.push_back(rig->sceneName());
        goBack();
    };
    for (const int gameIndex : {0, 2, 3, 4}) {
        launcher().startCurriculumGame(kSpecialCourse, 1, gameIndex);
        note();
    }
    // Level 0 with the text "01" counts as level one too. The count carries over from the
    // curriculum plays, so this fourth tutorial can be closed.
    launcher().startGame("Tiny", 0, "01");
    note();
    EXPECT_THAT(shown,
                ElementsAre("TinyScene", "compulsory", "compulsory", "closable", "closable"));
}

TEST_F(Launcher, TheShopAndSomeBookQuizzesHaveTutorialsOfTheirOwn) {
    // Gives the scene the tutorial's name if it can be closed. As "compulsory" is expected nowhere
    // below, these tutorials must be closable the very first time.
    const auto tutorial = [](const std::string& name, auto&&, bool closable) {
        return tinyScene(closable ? name : "compulsory");
    };
    screens().tutorial = screens().tutorialWithCustomFileName = tutorial;
    // With every tutorial said to exist, the choice is the launcher's own: RovurAver has one at
    // level 5 but not at 4, and Tiny has none at 5.
    screens().tutorialExists = screens().tutorialExistsWithCustomName = [](auto&&) { return true; };
    GameCatalog::shared().add(numbered(
        "RovurAver", [](int) { return tinyScene(""); }, upTo(5)));

    const std::pair<std::function<void()>, std::string> starts[] = {
        {[] { launcher().startGame("RovurAver", 5); }, "fEnlow Tutorial - RovurAver2.m4v"},
        {[] { launcher().startGame("RovurAver", 4); }, "RovurAverScene"},
        {[] { launcher().startGame("Tiny", 5); }, "TinyScene"},
        {[] { launcher().startComprehensionScene("sw_102", 1); }, "Comprehension Quiz Line"},
        {[] { launcher().startComprehensionScene("sw_201", 1, /*replace=*/true); },
         "Comprehension Quiz Sound"},
        {[] { launcher().startComprehensionScene("sw_301", 1); }, "Comprehension"},
    };
    for (const auto& [start, firstScene] : starts) {
        start();
        rig->waitForGame();
        EXPECT_EQ(rig->sceneName(), firstScene);
        // The title and one scene on it, also for the start with replace.
        EXPECT_EQ(stage().depth(), 2) << firstScene;
        goBack();
    }
}

// Whichever way a play fails, going back from the error screen ends it as a quit, so its begin
// record still gets an end.
TEST_F(Launcher, APlayThatCannotBeBuiltOrThrowsShowsTheErrorScreenAndEndsAsQuit) {
    for (const int level : {kUnbuildableLevel, kEmptyLevel, kThrowingLevel}) {
        SCOPED_TRACE(level);
        rig->journal().clear();
        launcher().startFreeChoiceGame("Tiny", level);
        touch();
        EXPECT_TRUE(rig->showsErrorScreen());
        goBack();
        EXPECT_EQ(rig->sceneName(), "Title");
        EXPECT_THAT(recordNames(), ElementsAre("game_Begin", "game_End_Quit"));
    }
    // The complaints are not cleared between passes, so there is one for each level, in the order
    // of the loop.
    EXPECT_THAT(rig->complaints(),
                ElementsAre(HasSubstr("TinyScene: no level 7"), HasSubstr("nothing to show"),
                            HasSubstr("TinyScene: no such problem")));
}

// An empty factory marks a screen as lacking. Starting it must lead to the error screen and an
// explanation, not to a call of the empty function.
TEST_F(Launcher, AScreenThatThisBuildLacksIsExplainedByName) {
    screens().digitalQuiz = nullptr;
    launcher().startQuiz("", 0, "Pre-Test");
    touch();
    EXPECT_TRUE(rig->showsErrorScreen());
    EXPECT_THAT(rig->complaints(), ElementsAre(HasSubstr("this screen is not in this build")));
}

// The exception comes after the quit, at once or 0.2 seconds later. It has to be logged, but no
// error screen may cover the title, and the title must not be left paused.
TEST_F(Launcher, APlayThatThrowsAfterItsEndLeavesTheMenuAlone) {
    for (const Seconds delay : {0.0f, 0.2f}) {
        rig->start("Tiny", 2);
        // Set up before the quit, while the running scene is still the game's.
        stage().runningScene()->after(delay, [] { throw std::runtime_error("too late"); });
        launcher().handleGameQuit();
        rig->settle();
        EXPECT_EQ(rig->sceneName(), "Title");
        EXPECT_FALSE(stage().runningScene()->isPaused());
    }
    EXPECT_THAT(rig->complaints(), ElementsAre(HasSubstr("too late"), HasSubstr("too late")));
}

TEST_F(Launcher, AnUnknownNameShowsAnEmptyChooserAndAnAlert) {
    EXPECT_FALSE(launcher().gameExists("CompMatching"));
    // Asking whether a game exists must not start a change of scene.
    EXPECT_FALSE(stage().isChangePending());
    // The start reports false and still brings up a chooser, with no levels and an empty name,
    // along with a single alert. No play begins, so nothing is recorded.
    EXPECT_FALSE(launcher().startGame("CompMatching", 1));
    rig->settle();
    EXPECT_EQ(rig->sceneName(), "0 levels of ''");
    ASSERT_EQ(rig->journal().hostCalls("showNativeAlert").size(), 1u);
    EXPECT_THAT(toLine(rig->journal().hostCalls("showNativeAlert")[0]),
                HasSubstr(R"("Wrong GameName","CompMatching does not exist","OK")"));
    EXPECT_THAT(recordNames(), IsEmpty());
}

// A name that the scene brings along wins; without one, the game "Plain" yields "(Implicit
// Plain)".
TEST_F(Launcher, AGameSceneThatNothingNamesIsNamedAfterTheGame) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Plain", "", "(Implicit Plain)"}, {"Named", "Own name", "Own name"}};
    for (const auto& [game, ownName, shownName] : cases) {
        GameCatalog::shared().add(
            {.name = game, .create = [ownName](const GameLevel&) { return tinyScene(ownName); }});
        launcher().startGame(game, 1);
        rig->waitForGame();
        EXPECT_EQ(rig->sceneName(), shownName);
        goBack();
    }
}

TEST_F(Launcher, ARegisteredGameIsGivenItsLevelAsTextAndListsItsLevels) {
    std::vector<std::string> given;
    const auto createScene = [&](const std::string& levelID) {
        given.push_back(levelID);
        return tinyScene("");
    };
    GameCatalog::shared().add(registered("Own", createScene, [] {
        return std::vector<std::string>{"a", "b"};
    }));
    // Level 3 is handed on as the text "3" and the parameter is dropped; with level 0 the
    // parameter "b" is handed on instead. The second pair of parentheses runs the creator, and
    // that is what fills `given`.
    CCAppController::getGameCreator("Own", 3, "ignored")();
    EXPECT_EQ(CCAppController::getGameCreator("Own", 0, "b")()->name(), "OwnScene");
    EXPECT_THAT(given, ElementsAre("3", "b"));

    launcher().startGameWithLevelChoice("Own");
    rig->waitForGame();
    EXPECT_EQ(rig->sceneName(), "2 levels of 'Own'");

    // Added after "Own" but expected before it, which shows that the list is sorted and does not
    // follow the order of adding.
    GameCatalog::shared().add(
        registered("Able", createScene, [] { return std::vector<std::string>(); }));
    std::vector<std::string> registeredNames;  // in the order of their names, the app's among them
    for (const VorvinGameInfo* info : VorvinGameInfo::getRegisteredGames()) {
        const std::string name = info->getGameName();
        if (name == "Able" || name == "Own") registeredNames.push_back(name);
    }
    EXPECT_THAT(registeredNames, ElementsAre("Able", "Own"));
}

}  // namespace
