/*
 * Drives the drawer of replayable games on the day board, the popup that offers a game's levels,
 * the list behind both and the spoken names. The board tests build a BoardRig from day strings,
 * mark days as cleared where games should be open, open the board and then touch it as a child
 * would. Results are read from node positions and pictures, and from the rig's journal of records,
 * sounds and host calls. The list and the names are also tested directly, without opening a board.
 */
#include "core/CurriculumManager.h"
#include "engine/Stage.h"
#include "menus/BoardRig.h"
#include "menus/day/DayParts.h"
#include "menus/day/FreeChoicePopup.h"
#include "menus/day/SpokenNames.h"
#include "rig/WindowShapes.h"
#include "toolkit/Reach.h"

using namespace testing;

namespace {

// Waited after a tap that may open or close the popup, so that the lookup that follows sees the
// result.
constexpr Seconds kPopupTime = 0.3f;

// An entry is a game, its level and a parameter, where "-" leaves the parameter empty, as in the
// record "game_Begin(Counting, 12, )". Counting stands on both days, at 2 and at 12, so clearing
// one day more raises its open level. LetterTrace waits for the second day.
const TestLevel kLevel{
    .days = {"Counting 2 -, Book 0 en_cat, Comprehension 1 en_cat, EggQuizMath 3 -",
             "Counting 12 -, LetterTrace 1 -"}};

// Opens the tab and then the popup of "Counting", which the first day has made available.
FreeChoicePopup& openPopup(BoardRig& rig) {
    // While the drawer is closed its cells lie below the window's foot, so it has to be opened
    // before the tap on the game.
    rig.clearDays({1});
    rig.openDayBoard();
    rig.toggleDrawer();
    rig.tap(findNamed("Counting"));
    rig.wait(kPopupTime);
    return *find<FreeChoicePopup>();
}

TEST(FreeChoice, ListsGamesWithLevelsAndMarksThoseThatRoseSinceTheLastList) {
    BoardRig rig(kLevel);
    const LevelCurriculum& level = *CurriculumManager::getInstance().findCurriculum(rig.id);
    rig.clearDays({1});
    const FreeChoices first = listFreeChoices(level, {});
    // With only day 1 cleared, Counting is open up to 2 of its 12 and LetterTrace stands at 0 of
    // 1, which means shut. Nothing is marked, since there is no earlier list to compare with.
    EXPECT_EQ(first.infos, (FreeChoiceInfos{{"Counting", {2, 12}}, {"LetterTrace", {0, 1}}}));
    EXPECT_FALSE(first.hasNewGame);

    rig.clearDays({2});
    // The first list is the yardstick: Counting went from 2 to 12 and LetterTrace from 0 to 1, so
    // both are marked. Only a rise from 0, as LetterTrace's, makes a new game.
    const FreeChoices second = listFreeChoices(level, first.infos);
    EXPECT_EQ(second.infos,
              (FreeChoiceInfos{{"Counting", {12, 12, true}}, {"LetterTrace", {1, 1, true}}}));
    EXPECT_TRUE(second.hasNewGame);
    // A higher level of a game that an earlier day had already opened is no new game.
    EXPECT_FALSE(listFreeChoices(level, {{"Counting", {2, 12}}}).hasNewGame);
}

// "Letter Tracing Card" was drawn at 0.7 of its width, as narrow as its cell, even where the row
// had room for it beside its neighbours' names; at 4:3, which has none, it takes two lines.
TEST(FreeChoice, ANameIsDrawnNarrowerOnlyAsFarAsItsRowNeeds) {
    for (const auto& [window, lines] : {std::pair{WindowShape{1024, 768}, 2}, {{1920, 1080}, 1}}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
        BoardRig rig({.days = {"AlphabetPuzzle 1 -, LetterMatching 1 -, LetterTrace 1 -, "
                               "LetterTracingCard 1 -"}},
                     {.width = window.width, .height = window.height});
        rig.clearDays({1});
        rig.openDayBoard();
        rig.toggleDrawer();
        std::vector<Rect> names;
        for (const char* game :
             {"AlphabetPuzzle", "LetterMatching", "LetterTrace", "LetterTracingCard"}) {
            const Label* name = find<Label>(findNamed(game, find<FreeChoiceDrawer>()));
            ASSERT_TRUE(name) << game;
            // Dividing the two scales leaves out a shrinking that is equal both ways and measures
            // the narrowing alone: 0.7 across at full height fails, 0.9 passes.
            EXPECT_GE(name->scaleX() / name->scaleY(), 0.85f) << game;
            if (std::string_view(game) == "LetterTracingCard") {
                EXPECT_EQ(name->lineCount(), lines);
            }
            names.push_back(name->worldBox());
        }
        // The names were collected in the order of the row, so each left edge is measured against
        // the right edge of the name before it.
        for (size_t index = 1; index < names.size(); ++index) {
            EXPECT_GT(names[index].minX() - names[index - 1].maxX(), 30) << "names run together";
        }
    }
}

// The handle that opens and closes the drawer came within 11 pixels of the window's foot while
// the drawer was closed, and within 5 of its top while it was open.
TEST(FreeChoice, TheDrawersHandleKeepsTheWindowsMarginOpenAndClosed) {
    for (const WindowShape window : kShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
        BoardRig rig(kLevel, {.width = window.width, .height = window.height});
        rig.openDayBoard();
        const Rect reach = reachableArea(*stage().runningScene());
        // The picture is looked up at each call, so the second check reads the box after the
        // drawer has moved.
        const auto handle = [] { return findPicture("freechoice_popup_button")->worldBox(); };
        EXPECT_GE(handle().minY(), reach.minY()) << "closed";
        rig.toggleDrawer();
        EXPECT_LE(handle().maxY(), reach.maxY()) << "open";
    }
}

// Shown a little higher, the closed drawer still hides every game in it, the highest row's too.
TEST(FreeChoice, TheClosedDrawerHidesItsGames) {
    // Twelve games fill three rows of four columns, which puts the highest row to the test as
    // well.
    constexpr const char* kGames[] = {"ShapeMatching", "SoundTrain",  "WordTracing",
                                      "NumberTracing", "WordMachine", "LetterTracingCard",
                                      "NumberPuzzle",  "FeedingTime", "LineMatching",
                                      "MissingNumber", "ReadingBird", "WhatIsThis"};
    std::string day;
    // Builds "ShapeMatching 1 -, SoundTrain 1 -" and so on; the comma is left out while the string
    // is still empty.
    for (const char* game : kGames) day += std::string(day.empty() ? "" : ", ") + game + " 1 -";
    BoardRig rig({.days = {day, "Counting 1 -"}});
    rig.clearDays({1});
    rig.openDayBoard();
    for (const char* game : kGames) {
        const Node* cell = findNamed(game, find<FreeChoiceDrawer>());
        ASSERT_TRUE(cell) << game;
        // Heights grow upward from the foot, so a top edge below 0 means that no part of the cell
        // shows.
        EXPECT_LT(cell->worldBox().maxY(), 0) << game;
    }
}

TEST(FreeChoice, ATouchOnAGameThatIsShutOnlyClosesTheTab) {
    BoardRig rig(kLevel);
    rig.clearDays({1});
    rig.openDayBoard();
    rig.toggleDrawer();
    Node* shut = findNamed("LetterTrace");
    // The second of four columns, in the one row that two games fill, halfway up the drawer.
    EXPECT_LT(shut->worldBox().middle().distance({966.6, 842}), 0.1f);
    // A shut game is still listed, but with the disabled icon and a name at an alpha of 25 out of
    // 255.
    EXPECT_TRUE(findPicture("icon_disabled", shut));
    EXPECT_EQ(find<Label>(shut)->textColor().a, 25);

    rig.tap(shut);
    // The drawer needs time to slide back before its resting place can be compared. The two
    // records and two sounds are the full lists, so no popup was opened in between.
    rig.wait(1);
    EXPECT_EQ(find<FreeChoiceDrawer>()->position(), Vec2(0, -1649));
    EXPECT_THAT(rig.journal().recordLines(),
                ElementsAre("dayChoice_OpenFreeChoiceMenu()", "dayChoice_CloseFreeChoiceMenu()"));
    EXPECT_THAT(rig.journal().sounds(), ElementsAre(HasSubstr("turn on"), HasSubstr("turn off")));
}

TEST(FreeChoice, ThePopupSaysTheNameOffersEveryLevelAndStartsOneGame) {
    BoardRig rig(kLevel, {.language = "ur"});
    FreeChoicePopup& popup = openPopup(rig);
    EXPECT_THAT(findAll<Label>(findNamed("Counting")), SizeIs(2));
    EXPECT_EQ(rig.timesHeard("GameName/Counting"), 1);
    EXPECT_EQ(toLine(rig.journal().hostCalls("speak").at(0)), R"(["गिनती","hi-IN"])");
    // A level's button is found by its number. Level 12 sits one step of 140 to the right of level
    // 1 and one step down, which fits rows of ten with 11 at the start of the second.
    EXPECT_EQ(popup.child(1)->position(), Vec2(650, 700));
    EXPECT_EQ(popup.child(12)->position(), Vec2(790, 560));
    EXPECT_FALSE(popup.child(13));

    // Two buttons touched together must not begin two games: the first one, level 12, wins.
    rig.tapBoth(*popup.child(12), *popup.child(3));
    EXPECT_THAT(rig.journal().recordLines("game_Begin"), ElementsAre("game_Begin(Counting, 12, )"));
}

TEST(FreeChoice, ThePopupClosesByItsButtonOrUnloggedByATouchBesideItsWindow) {
    // With both thumbnails hidden the popup has no picture of the game and writes its name in
    // black instead.
    BoardRig rig(kLevel, {.hidden = {thumbnailOf("Counting"), "Main/" + thumbnailOf("Counting")}});
    EXPECT_TRUE(findIf<Label>([](const Label& name) { return name.textColor() == Color::Black; },
                              &openPopup(rig)));
    rig.journal().clear();
    // The first point lies inside the popup's window and leaves it up, the second lies beside it
    // and closes it. The journal was emptied after the opening, so the final list shows that this
    // way of closing leaves no record.
    for (const auto& [point, staysUp] : {std::pair{Vec2{1280, 900}, true}, {{100, 900}, false}}) {
        rig.tap(point);
        rig.wait(kPopupTime);
        EXPECT_EQ(find<FreeChoicePopup>() != nullptr, staysUp);
    }

    rig.tap(findNamed("Counting"));
    rig.wait(kPopupTime);
    rig.tap(findNamed("close"));
    rig.wait(kPopupTime);
    EXPECT_FALSE(find<FreeChoicePopup>());
    EXPECT_THAT(rig.journal().recordLines(),
                ElementsAre("dayChoice_OpenFreeChoiceLevelPopup(Counting, 2, 12)",
                            "dayChoice_CloseFreeChoiceLevelPopup()"));
}

TEST(FreeChoice, NamesAreSpokenInTheHostsLanguage) {
    const auto spoken = [](const char* game, const char* language) {
        const auto name = spokenNameOf(game, language);
        // "nothing" stands for an empty result, which keeps the expectations below plain strings.
        return name ? name->text + " " + name->locale : "nothing";
    };
    EXPECT_EQ(spoken("NumberTracingExt", "bn"), "সংখ্যা ট্রেসিং bn-IN");
    EXPECT_EQ(spoken("MultiplicationBoard", "hi"), "गुणा पट्ट hi-IN");
    // The locale need not match the language asked for: "sw" is answered with hi-IN.
    EXPECT_EQ(spoken("DoraVira", "sw"), "Typing hi-IN");
    EXPECT_EQ(spoken("Video", "en"), "nothing");
}

}  // namespace
