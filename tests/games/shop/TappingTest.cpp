#include <gmock/gmock.h>

#include "games/shop/TappingPlayer.h"
#include "rig/WindowShapes.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/DeviceSpec.h"
#include "toolkit/GameFrame.h"

namespace {

using namespace tapping_player;
using TappingSceneSpace::kBalloonTaps;
using testing::ElementsAre;
using testing::SizeIs;

struct Tapping : Rig {
    explicit Tapping(int level) { startAfresh("Tapping", level); }

    TappingScene& game() { return waitFor<TappingScene>(); }
    std::vector<std::string> answers() { return journal().recordLines("game_Peek_Answer"); }
};

TEST(Tapping, EachCountedTapIsRecordedAndTheTenthFliesTheBalloon) {
    Tapping tapping(1);
    TappingScene& game = tapping.game();
    tapping.waitUntil([&] { return tappable(game) != nullptr; }, "the balloon");
    TappingBalloon& balloon = *game.balloons().front();
    const Rect box = balloon.touchRect;
    tapping.tap(balloon.toWorld(box.origin + Vec2(box.size.width + 40, 0)));  // beside it
    EXPECT_THAT(tapping.answers(), ElementsAre());

    for (int tap = 1; tap <= 10; ++tap) {
        tapping.waitUntil([&] { return balloon.touchEnabled; }, "the spring to end");
        tapping.tap(aimAt(balloon));
        if (tap == 3) {
            tapping.tap(aimAt(balloon));  // springing still: not counted
        }
    }
    EXPECT_THAT(tapping.answers(), SizeIs(10));
    EXPECT_EQ(tapping.answers().front(),
              "game_Peek_Answer(Tapping, /Tapping/level-1-0/work-0, 1, 10)");
    EXPECT_EQ(tapping.answers().back(),
              "game_Peek_Answer(Tapping, /Tapping/level-1-0/work-0, 10, 10)");
    EXPECT_EQ(game.flownCount(), 1);
    EXPECT_TRUE(game.balloons().empty());
    tapping.wait(1);
    ASSERT_THAT(game.balloons(), SizeIs(1));
    EXPECT_EQ(game.balloons().front()->balloonId, 1);
}

TEST(Tapping, AFadedBubbleIsReplacedUncounted) {
    Tapping tapping(3);
    TappingScene& game = tapping.game();
    EXPECT_THAT(game.balloons(), SizeIs(6));
    tapping.wait(12);  // every first bubble has faded
    EXPECT_EQ(game.flownCount(), 0);
    EXPECT_THAT(tapping.answers(), ElementsAre());
    std::set<int> ids;
    for (const TappingBalloon* bubble : game.balloons()) ids.insert(bubble->balloonId);
    EXPECT_THAT(ids, SizeIs(6));
    EXPECT_GE(*ids.begin(), 6);

    tapping.waitUntil([&] { return tappable(game) != nullptr; }, "a bubble");
    const TappingBalloon& bubble = *tappable(game);
    const int id = bubble.balloonId;
    tapping.tap(aimAt(bubble));
    EXPECT_EQ(game.flownCount(), 1);
    EXPECT_EQ(tapping.answers().back(),
              fmt::format("game_Peek_Answer(Tapping, /Tapping/level-3-0/work-{}, 1, 1)", id));
}

// The numbers shown, a count's picture or a tap's label, that lie outside the window or reach into
// its top band, where the back button and the dots are.
std::vector<std::string> numbersOutOfView(const Node& field) {
    std::vector<std::string> out;
    const auto check = [&](const Node& number, const std::string& what) {
        const Vec2 low = field.toLocal(number.toWorld({0, 0}));
        const Vec2 high = field.toLocal(number.toWorld(number.contentSize().at({1, 1})));
        const Rect free = freeArea(field);
        if (low.x < free.minX() || low.y < free.minY() || high.x > free.maxX() ||
            high.y > free.maxY()) {
            out.push_back(
                fmt::format("{} from ({}, {}) to ({}, {})", what, low.x, low.y, high.x, high.y));
        }
    };
    for (const Ref<Node>& child : field.children()) {
        if (const auto* label = dynamic_cast<const Label*>(child.get()))
            check(*label, label->text());
        if (dynamic_cast<const Sprite*>(child.get())) check(*child, "a count's picture");
        for (const Ref<Node>& part : child->children()) {
            if (const auto* label = dynamic_cast<const Label*>(part.get())) {
                check(*label, "the tap label " + label->text());
            }
        }
    }
    return out;
}

TEST(Tapping, EveryNumberShownStandsWholeBelowTheBackButtonAndTheDots) {
    Tapping tapping(2);
    TappingScene& game = tapping.game();
    const Node& field = *game.balloons().front()->parent();
    std::vector<std::string> out;
    while (!game.hasEnded()) {
        tapping.waitUntil([&] { return game.hasEnded() || tappable(game) != nullptr; },
                          "a balloon");
        if (game.hasEnded()) break;
        tapping.tap(aimAt(*tappable(game)));
        for (const std::string& number : numbersOutOfView(field)) out.push_back(number);
    }
    EXPECT_THAT(out, ElementsAre());
}

// Fast taps read as one count going up beside the balloon, not as a heap of numbers.
TEST(Tapping, OnlyTheLatestCountOfABalloonStandsBesideIt) {
    Tapping tapping(1);
    TappingScene& game = tapping.game();
    TappingBalloon& balloon = *game.balloons().front();
    for (int tap = 1; tap <= 3; ++tap) {
        tapping.waitUntil([&] { return balloon.touchEnabled; }, "the balloon to take a tap");
        tapping.tap(aimAt(balloon));
    }
    std::vector<std::string> counts;
    for (const Node* node : visibleNodes()) {
        if (const auto* label = dynamic_cast<const Label*>(node); label && label->name() == "tap")
            counts.push_back(label->text());
    }
    EXPECT_THAT(counts, ElementsAre("3"));
}

// Tapped as soon as it takes taps, while it still fades in: the end of the fade must not cut a
// spring short, or the next tap would come before the balloon has grown back, and each such tap
// would shrink it further. The first balloon has come in with the screen; the later ones fade in
// during play.
TEST(Tapping, TheEndOfAFadeInLeavesASpringToEndByItself) {
    Tapping tapping(1);
    TappingScene& game = tapping.game();
    int springsCut = 0;
    while (!game.hasEnded()) {
        tapping.waitUntil([&] { return game.hasEnded() || tappable(game) != nullptr; },
                          "a balloon");
        if (game.hasEnded()) break;
        TappingBalloon& balloon = *tappable(game);
        tapping.tap(aimAt(balloon));
        if (balloon.touchEnabled && balloon.isSpringing()) ++springsCut;
        for (int frame = 0; frame < 3 && !game.balloons().empty(); ++frame) {
            tapping.wait(1.0f / 60);
            if (balloon.touchEnabled && balloon.isSpringing()) ++springsCut;
        }
    }
    EXPECT_EQ(springsCut, 0);
}

// The box of what is drawn of a balloon: its body and string, in the field's space.
Rect drawnBox(const TappingBalloon& balloon, const Node& field) {
    std::optional<Rect> box;
    for (const Ref<Node>& part : balloon.children()) {
        if (!part->isVisible() || part->contentSize().width <= 0) continue;
        const Rect world = part->worldBox();
        const Rect local = Rect::around(field.toLocal(world.origin), {})
                               .united(Rect::around(field.toLocal(world.at({1, 1})), {}));
        box = box ? box->united(local) : local;
    }
    return box.value_or(Rect());
}

float areaOf(const Rect& box) {
    return box.size.width <= 0 || box.size.height <= 0 ? 0 : box.size.width * box.size.height;
}

// Grown as far as they go before their tenth tap, the five balloons of level 2 still lie whole
// below the back button and the dots, and none covers more than a fifth of another.
TEST(Tapping, FiveBalloonsAtTheirLargestLieApartWithinTheFreeArea) {
    for (const auto& [width, height] : kShapes) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        Rig rig(RigOptions{.width = width, .height = height});
        rig.startAfresh("Tapping", 2);
        TappingScene& game = rig.waitFor<TappingScene>();
        ASSERT_THAT(game.balloons(), SizeIs(5));
        for (TappingBalloon* balloon : game.balloons()) balloon->inflateBalloon(kBalloonTaps - 1);
        rig.wait(0.5f);
        const Node& field = *game.balloons().front()->parent();
        const Rect free = freeArea(field);
        std::vector<Rect> boxes;
        for (const TappingBalloon* balloon : game.balloons()) {
            boxes.push_back(drawnBox(*balloon, field));
            const Rect& box = boxes.back();
            EXPECT_TRUE(free.contains(box.origin) && free.contains(box.at({1, 1})))
                << "balloon " << balloon->balloonId << " from (" << box.minX() << ", " << box.minY()
                << ") to (" << box.maxX() << ", " << box.maxY() << ")";
        }
        for (std::size_t one = 0; one < boxes.size(); ++one) {
            for (std::size_t other = 0; other < one; ++other) {
                EXPECT_LE(areaOf(boxes[one].overlap(boxes[other])), areaOf(boxes[one]) / 5)
                    << "balloons " << one << " and " << other;
            }
        }
    }
}

// A balloon that only comes is as large to a finger as a first balloon of level 1 is, though the
// five of level 2 end smaller: at 1024 x 768, 60 pixels across rather than 45, and apart.
TEST(Tapping, TheCrowdsNewBalloonsAreLargeEnoughToTapAndStandApart) {
    Rig rig(RigOptions{.width = 1024, .height = 768});
    rig.startAfresh("Tapping", 2);
    TappingScene& game = rig.waitFor<TappingScene>();
    rig.wait(1);
    const Node& field = *game.balloons().front()->parent();
    std::vector<Rect> boxes;
    for (const TappingBalloon* balloon : game.balloons()) {
        const Rect box = balloon->touchRect;
        const Vec2 low = balloon->toWorld(box.origin), high = balloon->toWorld(box.at({1, 1}));
        EXPECT_GE(high.x - low.x, 60) << "balloon " << balloon->balloonId;
        EXPECT_GE(high.y - low.y, 60) << "balloon " << balloon->balloonId;
        boxes.push_back(drawnBox(*balloon, field));
    }
    for (std::size_t one = 0; one < boxes.size(); ++one) {
        for (std::size_t other = 0; other < one; ++other) {
            EXPECT_FALSE(boxes[one].grown(20).intersects(boxes[other]))
                << "balloons " << one << " and " << other;
        }
    }
    TappingBalloon& balloon = *game.balloons().front();
    float width = 0;
    for (int tap = 1; tap < kBalloonTaps; ++tap) {
        rig.waitUntil([&] { return balloon.touchEnabled; }, "the spring to end");
        rig.tap(aimAt(balloon));
        rig.waitUntil([&] { return balloon.touchEnabled; }, "the spring to end");
        const float grown = drawnBox(balloon, field).size.width;
        EXPECT_GT(grown, width) << "at tap " << tap;
        width = grown;
    }
}

// The night is never bare at the start: a bubble to tap comes with the screen, the others after
// their waits. Each seed draws other waits, which left the night bare for up to two seconds.
TEST(Tapping, TheFirstBubbleComesWithTheNight) {
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        Rig rig(RigOptions{.seed = seed});
        rig.startAfresh("Tapping", 3);
        TappingScene& game = rig.waitFor<TappingScene>();
        EXPECT_NE(tappable(game), nullptr) << "seed " << seed;
        EXPECT_THAT(game.balloons(), SizeIs(6)) << "seed " << seed;
    }
}

// The boxes of the numbers on the field, in its space: the tap numbers' plates, or the counts'.
std::vector<Rect> numberBoxes(const Node& field, bool taps) {
    std::vector<Rect> boxes;
    for (const Ref<Node>& child : field.children()) {
        if (child->name() != "number" || !child->isVisible()) continue;
        const bool isTap = std::ranges::any_of(child->children(), [](const Ref<Node>& part) {
            return dynamic_cast<const Label*>(part.get()) && part->name() == "tap";
        });
        if (isTap == taps) boxes.push_back(child->boundingBox());
    }
    return boxes;
}

int overlapsBetween(const std::vector<Rect>& some, const std::vector<Rect>& others) {
    int overlaps = 0;
    for (const Rect& one : some) {
        for (const Rect& other : others) overlaps += &one != &other && one.intersects(other);
    }
    return overlaps;
}

// A balloon that the child leaves for another keeps its count beside it, whole rather than grey
// and half faded, and beyond a corner of the balloon grown by the tap, not on it.
TEST(Tapping, ATapsNumberStaysWholeBesideItsGrownBalloon) {
    Tapping tapping(1);
    TappingScene& game = tapping.game();
    TappingBalloon& balloon = *game.balloons().front();
    const Node& field = *balloon.parent();
    for (int tap = 1; tap < kBalloonTaps; ++tap) {
        tapping.waitUntil([&] { return balloon.touchEnabled; }, "the spring to end");
        tapping.tap(aimAt(balloon));
        tapping.wait(1.5f);
        const std::vector<Rect> numbers = numberBoxes(field, true);
        ASSERT_THAT(numbers, SizeIs(1)) << "at tap " << tap;
        EXPECT_EQ(findNamed("tap")->parent()->displayedColor().a, 255) << "at tap " << tap;
        const Rect hit = balloon.touchRect;
        const Rect grown =
            Rect::around(field.toLocal(balloon.toWorld(hit.origin)), {})
                .united(Rect::around(field.toLocal(balloon.toWorld(hit.at({1, 1}))), {}));
        EXPECT_FALSE(grown.contains(numbers.front().middle())) << "at tap " << tap;
    }
}

// Taps on the five balloons by turns leave each one's number beside it while the next comes: the
// numbers of two balloons never lie on each other, where neither could be told to its balloon,
// and a count that comes where a balloon flew leaves no other's number half under it.
TEST(Tapping, TheNumbersOfTwoBalloonsNeverLieOnEachOtherNorUnderACount) {
    Tapping tapping(2);
    TappingScene& game = tapping.game();
    tapping.waitUntil(
        [&] {
            return std::ranges::all_of(game.balloons(),
                                       [](auto* balloon) { return balloon->touchEnabled; });
        },
        "the balloons");
    const std::vector<TappingBalloon*> balloons = game.balloons();
    const Node& field = *balloons.front()->parent();
    int overTaps = 0;
    int underCounts = 0;
    for (int round = 0; round < kBalloonTaps; ++round) {
        for (TappingBalloon* balloon : balloons) {
            tapping.waitUntil([&] { return balloon->touchEnabled; }, "the spring to end");
            tapping.tap(aimAt(*balloon));
            const std::vector<Rect> taps = numberBoxes(field, true);
            overTaps += overlapsBetween(taps, taps) / 2;
            if (round == kBalloonTaps - 1) {
                tapping.wait(0.2f);
                underCounts += overlapsBetween(numberBoxes(field, true), numberBoxes(field, false));
            }
        }
    }
    EXPECT_EQ(overTaps, 0);
    EXPECT_EQ(underCounts, 0);
}

// One balloon's tap number stands where another one flies from. A count is what the child reads
// once a balloon has flown: no tap number stays beside it or half under it, and the stars burst
// out from behind it, not over its digits.
TEST(Tapping, ACountStandsAloneAboveItsStars) {
    Tapping tapping(2);
    TappingScene& game = tapping.game();
    tapping.waitUntil(
        [&] {
            return std::ranges::all_of(game.balloons(),
                                       [](auto* balloon) { return balloon->touchEnabled; });
        },
        "the balloons");
    TappingBalloon& flying = *game.balloons()[0];
    TappingBalloon& other = *game.balloons()[1];
    const Node& field = *flying.parent();
    for (int tap = 1; tap < kBalloonTaps; ++tap) {
        tapping.waitUntil([&] { return flying.touchEnabled; }, "the spring to end");
        tapping.tap(aimAt(flying));
    }
    tapping.waitUntil([&] { return flying.touchEnabled; }, "the spring to end");
    tapping.tap(aimAt(other));
    const std::vector<Rect> before = numberBoxes(field, true);
    ASSERT_THAT(before, SizeIs(2));
    const Rect& otherTap = before[0].middle().distance(other.getCenter()) <
                                   before[1].middle().distance(other.getCenter())
                               ? before[0]
                               : before[1];
    flying.setPosition(flying.position() + otherTap.middle() - flying.getCenter());
    tapping.tap(aimAt(flying));
    tapping.wait(0.2f);
    EXPECT_THAT(numberBoxes(field, true), ElementsAre()) << "a tap number beside the count";
    ASSERT_THAT(numberBoxes(field, false), SizeIs(1));
    const Node* stars = findClass("ParticleSystem");
    ASSERT_NE(stars, nullptr);
    EXPECT_LT(stars->zOrder(), findNamed("count")->parent()->zOrder());
}

// A balloon that flies away is gone by the time it reaches the band of the back button and the
// dots: it never passes behind them, cut by the window's top.
TEST(Tapping, AFlownBalloonFadesBeforeTheTopBand) {
    Tapping tapping(1);
    TappingScene& game = tapping.game();
    TappingBalloon& balloon = *game.balloons().front();
    const Node& field = *balloon.parent();
    for (int tap = 1; tap <= kBalloonTaps; ++tap) {
        tapping.waitUntil([&] { return balloon.touchEnabled; }, "the spring to end");
        tapping.tap(aimAt(balloon));
    }
    const float band = field.toWorld({0, freeArea(field).maxY()}).y;
    int seen = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const Node* body = findPicture("tg_balloon10_base");
        if (!body) break;
        if (body->displayedColor().a > 0) {
            ++seen;
            EXPECT_LT(body->worldBox().maxY(), band + 1) << "at frame " << frame;
        }
        tapping.wait(1.0f / 60);
    }
    EXPECT_GT(seen, 10) << "the balloon did not fly";
}

// The bubbles come clear of the moon, and a count that comes where a bubble popped in front of it
// anyway stands beside the moon, not over it.
TEST(Tapping, BubblesAndCountsKeepOffTheMoon) {
    Tapping tapping(3);
    TappingScene& game = tapping.game();
    const Node& moon = *findNamed("moon");
    const Node& field = *game.balloons().front()->parent();
    const Rect sky = moon.worldBox();
    const Rect onField = Rect::around(field.toLocal(sky.origin), {})
                             .united(Rect::around(field.toLocal(sky.at({1, 1})), {}));
    std::set<int> placed;
    for (int look = 0; look < 40; ++look) {
        for (const TappingBalloon* bubble : game.balloons()) {
            placed.insert(bubble->balloonId);
            EXPECT_FALSE(bubble->largestBox().intersects(onField))
                << "bubble " << bubble->balloonId;
        }
        tapping.wait(0.5f);
    }
    EXPECT_GT(placed.size(), 12u);
    for (int pop = 0; pop < 12; ++pop) {
        tapping.waitUntil([&] { return tappable(game) != nullptr; }, "a bubble");
        TappingBalloon& bubble = *tappable(game);
        bubble.setPosition(bubble.position() + onField.middle() - bubble.getCenter());
        tapping.tap(aimAt(bubble));
        std::vector<Rect> counts = numberBoxes(field, false);
        ASSERT_THAT(counts, SizeIs(1)) << "after " << game.flownCount();
        Rect risen = counts.front();
        risen.size.height += 50;  // as it rises
        EXPECT_FALSE(risen.intersects(onField)) << "the count " << game.flownCount();
    }
}

TEST(Tapping, ALevelBeyondTheThreePlacesNothing) {
    Tapping tapping(4);
    tapping.wait(2);
    EXPECT_THAT(tapping.game().balloons(), ElementsAre());
    tapping.backOut();
    EXPECT_FALSE(tapping.isPlaying());
}

}  // namespace
