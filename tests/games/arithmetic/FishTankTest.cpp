/*
 * Tests the fish tank at two levels: the problem bank by itself, fed with made-up level files, and
 * the running scene, driven by fingers. levelFile turns short equations into JSON, and Game hands
 * that to a Rig as the file of level 1 and starts it. Strokes from fishtank_player or single
 * finger events then move the pieces, with a wait for the scene to settle between strokes. The
 * checks read the scene's own objects and the journal of recorded answers.
 */
#include <gmock/gmock.h>
#include <json/reader.h>

#include <fstream>

#include "base/ContentError.h"
#include "base/Random.h"
#include "games/arithmetic/FishTankPlayer.h"
#include "games/arithmetic/fishtank/FishTankProblemBank.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/GameFrame.h"

namespace {

using namespace fishtank_player;
using testing::ElementsAre;
using testing::HasSubstr;

// A level 1 of these equations, in the pack's format of that name.
std::string levelFile(const std::string& format, const std::vector<std::string>& equations,
                      const std::string& options = "") {
    // Every character becomes one part: "2+1=3" gives ["2", "+", "1", "=", "3"]. A ten would split
    // into two parts, so it is written X, as in "5+5=X".
    std::string problems;
    for (const std::string& equation : equations) {
        if (!problems.empty()) problems += ", ";
        problems += "[";
        for (const char token : equation) {
            // Only the first part of an equation directly follows the bracket, so only that one
            // goes without a comma.
            if (problems.back() != '[') problems += ", ";
            problems +=
                fmt::format("\"{}\"", token == 'X' ? std::string("10") : std::string(1, token));
        }
        problems += "]";
    }
    // The options are pasted in right after the problems, so a text that is not empty must begin
    // with its own comma.
    return fmt::format(R"({{"Format": "{}", "IsMinus": {}, "Problems": [{}]{}}})", format,
                       format == "Minus" ? "true" : "false", problems, options);
}

// The base receives the level file before the body starts the game, so the level is in place when
// it is read. A test still has to wait for the scene before it touches anything.
struct Game : Rig {
    explicit Game(const std::string& level)
        : Rig({.files = {{"fishtank/problems/ft_1.json", level}}}) {
        startAfresh("FishTank", 1);
    }
};

TEST(FishTankBank, AnEquationMustBeTrueAndFitItsTanks) {
    using Layout = FishTankLayout;
    // An empty text means the equation has no fault; otherwise the text says what is wrong.
    EXPECT_EQ(equationFault({"3", "+", "5", "=", "8"}, Layout::Joining), "");
    EXPECT_EQ(equationFault({"7", "-", "0", "=", "7"}, Layout::Subtraction), "");
    EXPECT_THAT(equationFault({"3", "+", "5", "=", "9"}, Layout::Splitting), HasSubstr("not true"));
    // True as arithmetic, yet refused: the layout has a say too, and Joining wants a sum. The next
    // line is also a true sum, refused for its size.
    EXPECT_THAT(equationFault({"7", "-", "3", "=", "4"}, Layout::Joining), HasSubstr("a + b"));
    EXPECT_THAT(equationFault({"9", "+", "5", "=", "14"}, Layout::Joining),
                HasSubstr("at most 10"));
    EXPECT_THAT(equationFault({"3", "+", "5", "="}, Layout::Joining), HasSubstr("five parts"));
    EXPECT_THAT(equationFault({"-3", "+", "5", "=", "2"}, Layout::Joining), HasSubstr("whole"));
    EXPECT_EQ(layoutOf(2, 2, false), Layout::None);
    EXPECT_EQ(layoutOf(1, 1, true), Layout::Subtraction);
}

TEST(FishTankBank, FiveEquationsAreTakenInOrderOrDrawnAndBadOnesLeftOut) {
    const std::vector<std::string> eight{"1+1=2", "2+1=3", "1+2=3", "2+2=4",
                                         "3+1=4", "1+3=4", "4+1=5", "3+2=5"};
    // Level 1 takes its equations in order, level 2 draws them, level 3 holds a false equation and
    // one that does not suit Join, and level 4 holds a sum under Minus.
    Rig rig({.files = {
                 {"fishtank/problems/ft_1.json", levelFile("Join", eight)},
                 {"fishtank/problems/ft_2.json", levelFile("Join", eight, R"(, "IsRandom": true)")},
                 {"fishtank/problems/ft_3.json", levelFile("Join", {"1+1=3", "1-1=0"})},
                 {"fishtank/problems/ft_4.json", levelFile("Minus", {"2+1=3"})}}});
    FishTankProblemBank bank;
    const Json::Value ordered = bank.generateParameters(1);
    ASSERT_EQ(ordered["answers"].size(), 5u);
    // The fifth equation is 3+1=4, so a first part of 3 shows that the order of the file was kept
    // and that the last three were left over.
    EXPECT_EQ(ordered["answers"][4][0].asString(), "3");
    // levelFile writes no tank count, so the bank must have added this one.
    EXPECT_EQ(ordered["TopTankCount"].asInt(), 2);
    EXPECT_TRUE(ordered["wrong"].size() > 0);
    // A fixed seed makes the draw repeatable. Without it, a run could by chance draw the first
    // five in order and fail the comparison below.
    zavedorovu::Random::seed(4);
    const Json::Value drawn = bank.generateParameters(2);
    EXPECT_EQ(drawn["answers"].size(), 5u);
    EXPECT_NE(drawn["answers"], ordered["answers"]);
    // Both equations of this level are left out, and a level with none left gives an empty value
    // instead of an exception.
    EXPECT_TRUE(bank.generateParameters(3).empty());
    EXPECT_THAT(rig.complaints(), testing::Contains(HasSubstr("FT_3.json:1: the equation is not")));
    EXPECT_TRUE(bank.generateParameters(4).empty());
}

TEST(FishTankBank, AFormatWhoseTankNamesNoFileIsReported) {
    Rig rig({.files = {{"fishtank/problems/ft_1.json", levelFile("Join", {"1+1=2"})},
                       {"fishtank/problems/ft_foramt_join.json",
                        R"({"TopTankCount": 2, "BottomTankCount": 1,
                            "TopTankName": "FishTank/Tanks/tank_upper.nodes"})"}}});
    // The level's own equation is good, so the empty result comes from the format file, which
    // names an upper tank but no lower one.
    EXPECT_TRUE(FishTankProblemBank().generateParameters(1).empty());
    EXPECT_THAT(rig.complaints(),
                testing::Contains(HasSubstr("FT_foramt_Join.json:1: a tank names no node file")));
}

TEST(FishTankBank, AValueOfTheWrongTypeEndsThePlayNamingItsFile) {
    const std::string join = levelFile("Join", {"1+1=2"});
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"fishtank/problems/ft_1.json", levelFile("Join", {"1+1=2"}, R"(, "IsRandom": "yes")"),
         "FT_1.json"},
        {"fishtank/problems/ft_1.json", R"({"Format": ["Join"]})", "FT_1.json"},
        {"fishtank/problems/ft_foramt_join.json", R"({"TopTankCount": "2"})", "FT_foramt_Join"},
    };
    for (const auto& [file, text, named] : cases) {
        SCOPED_TRACE(text);
        RigOptions options{.files = {{"fishtank/problems/ft_1.json", join}}};
        // The first two cases replace the good level written above; the third leaves it in place
        // and adds a broken format file beside it.
        options.files[file] = text;
        Rig rig(options);
        // A wrong type throws, unlike a bad equation or a missing tank name, which are reported
        // and give an empty result.
        EXPECT_THAT([] { FishTankProblemBank().generateParameters(1); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(named)));
    }
}

TEST(FishTank, FishAreCarriedOverThenEveryCardMoveIsRecorded) {
    Game game(levelFile("Join", {"2+1=3"}));
    auto& scene = waitForFish(game);
    // The lower tank comes first in the list and the two upper ones follow, which the indexes 1
    // and 2 further down rely on.
    const FishTankTankObject& bottom = *scene.tanks().front();
    ASSERT_FALSE(bottom.isTop);
    EXPECT_EQ(bottom.targetCount, 3);
    for (int moved = 0; moved < 3; ++moved) {
        carry(game,
              *std::find_if(scene.fishes().begin(), scene.fishes().end(),
                            [](const auto& fish) { return fish->tank->isTop; })
                   ->get(),
              bottom);
        // The third fish reaches the target of 3 and ends the fish phase, so waiting for fish
        // again would not succeed.
        if (moved < 2) waitForFish(game);
    }
    EXPECT_EQ(bottom.fishCount, 3);
    EXPECT_TRUE(bottom.isTargetReached);
    waitForCards(game);
    // Each upper tank shows its own operand once the fish have gone.
    EXPECT_EQ(scene.tanks()[1]->countLabel->text(), "2");
    EXPECT_EQ(scene.tanks()[2]->countLabel->text(), "1");
    const Rect free = freeArea(*scene.root());
    for (const auto& tank : scene.tanks()) {
        const Sprite& glass = *tank->sprite();
        // Takes the upper right corner of the glass through world space into the root's space,
        // where the free area is measured. The half unit allows for rounding.
        const Vec2 top = scene.root()->toLocal(glass.toWorld(glass.contentSize().at({1, 1})));
        EXPECT_LE(top.y, free.maxY() + 0.5f) << "a tank has risen under the dots";
    }
    EXPECT_TRUE(game.journal().answerLines().empty()) << "fish moves are not recorded";

    // 2 + 1 = 3: either operand slot takes either operand, until one holds it.
    EXPECT_TRUE(scene.slots()[0]->accepts("1") && scene.slots()[0]->accepts("2"));
    // Slots follow the parts of the equation: 0 and 2 are the operands, 4 is the result. The card
    // found for slot 2 goes into slot 0, so that slot 2 must then refuse its value: with the 1
    // placed, only the 2 is left to accept.
    const FishTankCardObject& first = *cardFor(scene, *scene.slots()[2]);
    carry(game, first, *scene.slots()[0]);
    waitForCards(game);
    ASSERT_TRUE(first.isPlaced);
    EXPECT_FALSE(scene.slots()[2]->accepts(first.value));
    const FishTankCardObject* wrong = nullptr;
    for (const auto& card : scene.cards()) {
        // Looks for a card still in the tray that the result slot refuses. Carrying it there must
        // add a line to the journal just as the right card did, which makes two.
        if (!card->isPlaced && !scene.slots()[4]->accepts(card->value)) wrong = card.get();
    }
    ASSERT_TRUE(wrong);
    carry(game, *wrong, *scene.slots()[4]);
    waitForCards(game);
    const auto lines = game.journal().answerLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], HasSubstr("/FishTank/level-1-0/work-0, '"));
    EXPECT_THAT(lines[1], HasSubstr(fmt::format("'{}', None)", wrong->value)));
    // The player takes over with one operand already placed, passes over the filled slot and
    // finishes the level.
    game.play();
    EXPECT_EQ(game.journal().records("game_End_Complete").size(), 1u);
}

// A fish's picture in the space of its tank's parent, shrunk by a pixel for the fish that touch.
Rect fishBox(const FishTankFishObject& fish) {
    const Sprite& sprite = *fish.fishSprite;
    return Rect::around(sprite.position(), {sprite.width() - 2, sprite.height() - 2});
}

TEST(FishTank, FishStartApartInTheWaterAndThoseCarriedOverRestInLanesOfTheirOwn) {
    Game game(levelFile("Join", {"5+5=X"}));
    auto& scene = waitForFish(game);
    const auto& fishes = scene.fishes();
    ASSERT_EQ(fishes.size(), 10u);
    for (const auto& fish : fishes) {
        const Rect glass = fish->tank->sprite()->boundingBox();
        // The glass box is relative to the tank node, while fish positions are relative to that
        // node's parent. Adding the node's position brings both into one space.
        const Rect tank{glass.origin + fish->tank->tankNode->position(), glass.size};
        const Rect box = fishBox(*fish);
        // Two opposite corners inside the tank mean the whole box is inside.
        EXPECT_TRUE(tank.contains(box.origin) && tank.contains(box.at({1, 1})))
            << "a fish pokes out of its tank";
        // Five fish are more than the water has lanes for: each swims at a depth of its own.
        for (const auto& other : fishes) {
            const float apart =
                std::abs(fish->fishSprite->position().y - other->fishSprite->position().y);
            // Overlapping pictures are allowed here if their depths differ by more than a third of
            // a fish's height, since five fish cannot each have a full lane.
            EXPECT_TRUE(&fish == &other || !box.intersects(fishBox(*other)) ||
                        apart > fish->fishSprite->height() / 3)
                << "two fish lie on each other at the start";
        }
    }
    const FishTankTankObject& bottom = *scene.tanks().front();
    std::vector<float> depths;
    // Four of the ten fish leave the target unmet, so the fish phase goes on and each wait can
    // end.
    for (int moved = 0; moved < 4; ++moved) {
        const auto fish = std::find_if(fishes.begin(), fishes.end(),
                                       [](const auto& fish) { return fish->tank->isTop; });
        carry(game, **fish, bottom);
        waitForFish(game);
        depths.push_back((*fish)->fishSprite->position().y);
    }
    std::sort(depths.begin(), depths.end());
    for (std::size_t lane = 1; lane < depths.size(); ++lane) {
        // After sorting, comparing neighbours is enough: if each step is at least a fish's height,
        // any two depths are that far apart.
        EXPECT_GE(depths[lane] - depths[lane - 1], fishes.front()->fishSprite->height())
            << "two of four fish carried into an empty tank swim at one depth";
    }
}

// For some seconds, no fish comes nearer to another than a finger can tell them apart by (3
// pixels at 1024 x 768).
void expectEachFishCountable(Game& game, const FishTankScene& scene, std::string_view where) {
    constexpr float kLeastGap = 7;
    const auto& fishes = scene.fishes();
    for (int look = 0; look < 8; ++look) {
        // Eight looks, 1.5 s apart, cover 12 s of swimming, so fish that only meet later on their
        // way are caught too.
        game.wait(1.5f);
        for (const auto& fish : fishes) {
            // Each box takes half of the gap, so two boxes intersect as soon as less than
            // kLeastGap lies between them.
            const Rect box = fishBox(*fish).grown(kLeastGap / 2);
            for (const auto& other : fishes) {
                if (&fish == &other || fish->tank != other->tank) continue;
                EXPECT_FALSE(box.intersects(fishBox(*other).grown(kLeastGap / 2)))
                    << where << ", after " << 1.5f * float(look + 1) << " s: two fish touch";
            }
        }
    }
}

// Fewer fish than the water has lanes for: two in one lane would swim into each other.
TEST(FishTank, FewFishEachSwimInALaneOfTheirOwn) {
    // The operands give groups of one to four fish in an upper tank, with the larger group on
    // either side.
    for (const char* equation : {"2+3=5", "3+2=5", "4+1=5", "2+2=4"}) {
        Game game(levelFile("Join", {equation}));
        const auto& fishes = waitForFish(game).fishes();
        for (const auto& fish : fishes) {
            for (const auto& other : fishes) {
                if (&fish == &other || fish->tank != other->tank) continue;
                const float apart =
                    std::abs(fish->fishSprite->position().y - other->fishSprite->position().y);
                // A full height is asked for, where the crowded tank above settles for a third.
                EXPECT_GE(apart, fish->fishSprite->height()) << equation << ": two share a lane";
            }
        }
    }
}

TEST(FishTank, TenFishInOneTankCanBeCountedWhileTheySwim) {
    // In a subtraction all ten fish start in the same tank, so the crowd is there without a single
    // stroke.
    Game game(levelFile("Minus", {"X-6=4"}));
    auto& scene = waitForFish(game);
    ASSERT_EQ(scene.fishes().size(), 10u);
    expectEachFishCountable(game, scene, "ten at the start");
}

TEST(FishTank, NineFishCarriedIntoOneTankCanBeCountedWhileTheySwim) {
    Game game(levelFile("Join", {"5+4=9"}));
    auto& scene = waitForFish(game);
    const FishTankTankObject& bottom = *scene.tanks().front();
    ASSERT_FALSE(bottom.isTop);
    const auto& fishes = scene.fishes();
    // The ninth fish would meet the target and end the phase, so eight is the largest crowd that
    // can be watched after carrying.
    for (int moved = 0; moved < 8; ++moved) {
        carry(game,
              **std::find_if(fishes.begin(), fishes.end(),
                             [](const auto& fish) { return fish->tank->isTop; }),
              bottom);
        waitForFish(game);
    }
    expectEachFishCountable(game, scene, "eight carried over");
}

TEST(FishTank, ATargetOfNoneIsReachedFromTheStartInEveryLayout) {
    {
        // Nothing has to be taken from the seven, so the cards come without a stroke and nothing
        // may be recorded.
        Game game(levelFile("Minus", {"7-0=7"}));
        waitForCards(game);
        EXPECT_TRUE(game.journal().answerLines().empty());
    }
    {
        // Here there are no fish at all, so the scene must get through its start and the player
        // through the level with an empty fish list.
        Game game(levelFile("Split", {"0+0=0"}));
        auto& scene = waitForCards(game);
        EXPECT_TRUE(scene.fishes().empty());
        game.wait(4);  // a bubble time without a fish
        game.play();
    }
}

TEST(FishTank, ACancelledDragPutsTheFishOrCardBackUnrecorded) {
    // The second equation keeps the game going after the first, so that the change from one to the
    // other can be looked at.
    Game game(levelFile("Join", {"1+1=2", "1+2=3"}));
    auto& scene = waitForFish(game);
    const FishTankFishObject& fish = *scene.fishes().front();
    const Vec2 home = fish.fishSprite->position();
    const Vec2 at = fish.fishSprite->parent()->toWorld(home);
    // Single finger events are needed, because the drag has to end in a cancel and not in a lift
    // over the tank.
    game.down(0, at);
    game.move(0, at + Vec2{0, -900});
    game.cancel(0);
    waitForFish(game);
    // Only the height is compared, since the fish swims on sideways once it is let go.
    EXPECT_EQ(fish.fishSprite->position().y, home.y);
    EXPECT_TRUE(fish.tank->isTop);

    game.playUntil([&] { return !scene.isFishPhase() && !scene.cards().empty(); });
    waitForCards(game);
    const FishTankCardObject& card = *scene.cards().front();
    const Vec2 tray = card.smallCard->parent()->toWorld(card.smallCard->position());
    game.down(0, tray);
    game.move(0, tray + Vec2{0, 100});
    game.cancel(0);
    waitForCards(game);
    EXPECT_TRUE(game.journal().answerLines().empty());
    EXPECT_TRUE(card.smallCard->isVisible());

    // Once an equation is read, its cards are gone before the next one is drawn.
    game.playUntil([&] { return scene.problemIndex() == 1 && scene.isFishPhase(); });
    EXPECT_TRUE(scene.cards().empty() && scene.slots().empty());
    // Finishing the first equation has recorded answers. They are cleared so that a line found
    // below could only come from the tap on the place where a card used to lie.
    game.journal().clear();
    game.tap(tray);
    EXPECT_TRUE(game.journal().answerLines().empty());
}

bool isLifted(const FishTankFishObject& fish) {
    return std::abs(fish.fishSprite->scaleY() - FishTankFishObject::kLiftedScale) < 1e-5f;
}

// While one finger holds a fish or a card, another takes neither it nor any other, and the
// first one's cancel leaves the turn to the next.
TEST(FishTank, ASecondFingerTakesNothingWhileAFishOrACardIsHeld) {
    Game game(levelFile("Join", {"2+1=3"}));
    auto& scene = waitForFish(game);
    const FishTankFishObject& held = *scene.fishes()[0];
    const FishTankFishObject& other = *scene.fishes()[1];
    const auto worldOf = [](const Node& node) { return node.parent()->toWorld(node.position()); };
    game.down(0, worldOf(*held.fishSprite));
    const Vec2 home = held.fishSprite->position();
    game.down(1, worldOf(*other.fishSprite));
    game.move(1, worldOf(*scene.tanks().front()->sprite()));
    // Finger 2 goes for the very fish that finger 0 holds, and its lift must not drop that fish.
    game.down(2, worldOf(*held.fishSprite));
    game.up(1);
    game.up(2);
    EXPECT_TRUE(isLifted(held));
    EXPECT_FALSE(isLifted(other));
    EXPECT_TRUE(other.tank->isTop && other.isSwimming);
    game.cancel(0);
    EXPECT_FALSE(isLifted(held) || scene.turn().isTaken());
    EXPECT_EQ(held.fishSprite->position().y, home.y);  // and swims on from there
    // The fish already swims again, so its x may have moved a little; the tolerance of 5 covers
    // that.
    EXPECT_NEAR(held.fishSprite->position().x, home.x, 5);
    EXPECT_TRUE(held.tank->isTop);
    // The same finger that was refused before now lifts the same fish, which shows that the
    // refusal came from the turn and not from the fish.
    game.down(1, worldOf(*other.fishSprite));
    EXPECT_TRUE(isLifted(other));
    // The fish must be let go before the player goes on, or the held turn would keep its strokes
    // from taking anything.
    game.cancel(1);

    game.playUntil([&] { return !scene.isFishPhase() && !scene.cards().empty(); });
    waitForCards(game);
    const FishTankSlotObject& slot = *scene.slots().front();
    FishTankCardObject* wanted = cardFor(scene, slot);
    ASSERT_TRUE(wanted);
    FishTankCardObject& next = *wanted;
    // Finger 0 holds some card other than the one that fits the slot. The fitting card is left to
    // finger 1, so a wrongly granted second drag would fill the slot and be noticed.
    FishTankCardObject& card =
        *std::find_if(scene.cards().begin(), scene.cards().end(), [&](const auto& each) {
             return &*each != &next;
         })->get();
    game.down(0, worldOf(*card.smallCard));
    game.down(1, worldOf(*next.smallCard));
    game.move(1, worldOf(*slot.slotSprite));
    game.up(1);
    // A held card hides its small picture, so a small picture that is still visible shows that the
    // card was not taken.
    EXPECT_FALSE(card.smallCard->isVisible());
    EXPECT_TRUE(next.smallCard->isVisible() && !next.largeCard->isVisible());
    EXPECT_FALSE(next.isPlaced || slot.isFilled);
    game.cancel(0);
    waitForCards(game);
    EXPECT_TRUE(card.smallCard->isVisible() && !card.largeCard->isVisible());
    // The shadow marks the card's place in the tray, so equal positions mean it went all the way
    // back.
    EXPECT_EQ(card.smallCard->position(), card.shadowCard->position());
    EXPECT_TRUE(game.journal().answerLines().empty());
    carry(game, next, slot);
    EXPECT_TRUE(next.isPlaced && slot.isFilled);
}

TEST(FishTank, APrePlacedCardGoesOnlyIntoAnEmptySlotAndCountsAsAnOperand) {
    {
        // The 5 in slot 2 is placed by the level itself. It has to count as a used operand:
        // otherwise slot 0 would accept either 0 or 5, though only 0 completes the equation.
        Game game(levelFile("Join", {"0+5=5"}, R"(, "OnlyShowSubtrahend": true)"));
        auto& scene = game.waitFor<FishTankScene>();
        game.playUntil([&] { return !scene.isFishPhase() && !scene.cards().empty(); });
        waitForCards(game);
        EXPECT_TRUE(scene.slots()[2]->isFilled);
        EXPECT_FALSE(scene.slots()[0]->accepts("5"));
        EXPECT_TRUE(scene.slots()[0]->accepts("0"));
        game.play();
    }
    {
        // The value 5 occurs twice here, as an operand and as the result. Placing the result
        // beforehand must not use up the card that the open slot needs.
        Game game(levelFile("SplitHiddenReversed", {"5+0=5"}, R"(, "ShowAnswer": true)"));
        auto& scene = game.waitFor<FishTankScene>();
        game.playUntil([&] { return !scene.isFishPhase() && !scene.cards().empty(); });
        waitForCards(game);
        const auto open = std::find_if(scene.slots().begin(), scene.slots().end(),
                                       [](const auto& slot) { return !slot->isFilled; });
        ASSERT_NE(open, scene.slots().end());
        // cardFor passes over placed cards, so null would mean that no fitting card is left to
        // play.
        EXPECT_TRUE(cardFor(scene, **open)) << "the open slot's card is still in the tray";
        game.play();
        EXPECT_EQ(game.journal().records("game_End_Complete").size(), 1u);
    }
}

TEST(FishTank, ALevelWithoutAnEquationIsAnError) {
    // The only equation is false and gets left out, so the level has nothing to show.
    Game game(levelFile("Join", {"1+1=3"}));
    game.waitForErrorScreen();
}

TEST(FishTank, ATankWithoutRoomForFishIsAnErrorThatNamesIt) {
    // The pack's tank whose corners have all lost their places, and so stand together.
    std::ifstream file(buildpaths::contentDir() + "/fishtank/tanks/tank_upper.nodes");
    Json::Value tank;
    Json::Reader().parse(file, tank);
    for (Json::Value& child : tank["children"]) child.removeMember("at");
    // Two files have to be replaced and Game takes only a level, so the Rig is set up and launched
    // by hand.
    Rig rig({.files = {{"fishtank/problems/ft_1.json", levelFile("Join", {"1+1=2"})},
                       {"fishtank/tanks/tank_upper.nodes", tank.toStyledString()}}});
    rig.launch("FishTank", 1);
    rig.waitForErrorScreen();
    EXPECT_THAT(rig.complaints(), testing::Contains(HasSubstr("tank_upper.nodes has no room")));
}

}  // namespace
