/*
 * Checks line matching at two depths. The board tests feed small JSON sets straight to planBoard
 * and levelFault and look at the resulting plans or complaint, without a scene. The play tests
 * start a real level in a rig, draw with the player's gestures and read the outcome from the scene
 * and from the journal of answers, sounds and records. Those tests wait for the board before the
 * next gesture, except where a touch that cuts across a change of board is the very thing tested.
 */
#include <gmock/gmock.h>
#include <json/reader.h>

#include <fstream>

#include "base/Random.h"
#include "games/arithmetic/LineMatchingPlayer.h"
#include "toolkit/CompletePopup.h"

namespace {

using namespace linematching_player;
using namespace linematching;
using testing::ElementsAre;
using testing::HasSubstr;

Json::Value parsed(const std::string& text) {
    Json::Value value;
    Json::Reader().parse(text, value);
    return value;
}

// Keeps the order of the plans, so on a two-row board entry i and entry i + 4 are partners.
std::vector<std::string> pictures(const std::vector<ObjectPlan>& plans) {
    std::vector<std::string> found;
    for (const ObjectPlan& plan : plans) found.push_back(plan.imageName);
    return found;
}

// Five categories for four groups and no shuffle, so the first four are used in the order written
// and "e" is left over.
constexpr char kAnimals[] = R"({"LineMatchingRandom": false, "UseObjectCount": 4,
    "BasicCategory": [{"nor": "a"}, {"nor": "b"}, {"nor": "c"}, {"nor": "d"}, {"nor": "e"}]})";

TEST(LineMatchingBoard, PartnersAreMadeFourApartAndGroupedSo) {
    const auto plans = planBoard(parsed(kAnimals), kTwoRowObjects);
    EXPECT_THAT(pictures(plans), ElementsAre("a", "b", "c", "d", "a", "b", "c", "d"));
    // A label is the group's letter and its index, the same for both partners: plans 1 and 5 are
    // both "B-1".
    EXPECT_EQ(plans[1].label, "B-1");
    EXPECT_EQ(plans[5].label, "B-1");
    EXPECT_EQ(plans[5].matchKey, plans[1].matchKey);
    EXPECT_NE(plans[2].matchKey, plans[1].matchKey);
    // The dots of the two rows face each other: the first row has them on top, the second at the
    // bottom.
    EXPECT_EQ(plans[0].dotSides, std::vector<Vec2>{Side::Top});
    EXPECT_EQ(plans[4].dotSides, std::vector<Vec2>{Side::Bottom});
}

TEST(LineMatchingBoard, ColoursVariantsAndStagesGoWhereTheSetSays) {
    // The seed makes the random choice of colours the same on every run.
    zavedorovu::Random::seed(2);
    const auto oneColour = planBoard(parsed(R"({"UseObjectCount": 4, "BasicCategory":
        [{"nor": "a"}, {"nor": "b"}, {"nor": "c"}, {"nor": "d"}], "UseColorCount": 2,
        "Nor_Succ_Same": true, "UseColors": ["_x", "_y"], "UseOneColor": true})"),
                                     kTwoRowObjects);
    // Picture names here are one letter and a colour, so substr(1) leaves the colour: "a_x" gives
    // "_x". One colour must hold for a whole row, with another for the partners' row.
    const std::string bottom = oneColour[0].imageName.substr(1),
                      top = oneColour[4].imageName.substr(1);
    EXPECT_NE(bottom, top);
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(oneColour[index].imageName.substr(1), bottom);
        EXPECT_EQ(oneColour[index + 4].imageName.substr(1), top);
        EXPECT_EQ(oneColour[index].imageName[0], oneColour[index + 4].imageName[0]);
    }
    // The variants are drawn at random, so the rules have to hold over several draws. The four
    // groups are filled in turn: two basic ones, then the multiple one at plans 2 and 6, then the
    // essential one at 3 and 7.
    for (int trial = 0; trial < 10; ++trial) {
        const auto mixed = planBoard(parsed(R"({"UseObjectCount": 2, "BasicCategory":
            [{"nor": "a"}, {"nor": "b"}], "MultipleCategory": [{"maxNum": 1, "0": "m0", "1": "m1"}],
            "EssentialCategory": [{"0": "egg", "1": "chick"}]})"),
                                     kTwoRowObjects);
        EXPECT_THAT(pictures(mixed)[2], testing::AnyOf("m0", "m1"));
        // Either variant may come first, but partners never show the same one.
        EXPECT_NE(mixed[2].imageName, mixed[6].imageName);
        // The essential pair has a fixed order: "0" goes to the first row and "1" to the second.
        EXPECT_EQ(mixed[3].imageName, "egg");
        EXPECT_EQ(mixed[7].imageName, "chick");
    }
    const auto columns = planBoard(parsed(R"({"MaxObjectCount": 4, "UseObjectCount": 4,
        "MaxColorCount": 4, "UseColorCount": 4,
        "LeftImages": [{"nor": "l"}, {"nor": "l"}, {"nor": "l"}, {"nor": "l"}],
        "CenterImages": [{"nor": "c"}, {"nor": "c"}, {"nor": "c"}, {"nor": "c"}],
        "RightImages": [{"nor": "r"}, {"nor": "r"}, {"nor": "r"}, {"nor": "r"}],
        "LeftColors": ["1", "2", "3", "4"], "CenterColors": ["1", "2", "3", "4"],
        "RightColors": [{"nor": "1"}, {"nor": "2"}, {"nor": "3"}, {"nor": "4"}]})"),
                                   kThreeColumnObjects);
    // Plans 0 to 3 are the left column, 4 to 7 the centre and 8 to 11 the right. Without its first
    // letter a name is the colour alone, so "l3" has to meet "r3" at the other end of its row. The
    // centre needs two dots, one for each neighbour.
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(columns[row].imageName.substr(1), columns[row + 8].imageName.substr(1));
        EXPECT_EQ(columns[row + 4].dotSides.size(), 2u);
    }
}

TEST(LineMatchingBoard, LevelsThatCouldLoopOrLackPicturesAreRefused) {
    // Puts the same set on both boards, so a fault in it is met whichever board is looked at
    // first. An empty answer means that the level can be played.
    const auto level = [](const std::string& set, int objects = 8, int problems = 8) {
        return levelFault(parsed(fmt::format(R"({{"ObjectCount": {}, "ProblemCount": {},
            "Set_0": {}, "Set_1": {}}})",
                                             objects, problems, set, set)));
    };
    EXPECT_EQ(level(kAnimals), "");
    // Eight objects make 4 lines a board and 8 over the two boards, so 16 problems could never be
    // solved.
    EXPECT_THAT(level(kAnimals, 8, 16), HasSubstr("8 lines"));
    EXPECT_THAT(level(R"({"UseObjectCount": 3, "BasicCategory": [{"nor": "a"}]})"),
                HasSubstr("more categories"));
    EXPECT_THAT(level(R"({"UseObjectCount": 1, "BasicCategory": [{"nor": "a"}],
        "Nor_Succ_Same": false, "UseColors": {"Max": 1, "Choice": 1, "0": [{"nor": "x"}]}})"),
                HasSubstr("two categories"));
    // maxNum is the highest variant index, not a count: 0 leaves a single variant, while partners
    // need two different ones.
    EXPECT_THAT(level(R"({"UseObjectCount": 0, "MultipleCategory": [{"maxNum": 0, "0": "m"}]})"),
                HasSubstr("variants"));
    // Twelve objects give 8 lines a board, so 16 problems is the right number here and only the
    // empty columns are left to complain of.
    EXPECT_THAT(level(R"({"MaxObjectCount": 4, "UseObjectCount": 4, "LeftImages": [],
        "CenterImages": [], "RightImages": []})",
                      12, 16),
                HasSubstr("too few"));
}

struct Game : Rig {
    explicit Game(int level, bool debug = false) : Rig({.debug = debug}) {
        startAfresh("LineMatching", level);
    }
};

TEST(LineMatching, RightAndWrongLinesAreRecordedUnderTheBoard) {
    Game game(9);  // twelve objects in three columns, without a shuffle
    auto& scene = waitForBoard(game);
    EXPECT_TRUE(scene.isTutorial());
    const auto lines = rightLines(scene);
    const auto& objects = scene.objects();
    // Inside the deck of a pond as wide as the window.
    EXPECT_EQ(objects[0]->stone->position(), (Vec2{280, 243}));
    EXPECT_EQ(objects[7]->stone->position(), (Vec2{1280, 1254}));

    draw(game, {objects[1]->dots.front(), objects[9]->dots.front()});  // left to right: too far
    waitForBoard(game);
    draw(game, {objects[1]->dots.front(), objects[0]->dots.front()});  // left to left: no line
    waitForBoard(game);
    // On three columns each group has two lines in a row, so index 2 is the first line of the
    // second group.
    draw(game, lines[2]);  // B: left to centre
    waitForBoard(game);
    EXPECT_FALSE(scene.isTutorial());
    // Three drags leave two records: the one between two objects of the left column is no answer
    // at all. Objects 1 and 9 are both of group B, so the wrong line reads just like the right
    // one, and only the sounds below tell them apart.
    EXPECT_THAT(
        game.journal().answerLines(),
        ElementsAre("game_Peek_Answer(LineMatching, /LineMatching/level-0-0/work-0, B-1, B-1)",
                    "game_Peek_Answer(LineMatching, /LineMatching/level-0-0/work-0, B-1, B-1)"));
    const auto sounds = game.journal().sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "LineMatching/Sounds/LineBack.m4a"), 1);
    EXPECT_THAT(sounds, testing::Contains("UI_StarAdded.m4a"));
}

TEST(LineMatching, ALineUnderACancelledFingerShrinksBackUnrecorded) {
    Game game(1);
    auto& scene = waitForBoard(game);
    const Line line = rightLines(scene).front();
    const Vec2 from = line.from->parent()->toWorld(line.from->position());
    game.down(0, from);
    // Far enough to pull a line out of the dot before the touch is cancelled.
    game.move(0, from + Vec2{0, 200});
    game.cancel(0);
    waitForBoard(game);
    EXPECT_TRUE(game.journal().answerLines().empty());
    EXPECT_EQ(line.from->tag(), LineMatchingScene::kFreeDot);
    // A mere tap on the partner dot must not spoil the line that is drawn next.
    game.tap(line.to->parent()->toWorld(line.to->position()));
    draw(game, line);
    waitForBoard(game);
    EXPECT_EQ(scene.solvedCount(), 1);
}

TEST(LineMatching, SkipEndsTheBoardOnceAndTheSecondBoardIsRecordedAsSuch) {
    Game game(2, /*debug=*/true);
    auto& scene = waitForBoard(game);
    const Node* skip = findText("Skip");
    ASSERT_TRUE(skip);
    draw(game, rightLines(scene).front());
    waitForBoard(game);
    // The second tap comes before the board has changed. It must neither count more lines nor skip
    // the second board too.
    game.tap(skip);
    game.tap(skip);
    game.waitUntil([&] { return scene.setIndex() == 1; }, "the second board");
    // One line was drawn by hand and the skip counts the other three as solved.
    EXPECT_EQ(scene.solvedCount(), 4);
    waitForBoard(game);
    game.journal().clear();
    draw(game, rightLines(scene).front());
    // In this game the number after "level-" follows the board and not the level played: this is
    // level 2, and its second board writes level-1-0 and work-1.
    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre(HasSubstr("/LineMatching/level-1-0/work-1, A-0, A-0")));
    game.play();
    EXPECT_EQ(game.journal().records("game_End_Complete").size(), 1u);
}

TEST(LineMatching, AFingerThatBeganOnTheLastBoardIsNotFollowedOntoTheNext) {
    Game game(2, /*debug=*/true);
    auto& scene = waitForBoard(game);
    const Node& stone = *scene.objects().front()->stone;
    // Kept as a plain point, because the stone can't be asked for its place once the board has
    // changed.
    const Vec2 start = stone.toWorld(stone.middle());  // the stone goes with its board
    game.down(1, start);
    game.tap(findText("Skip"));
    game.waitUntil([&] { return scene.setIndex() == 1; }, "the second board");
    game.down(2, {5, 5});  // on no stone: it claims nothing
    game.move(1, start + Vec2{300, 300});
    game.up(1);
    game.up(2);
    EXPECT_TRUE(game.journal().answerLines().empty());
    // Playing on to the end shows that neither finger left the new board blocked.
    game.play();
    EXPECT_EQ(game.journal().records("game_End_Complete").size(), 1u);
}

// The pack's first level with one member changed, as the set or as the level has it.
std::string firstLevelWith(const char* set, const char* member, const Json::Value& value) {
    // Starts from the real level, so that the changed member is the only thing wrong with it. A
    // null set means the member belongs to the level itself.
    std::ifstream file(buildpaths::contentDir() + "/linematching/problems/lm_1.json");
    Json::Value level;
    Json::Reader().parse(file, level);
    (set ? level[set] : level)[member] = value;
    return level.toStyledString();
}

TEST(LineMatching, ALevelFileThatCannotBePlayedIsAnErrorThatNamesIt) {
    // Eight categories are more than the four groups of a two-row board, so it is the missing
    // picture names that count and not a lack of entries.
    Json::Value nameless(Json::arrayValue);
    for (int i = 0; i < kTwoRowObjects; ++i) nameless.append(Json::objectValue);
    // The first is read as the play begins, the others only when their board is laid out.
    for (const std::string& level : {std::string(), firstLevelWith(nullptr, "IsTutorial", "yes"),
                                     firstLevelWith("Set_0", "LineMatchingRandom", "yes"),
                                     firstLevelWith("Set_0", "BasicCategory", nameless)}) {
        // Prints the level's text with a failure, which would otherwise not tell which of the four
        // it was.
        SCOPED_TRACE(level);
        Rig rig({.files = {{"linematching/problems/lm_1.json", level}}});
        rig.launch("LineMatching", 1);
        rig.waitForErrorScreen();
        // The complaint spells the file name with capitals, unlike the path under which the test
        // supplies it.
        EXPECT_THAT(rig.complaints(), testing::Contains(HasSubstr("LM_1.json")));
    }
}

}  // namespace
