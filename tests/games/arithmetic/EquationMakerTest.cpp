/*
 * Checks the equation maker in three layers: the functions that place pictures, the bank that
 * turns table rows into problems, and the running scene. The layout tests compare plain
 * coordinates, and the bank tests look at the list of numbers and signs in each problem. The scene
 * tests drag cards with the player's gestures, then read slots, cards, nodes and journal. Slots
 * and card homes are in the board's coordinates, so whatever is held against the window or another
 * node is converted first.
 */
#include <gmock/gmock.h>

#include "games/arithmetic/EquationMakerPlayer.h"
#include "games/arithmetic/equationmaker/CardLayout.h"
#include "rig/WindowShapes.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/FireworksEffect.h"

namespace {

using namespace equationmaker_player;
using namespace equationmaker;
using testing::ElementsAre;
using testing::HasSubstr;
using Bank = EquationMakerProblemBank;

// The fields used here are, after the first, the level, its type (A for two rows, C for repeated
// addition), the sign, the first and last number to draw from, how often a number is added, how
// many answers may be open in the upper row, and the cards on the panel.
constexpr char kTablePath[] = "games/equationmaker/equationmaker_levels.tsv";

struct Game : Rig {
    explicit Game(const std::string& rows, int level = 1) : Rig({.files = {{kTablePath, rows}}}) {
        startAfresh("EquationMaker", level);
    }
};

// One axis at a time, in the order of the places, so that a matcher can speak of columns or rows
// alone.
std::vector<float> xs(const std::vector<Vec2>& places) {
    std::vector<float> found;
    for (const Vec2 place : places) found.push_back(place.x);
    return found;
}

std::vector<float> ys(const std::vector<Vec2>& places) {
    std::vector<float> found;
    for (const Vec2 place : places) found.push_back(place.y);
    return found;
}

TEST(EquationMakerLayout, APictureCardShowsItsNumberAndNothingForNone) {
    const Size picture{80, 80};
    EXPECT_TRUE(pictureCardPlaces(0, picture).empty());
    EXPECT_THAT(pictureCardPlaces(1, picture), ElementsAre(Vec2{0, 10}));
    const auto five = pictureCardPlaces(5, picture);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(five[0], (Vec2{0, 10}));
    // The odd picture sits in the middle and the other four at the corners; the two columns are
    // 168 apart, 84 to each side.
    EXPECT_THAT(xs(five), ElementsAre(0, -84, 84, -84, 84));  // 2.1 times the picture
    const auto seven = pictureCardPlaces(7, picture);
    // Rows fill from the bottom, three to a row, and are 88 apart, 1.1 times the picture's height.
    // The seventh picture stands alone on top.
    EXPECT_THAT(ys(seven), ElementsAre(-78, -78, -78, 10, 10, 10, 98));
    EXPECT_EQ(pictureCardPlaces(10, picture).size(), 10u);
}

// Given without a card, a few pictures grow beside the large bare numbers, and many spread wider
// than on a card without leaving a card's room.
TEST(EquationMakerLayout, PicturesWithoutACardGrowAndSpreadWithinACardsRoom) {
    const Size picture{80, 80};
    EXPECT_FLOAT_EQ(barePictureScale(1, picture), 1.6f);
    // The offset of 10 that a single picture has on a card grows with the scale: 10 times 1.6 is
    // 16.
    EXPECT_THAT(barePicturePlaces(1, picture, 1.6f), ElementsAre(Vec2{0, 16}));
    for (const int count : {2, 3, 4, 5, 6, 7, 8, 9}) {
        const float scale = barePictureScale(count, picture);
        EXPECT_GE(scale, 1);
        const auto places = barePicturePlaces(count, picture, scale);
        ASSERT_EQ(places.size(), size_t(count));
        const Size drawn = picture * scale;
        // The reach is the box around the pictures as drawn, not around their centres. The half
        // unit over 300 and 340 allows for rounding.
        Rect reach = Rect::around(places.front(), drawn);
        for (const Vec2 place : places) reach = reach.united(Rect::around(place, drawn));
        EXPECT_LE(reach.size.width, 300.5f) << count;
        EXPECT_LE(reach.size.height, 340.5f) << count;
    }
    const auto card = pictureCardPlaces(8, picture), bare = barePicturePlaces(8, picture, 1);
    EXPECT_GT(bare[1].x - bare[0].x, card[1].x - card[0].x + 10);
    EXPECT_EQ(barePicturePlaces(10, picture, 1), pictureCardPlaces(10, picture))
        << "four rows of ten only fit as close as on a card";
}

TEST(EquationMakerLayout, AFishCardShowsABowlAboveTen) {
    // Twelve fish give a single place, that of the bowl, a fifth of the card's height above its
    // middle.
    EXPECT_THAT(fishCardPlaces(12, {96, 52}, 383), ElementsAre(Vec2{0, 0.2f * 383}));
    const auto ten = fishCardPlaces(10, {100, 50}, 383);
    ASSERT_EQ(ten.size(), 10u);
    // Two columns of five: each x is one of two values, and the set below leaves five different
    // heights.
    EXPECT_THAT(xs(ten), testing::Each(testing::AnyOf(-48, 48)));
    const std::vector<float> rows = ys(ten);
    EXPECT_EQ(std::set<float>(rows.begin(), rows.end()).size(), 5u);
}

TEST(EquationMakerLayout, PicturesOfTenFormABlockLeftOfTheirGroup) {
    const Size picture{80, 80};
    // One step between pictures: 80 wide, times the scale of 1.5, times 1.1, which is 132.
    const float w = 80 * 1.65f;
    const auto places = additionPlaces(12, 3, picture, picture, 1.5f, 600);
    ASSERT_EQ(places.size(), 15u);
    // The first ten of the twelve stand in columns from 1024 - 726 = 298 to 1024 - 198 = 826. The
    // two left over share the column at 1024, and the second group starts at 1288.
    EXPECT_NEAR(places[0].at.x, 1024 - 5.5f * w, 0.01f);
    EXPECT_NEAR(places[4].at.x, 1024 - 1.5f * w, 0.01f);
    EXPECT_NEAR(places[10].at.x, 1024, 0.01f);
    EXPECT_NEAR(places[11].at.x, 1024, 0.01f);
    EXPECT_NEAR(places[12].at.x, 1024 + 2 * w, 0.01f);
    EXPECT_TRUE(places[12].isOther && !places[11].isOther);

    const auto other = additionPlaces(4, 13, picture, picture, 1.5f, 600);
    // Here the thirteen is split: its ten are places 0 to 9 from x 892 on, the four of the first
    // group follow from place 10 at 628, and its last three begin at place 14, x 1618.
    EXPECT_NEAR(other[0].at.x, 1024 - w, 0.01f);  // the second group's block comes first
    EXPECT_NEAR(other[14].at.x, 1024 + 4.5f * w, 0.01f);
    EXPECT_NEAR(other[10].at.x, 1024 - 3 * w, 0.01f);
}

TEST(EquationMakerLayout, TheTakenAwayPicturesAreTheLastDrawn) {
    const auto places = subtractionPlaces(14, 5, {80, 80}, 600);
    ASSERT_EQ(places.size(), 14u);
    // Of fourteen pictures the first nine stay and the last five, from index 9, are marked as
    // taken away.
    for (int index = 0; index < 14; ++index) EXPECT_EQ(places[index].isOther, index >= 9) << index;
    const auto seven = subtractionPlaces(7, 3, {80, 80}, 600);
    // With seven less three, the pictures above the given height of 600 are as many as those taken
    // away.
    EXPECT_EQ(std::count_if(seven.begin(), seven.end(), [](auto& p) { return p.at.y > 600; }), 3);
}

// The counting pictures above a sum grow where the room across allows, never past it once they
// are larger than the rules' 1.5.
TEST(EquationMakerLayout, PicturesAboveASumGrowAsFarAsTheRoomAcrossAllows) {
    const Size picture{80, 80}, ball{100, 100};
    const float left = -116, right = 2164;  // what a 4:3 window shows, less a margin
    const PictureSum few{.first = 3, .isMinus = true, .second = 1, .picture = picture};
    EXPECT_FLOAT_EQ(pictureSumScale({few}, left, right), 2);
    // With no sum to fit, the scale is the largest allowed, the same 2 that a small sum gets.
    EXPECT_FLOAT_EQ(pictureSumScale({}, left, right), 2);

    const PictureSum many{.first = 15, .isMinus = true, .second = 6, .picture = picture};
    const PictureSum wide{.first = 1, .second = 14, .picture = picture, .other = ball};
    for (const PictureSum& sum : {many, wide}) {
        // One scale serves the whole list, so the widest sum decides and the small one beside it
        // does not matter.
        const float scale = pictureSumScale({few, sum}, left, right);
        EXPECT_GT(scale, 1.5f);
        EXPECT_LT(scale, 2);
        const auto places = sum.isMinus
                                ? subtractionPlaces(sum.first, sum.second, picture * scale, 0)
                                : additionPlaces(sum.first, sum.second, picture, ball, scale, 0);
        float from = 1024, to = 1024;
        for (const auto& [at, isOther] : places) {
            // In a subtraction isOther marks the pictures taken away, which are of the same kind;
            // in an addition it means the ball, which is wider.
            const float half = (isOther && !sum.isMinus ? ball : picture).width * scale / 2;
            from = std::min(from, at.x - half);
            to = std::max(to, at.x + half);
        }
        // The side that sticks out furthest must just touch its limit. Above 0 the pictures would
        // pass the edge, and below 0 room would be wasted.
        EXPECT_NEAR(std::max(left - from, to - right), 0, 0.01f) << sum.first;
    }
    // In a room 1200 wide this sum would need less than 1.5, and it keeps 1.5 even though it then
    // reaches past the limits.
    EXPECT_FLOAT_EQ(pictureSumScale({many}, 400, 1600), 1.5f) << "never below the rules' size";
}

TEST(EquationMakerBank, TheLastRowOfALevelWinsAndBadRowsAreLeftOut) {
    Rig rig({.files = {{kTablePath,
                        "# a comment\n"
                        "x 1 A P 1 6 0 0 5\n"
                        "x 2 A P 5 6 0 0 5\n"            // one number to draw
                        "x 2 A P -1 6 0 0 5\n"           // below 0
                        "x 2 A P 1 6 0 4 5\n"            // four answers above
                        "x 2 A P 1 100 0 0 5\n"          // a result of 100
                        "x 2 A P 1 -2147483648 0 0 5\n"  // a pool beyond counting
                        "x 2 C P 0 0 6 0 0\n"            // runs off the screen
                        "x 1 C P 0 0 3 0 0\n"
                        "x 3 A P one 6 0 0 5\n"
                        "x 4 A P 1 6 0 0 5\n"}}});
    EXPECT_THAT(Bank::getLevelIDs(), ElementsAre(1, 1));
    EXPECT_THAT(rig.complaints(), testing::SizeIs(7));
    EXPECT_THAT(rig.complaints().back(), HasSubstr(".tsv:10: a number cannot be read"));

    Bank bank;
    const Json::Value set = bank.generateParameters(1);
    // The later row for level 1 is of type C, so the two-row level before it is gone.
    EXPECT_EQ(set["levelType"].asInt(), Bank::kRepeatedAddition);
    ASSERT_EQ(set["problemCount"].asInt(), 9);
    // The third problem adds 4 three times, as the row's 3 asks: 4 + 4 + 4 = 12.
    const Json::Value& four = set["answers"][2];
    std::vector<int> types;
    for (const Json::Value& entry : four["objectList"]) types.push_back(entry["type"].asInt());
    EXPECT_THAT(types, ElementsAre(4, Bank::kPlus, 4, Bank::kPlus, 4, Bank::kEquals, 12));
    EXPECT_TRUE(four["dummyList"].isNull());
    // Each row for level 2 was refused, which leaves the level without problems and raises no
    // error here.
    EXPECT_EQ(bank.generateParameters(2)["problemCount"].asInt(), 0);
}

// For each number of the equation: whether it is open in the upper row.
std::vector<bool> openAbove(const Json::Value& problem) {
    const Json::Value& entries = problem["objectList"];
    std::vector<bool> open;
    // A row has five entries: number, sign, number, equals sign, number. The same number of the
    // lower row is therefore five places on.
    for (const int position : {0, 2, 4}) {
        const bool upper = !entries[position]["isSlotIn"].asBool();
        const bool lower = !entries[position + 5]["isSlotIn"].asBool();
        EXPECT_NE(upper, lower) << "each number is open in one row";
        EXPECT_EQ(entries[position]["type"], entries[position + 5]["type"]);
        open.push_back(upper);
    }
    return open;
}

TEST(EquationMakerBank, TwoRowsHoldEachNumberOnceAndSubtractionsStayAtOrAboveNought) {
    EquationMakerProblemBank bank;
    bank.setSettings({.level = 1,
                      .levelType = Bank::kTwoRows,
                      .mathSign = Bank::kMinus,
                      .startNumber = 1,
                      .maxNumber = 9,
                      .upAnswerMax = 0,
                      .panelCount = 5});
    // No result is -1, so the first problem passes the check against the one before it.
    int previous = -1;
    for (const auto& problem : bank.makeProblems()) {
        const auto& list = problem.objectList;
        ASSERT_EQ(list.size(), 10u);
        EXPECT_EQ(list[0].type - list[2].type, list[4].type);
        EXPECT_GE(list[4].type, 1);
        // The second number never equals the result: 4 - 2 = 2 would put the same number on two
        // cards.
        EXPECT_NE(list[2].type, list[4].type) << "never n - n = n";
        EXPECT_NE(list[4].type, previous);
        previous = list[4].type;
        // With upAnswerMax at 0 the upper row stands complete and without slot lines, so the three
        // numbers below are the open ones.
        for (const auto& entry : std::vector(list.begin(), list.begin() + 5)) {
            EXPECT_TRUE(entry.isSlotIn && entry.isSlotLineHide);
        }
        // Five cards on the panel less the three that fit leave two that do not.
        EXPECT_EQ(problem.dummyList.size(), 2u);
    }
    bank.setSettings({.level = 1,
                      .levelType = Bank::kTwoRows,
                      .mathSign = Bank::kPlus,
                      .startNumber = 1,
                      .maxNumber = 9,
                      .upAnswerMax = 3,
                      .panelCount = 5});
    Rig rig;
    // Which numbers are open above can change from draw to draw, so a single draw would prove
    // little.
    for (int trial = 0; trial < 10; ++trial) {
        Json::Value problem;
        const auto problems = bank.makeProblems();
        for (const auto& entry : problems[0].objectList) {
            // openAbove reads the JSON form of a problem, so the two fields it looks at are copied
            // over from the bank's own form.
            Json::Value value;
            value["type"] = entry.type;
            value["isSlotIn"] = entry.isSlotIn;
            problem["objectList"].append(value);
        }
        const auto open = openAbove(problem);
        EXPECT_GE(std::count(open.begin(), open.end(), true), 1);
    }
}

TEST(EquationMakerBank, PictureSumsOfTakingAwayShowCupsAndIceCreams) {
    EquationMakerProblemBank bank;
    bank.setSettings({.level = 1,
                      .levelType = Bank::kPictureSum,
                      .mathSign = Bank::kMinus,
                      .startNumber = 1,
                      .maxNumber = 9,
                      .panelCount = 6});
    for (const auto& problem : bank.makeProblems()) {
        EXPECT_TRUE(problem.file.starts_with("cup") || problem.file.starts_with("icecream"));
        const auto& list = problem.objectList;
        EXPECT_EQ(list[0].rowType, Bank::kPictureRow);
        // The first three entries are the picture row. The equation follows from index 3, with its
        // signs at 4 and 6.
        EXPECT_EQ(list[3].type - list[5].type, list[7].type);  // A - second = R
        EXPECT_LE(list[3].type, 9);
    }
}

// Level 1 with two rows, additions of numbers from 1 to 6, and five cards on the panel.
const char kTwoRowLevel[] = "x 1 A P 1 6 0 0 5\n";

// While one finger holds a card, another takes none, even the one that the slot would take.
TEST(EquationMaker, DropsAreRecordedAndACancelOrASecondFingerJudgesNothing) {
    Game game(kTwoRowLevel);
    auto& scene = waitForCards(game);
    const auto& slot = *std::find_if(scene.slots().begin(), scene.slots().end(),
                                     [](const auto& slot) { return !slot.filled; });
    const EquationMakerObject* wrong = cardFor(scene, slot, /*fits=*/false);
    const EquationMakerObject* right = cardFor(scene, slot);
    game.down(0, worldOf(scene, wrong->getOriginPos()));
    game.move(0, worldOf(scene, slot.centre()));
    // If the second finger could take this card, lifting it over the slot would fill the slot and
    // write a line.
    game.down(1, worldOf(scene, right->getOriginPos()));
    game.move(1, worldOf(scene, slot.centre()));
    game.up(1);
    game.cancel(0);
    // Time for the cancelled card to fly home before its place is compared.
    game.wait(0.3f);
    EXPECT_FALSE(right->isSlotIn());
    EXPECT_EQ(wrong->position(), wrong->getOriginPos());
    EXPECT_TRUE(game.journal().answerLines().empty());

    // A wrong drop sends the card back and leaves the slot open, so the same slot can take the
    // right card afterwards.
    dragTo(game, *wrong, slot);
    waitForCards(game);
    dragTo(game, *right, slot);
    const auto lines = game.journal().answerLines();
    const std::string path = "/EquationMaker/level-1-0/work-0";
    // A wrong drop is recorded with the card's own type and row, and None in the last place; a
    // right one names the slot's value in both.
    EXPECT_THAT(lines, ElementsAre(fmt::format("game_Peek_Answer(EquationMaker, {}, /{}/{}, None)",
                                               path, wrong->getType(), wrong->getRowType()),
                                   fmt::format("game_Peek_Answer(EquationMaker, {}, /{}/3, /{}/3)",
                                               path, slot.value, slot.value)));
    EXPECT_THAT(game.journal().sounds(), testing::Contains("VaduVazEzado/Sounds/card_miss.m4a"));
}

// A right drop's bursts fly in the sky behind the equation, and are faint well before their rays
// come to rest as dashes, which lay over the numbers and signs: "1 + 1 = 2" read "1 ± 1 =_ 2".
TEST(EquationMaker, TheBurstsOfARightDropFlyBehindTheEquationAndFade) {
    Game game(kTwoRowLevel);
    auto& scene = waitForCards(game);
    const auto& slot = *std::find_if(scene.slots().begin(), scene.slots().end(),
                                     [](const auto& slot) { return !slot.filled; });
    dragTo(game, *cardFor(scene, slot), slot);
    const std::vector<FireworksEffect*> bursts = findAll<FireworksEffect>();
    ASSERT_EQ(bursts.size(), 2u);
    // The brightest vertex speaks for the whole burst, since one bright ray is enough to be read
    // as a stroke.
    const auto mostAlpha = [](const FireworksEffect& burst) {
        int most = 0;
        for (const DrawNode* rays : findAll<DrawNode>(const_cast<FireworksEffect*>(&burst))) {
            for (const Vertex& vertex : rays->vertices())
                most = std::max<int>(most, vertex.color.a);
        }
        return most;
    };
    int numbered = 0;
    for (const FireworksEffect* burst : bursts) {
        // Drawing orders can be compared only among children of the same parent, so the bursts
        // must hang on the scene itself.
        EXPECT_EQ(burst->parent(), &scene);
        for (const Ref<Node>& sibling : scene.children()) {
            // Children without a label show no number and may lie on either side of a burst.
            if (findAll<Label>(sibling.get()).empty()) continue;
            ++numbered;
            EXPECT_LT(burst->zOrder(), sibling->zOrder()) << "a burst over the numbers";
        }
    }
    // Without this the loop would pass just as well if no child held a label.
    EXPECT_GT(numbered, 0) << "no numbers to fly behind";
    // Nor do their rays cross a number, a sign or a slot, where they would read as part of it.
    const auto crossesTheEquation = [&] {
        for (const FireworksEffect* burst : findAll<FireworksEffect>()) {
            for (const DrawNode* rays : findAll<DrawNode>(const_cast<FireworksEffect*>(burst))) {
                for (const Vertex& vertex : rays->vertices()) {
                    // The slots' rectangles are in the board's coordinates and the vertices in
                    // those of their rays, so each point goes through the world's.
                    const Vec2 at = scene.board()->toLocal(rays->toWorld(vertex.position));
                    for (const auto& taken : scene.slots()) {
                        if (taken.rect.contains(at)) return true;
                    }
                }
            }
        }
        return false;
    };
    // Eighteen frames are 0.3 seconds of flight. The bursts are looked up anew each time, as one
    // that has finished may be gone from the scene.
    for (int frame = 0; frame < 18; ++frame) {
        ASSERT_FALSE(crossesTheEquation()) << "at frame " << frame;
        game.wait(1.0f / 60);
    }
    for (const FireworksEffect* burst : findAll<FireworksEffect>()) {
        // By now the brightest ray must be under a quarter of full alpha, 255.
        EXPECT_LT(mostAlpha(*burst), 64) << "the rays come to rest bright";
    }
}

// The first thing the child sees is the equation with its slots, not a bare sky: only the cards
// wait, out of sight, for the second after which they fly in.
TEST(EquationMaker, TheFirstProblemStandsFromTheStartAndItsCardsComeASecondOn) {
    Game game(kTwoRowLevel);
    // This waits for the scene alone; waitForCards would pass over the very moment to be looked
    // at.
    auto& scene = game.waitFor<EquationMakerScene>();
    ASSERT_FALSE(scene.slots().empty());
    EXPECT_EQ(scene.touchState(), EquationMakerScene::kBlocked);
    int shown = 0;
    for (const auto& slot : scene.slots()) {
        // A slot need not have a background, and one that has counts only if its ancestors are
        // visible too.
        if (slot.background) shown += slot.background->isVisibleWithAncestors();
    }
    EXPECT_GT(shown, 0) << "no slot to be seen";
    for (const auto* card : scene.panelCards()) EXPECT_FALSE(card->isVisible());
    const double shownAt = game.now();
    waitForCards(game);
    // The bound is half of the second, because part of it may have run before the scene was found.
    EXPECT_GT(game.now() - shownAt, 0.5) << "the cards came early";
    for (const auto* card : scene.panelCards()) EXPECT_TRUE(card->isVisible());
}

TEST(EquationMaker, TwoRowsLieBetweenThePanelAndTheTop) {
    Game game(kTwoRowLevel);
    auto& scene = waitForCards(game);
    std::vector<float> columns, rows;
    for (const auto& slot : scene.slots()) {
        columns.push_back(slot.centre().x);
        rows.push_back(slot.centre().y);
    }
    EXPECT_THAT(std::vector(columns.begin(), columns.begin() + 5),
                ElementsAre(430, 727, 1024, 1321, 1618));
    // The rows are 1154.5 - 771.5 = 383 apart, and both lie above the homes of the cards at 243.
    EXPECT_THAT(rows, ElementsAre(1154.5f, 1154.5f, 1154.5f, 1154.5f, 1154.5f, 771.5f, 771.5f,
                                  771.5f, 771.5f, 771.5f));
    std::vector<float> homes;
    for (const auto* card : scene.panelCards()) homes.push_back(card->getOriginPos().y);
    EXPECT_THAT(homes, testing::Each(243.0f));
    for (const auto* card : findAll<EquationMakerObject>()) {
        // Types above the largest number stand for signs.
        if (card->getType() > Bank::kLargestNumber) {
            EXPECT_TRUE(findAll<Sprite>(const_cast<EquationMakerObject*>(card)).empty())
                << "a sign shows its label alone";
        }
    }
}

TEST(EquationMaker, TheSolvedEquationIsReadFromItsLowerRowAndTheLastEndsThePlay) {
    Game game(kTwoRowLevel);
    auto& scene = waitForCards(game);
    game.playUntil([&] { return scene.problemIndex() == 1; });
    // The equation is spoken over time: a second in, its five values are set, but the sound of the
    // plus is looked for only after another 2.5.
    game.wait(1);
    ASSERT_EQ(scene.spokenValues().size(), 5u);
    EXPECT_EQ(scene.spokenValues()[1], Bank::kPlus);
    EXPECT_EQ(scene.spokenValues()[3], Bank::kEquals);
    game.wait(2.5f);
    EXPECT_THAT(game.journal().sounds(), testing::Contains("NumberVoice/Plus.m4a"));
    // Takes up the game at the second problem and solves the rest, after which the end must be
    // recorded once.
    game.play();
    EXPECT_EQ(game.journal().records("game_End_Complete").size(), 1u);
}

// The six cards of a sum built whole reached nearly to the sides of a 4:3 window: there they close
// up, keeping more room at the ends of their row than between them. A wider window leaves them at
// the panel's own pitch.
TEST(EquationMaker, TheCardsOnThePanelKeepClearOfTheWindowsSides) {
    constexpr float kCardWidth = 297, kLeastEnds = 120, kPanelPitch = 386.1f;
    for (const auto& [width, height] : kShapes) {
        SCOPED_TRACE(width);
        Rig game({.width = width, .height = height});
        game.startAfresh("EquationMaker", 6);
        auto& scene = waitForCards(game);
        std::vector<float> homes;
        for (const auto* card : scene.panelCards()) {
            // Homes are the middles of cards on the board; in world units they can be held against
            // the window's width.
            homes.push_back(worldOf(scene, card->getOriginPos()).x);
        }
        ASSERT_EQ(homes.size(), 6u);
        // The panel's order need not run from left to right, and the ends and the gap are read
        // from neighbours.
        std::ranges::sort(homes);
        const float ends = std::min(homes.front(), winSize().width - homes.back()) - kCardWidth / 2;
        const float gap = homes[1] - homes[0] - kCardWidth;
        EXPECT_GE(ends, kLeastEnds);
        EXPECT_GT(ends, gap);
        EXPECT_GT(gap, 0);
        // Here the row has room enough, so the pitch must be the whole 386.1, which leaves 386.1 -
        // 297 = 89.1 between cards.
        if (width == 1280) {
            EXPECT_NEAR(gap, kPanelPitch - kCardWidth, 0.01f);
        }
    }
}

// Five twos added reach 2302 across, nearly the whole of a 4:3 window: there the row is drawn
// smaller, keeping the room the panel's cards keep, and a card put in a slot takes the slot's size.
TEST(EquationMaker, TheRepeatedSumKeepsClearOfTheWindowsSides) {
    constexpr float kLeastEnds = 120, kWholeRow = 2302;
    for (const auto& [width, height] : kShapes) {
        SCOPED_TRACE(width);
        Rig game({.width = width, .height = height});
        game.startAfresh("EquationMaker", 14);
        auto& scene = waitForCards(game);
        const auto& slots = scene.slots();
        // Six cards, five twos and their sum, with four plus signs and an equals sign between
        // them.
        ASSERT_EQ(slots.size(), 11u);
        const float left = worldOf(scene, {slots.front().rect.minX(), 0}).x;
        const float right = worldOf(scene, {slots.back().rect.maxX(), 0}).x;
        EXPECT_GE(std::min(left, winSize().width - right), kLeastEnds);
        // At this width nothing is shrunk. Six cards of 297 take 1782 of the 2302, which leaves
        // 520 for the five signs.
        if (width == 1280) {
            EXPECT_NEAR(right - left, kWholeRow, 0.5f);
        }

        const auto open =
            std::ranges::find_if(slots, [](const auto& slot) { return !slot.filled; });
        ASSERT_NE(open, slots.end());
        // The slot's background carries the scale of the whole row, and the slot's rectangle must
        // have shrunk with it, or drops would be judged against a larger area than the one drawn.
        const float slotScale = open->background->scale();
        EXPECT_NEAR(open->rect.size.width, 297 * slotScale, 0.5f);
        const EquationMakerObject* card = cardFor(scene, *open);
        dragTo(game, *card, *open);
        // Time for the card to settle from its size on the panel to the slot's.
        game.wait(0.5f);
        EXPECT_NEAR(card->scale(), slotScale, 0.001f);
    }
}

TEST(EquationMaker, ALevelThatTheTableLacksIsAnError) {
    // The table holds level 1 alone, and level 2 is asked for.
    Game game(kTwoRowLevel, 2);
    game.waitForErrorScreen();
}

}  // namespace

TEST(EquationMaker, ARowOfFishCardsIsCentredOnItsWidth) {
    Rig game;
    game.startAfresh("EquationMaker", 14);  // five twos make ten: six cards and five signs
    auto& scene = waitForCards(game);
    // Starting far beyond the board on the wrong sides makes the first slot replace both values.
    float left = 1e9f, right = -1e9f;
    for (const auto& slot : scene.slots()) {
        left = std::min(left, slot.rect.minX());
        right = std::max(right, slot.rect.maxX());
    }
    EXPECT_FLOAT_EQ((left + right) / 2, 1024) << "the signs are narrower than the cards";
}
