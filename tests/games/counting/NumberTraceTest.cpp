/*
 * Checks number tracing as a whole play, and the insects that are counted in it one by one. The
 * play tests start a rig on a few rows of a level table and follow the order of the game: the
 * insects come to rest, the number is traced, and only then do taps send the insects away. The
 * layout tests refill the field many times, because places are random and one crowd proves little.
 * The tests of single insects and of the butterfly put their own nodes on top of the scene, drive
 * them directly and count the callbacks.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

#include "engine/TextureCache.h"
#include "games/counting/NumberTracePlayer.h"
#include "games/counting/countfield/Insect.h"
#include "games/counting/countfield/LittleButterfly.h"
#include "rig/WindowShapes.h"
#include "toolkit/Reach.h"
#include "tracing/TraceGesture.h"

namespace {

using namespace number_trace_player;
using namespace zavedorovu::countfield;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using zavedorovu::numbertrace::NumberTraceScene;
using zavedorovu::tracefield::TraceField;

// Starts level 3 of a table of these rows.
struct Game : Rig {
    // A row reads language, level, sheet, work, kind and count. Rows must belong to level 3, the
    // one that is started here.
    explicit Game(const std::string& rows = "en-US 3 1 1 Bee 1")
        : Rig({.files = {{"games/numbertrace/numbertrace_levels.tsv", rows}}}) {
        startAfresh("NumberTracing", 3);
    }

    // This is the field's own list and not a copy. A test that needs the same insects later copies
    // it first.
    static const std::vector<CountObject*>& insects() { return find<CountField>()->objects(); }
    // Counts the insects that are on the move in either direction, so zero also means that a new
    // crowd has come to rest.
    static int leaving() {
        return int(std::ranges::count_if(insects(), [](auto* it) { return it->Moving.value; }));
    }
    // Above all of the game, with its poses in world coordinates.
    template <class T>
    static T& put(const Ref<T>& node) {
        // The scene holds the node from here on, so the returned reference stays good while the
        // scene keeps it.
        return *find<NumberTraceScene>()->add(node);
    }
};

TEST(NumberTracing, EveryLiftIsRecordedAndOnlyNumbersUpToTenAreSpoken) {
    Game game("en-US 3 2 1 Spider 2\nen-US 3 2 2 ladybug 12\n");
    traceTheNumber(game);
    tapAllInsects(game);
    traceTheNumber(game);
    EXPECT_EQ(find<ProgressIndicator>()->status(), "oc");
    EXPECT_EQ(Game::insects().size(), 12u);
    // The second row writes its kind in lower case, which isn't taken for the ladybug: ants come
    // instead.
    EXPECT_TRUE(findPicture("/Ant/ant_normal_"));
    // The spiders belong to the work before, and their walking frames must not stay in memory once
    // the next kind is up.
    EXPECT_FALSE(textureCache().contains("NumberTrace/Objects/Spider/spider_out_0002.png"));
    tapAllInsects(game);
    game.dismissCompletePopup();

    // Each lift of the finger leaves a record: "work-middle" while the number is unfinished,
    // "work-end" with the last one. The 2 takes two lifts and the 12 takes three.
    const auto lift = [](int work, const char* answer) {
        return answerLine("NumberTrace", fmt::format("level-3-2/work-{}", work),
                          fmt::format("{}, work-end", answer));
    };
    EXPECT_THAT(game.journal().recordLines(),
                ElementsAre("game_Begin(NumberTracing, 3, )", lift(1, "work-middle"),
                            lift(1, "work-end"), lift(2, "work-middle"), lift(2, "work-middle"),
                            lift(2, "work-end"), StartsWith("game_End_Complete(NumberTracing, 3")));
    const auto sounds = game.journal().sounds();
    // Only the 2 is spoken, since 12 is above ten. The counts after it match one sound for each of
    // the two works and one for each of the 2 + 12 = 14 insects.
    EXPECT_THAT(sounds, testing::Contains(HasSubstr("/num_")).Times(1));
    EXPECT_THAT(sounds, testing::Contains(HasSubstr("Cards_1")).Times(2));
    EXPECT_THAT(sounds, testing::Contains(HasSubstr("Cards_2")).Times(14));
}

TEST(NumberTracing, TheInsectsRestThenTheNumberIsTracedThenTheyAreTappedOneAtATime) {
    Game game("en-US 3 1 1 Bee 3");
    const TraceField& field = game.waitFor<TraceField>();
    // With one insect still walking in, tracing must not be possible yet.
    game.waitUntil([] { return Game::leaving() == 1; }, "all but one to rest");
    EXPECT_FALSE(field.Enabled.value);

    gesture::waitUntilTraceable(game, field);
    const auto insects = Game::insects();
    // Before the number is traced a tap on an insect does nothing, so none sets off.
    game.tap(placeOf(*insects[0]));
    EXPECT_EQ(Game::leaving(), 0);

    traceTheNumber(game);
    // The first finger holds one insect, so a tap on another must be ignored. Cancelling that
    // finger must not send off the insect it held either, which leaves all of them at rest.
    game.down(1, placeOf(*insects[0]));
    game.tap(placeOf(*insects[1]));
    game.cancel(1);
    EXPECT_EQ(Game::leaving(), 0);

    int badTouches = 0;
    find<CountField>()->OnBadAssetTouch = [&](CountField*) { ++badTouches; };
    // Both taps go to the same insect. The first sends it off, and the second finds it already
    // leaving: that makes one departure and one bad touch, not two departures.
    game.tap(placeOf(*insects[1]));
    game.tap(insects[1]->activeSprite());
    EXPECT_EQ(Game::leaving(), 1);
    EXPECT_EQ(badTouches, 1);
}

TEST(NumberTracing, CountsThatCannotBeShownAreSkippedAndNoLanguageStandsInForAnother) {
    {
        // From 1 to 20 can be shown, so 0 and 21 are complained about and 20, on the edge, is kept
        // as the only work.
        Game game("en-US 3 1 1 Bee 0\nen-US 3 1 2 Bee 21\nen-US 3 1 3 Bee 20\n");
        EXPECT_THAT(game.complaints(), ElementsAre(HasSubstr(".tsv:1: "), HasSubstr(".tsv:2: ")));
        EXPECT_EQ(find<ProgressIndicator>()->status(), "c");
    }
    const zavedorovu::numbertrace::LevelData table("en-US 3 1 1 Bee 1");
    // The table has rows in one language only. Asking for another must throw and not hand out the
    // sheets that exist.
    EXPECT_THROW(table.sheetsFor("sw-TZ", 3), std::out_of_range);
}

TEST(NumberTracing, NoInsectRestsUnderTheBackButton) {
    Game game("en-US 3 1 1 Ladybug 20");
    const Rect button = find<ZaveDorovuBackButton>()->worldBox();
    CountField& field = game.waitFor<CountField>();
    for (int crowd = 0; crowd < 40; ++crowd) {
        // Twenty is the largest crowd, which leaves the least room to keep clear of the button.
        field.AssetCount.update(20);
        game.waitUntil([] { return Game::leaving() == 0; }, "all to rest");
        for (const CountObject* insect : Game::insects()) {
            // The button is widened by 20 on every side, and it is the middle of the insect that
            // must stay out of it, not the whole picture.
            EXPECT_FALSE(button.grown(20).contains(placeOf(*insect)));
        }
    }
}

// A kind whose frame has air about it is drawn at its own scale, at which it was spaced: an
// insect drawn at its whole frame lay on its neighbours. The glow of one to tap stays about it.
TEST(NumberTracing, InsectsOfEveryScaleRestApartWithTheirGlowAboutThem) {
    for (const auto& [kind, count] :
         {std::pair{"Cockroach", 16}, {"Ant", 18}, {"Ladybug", 17}, {"Bee", 18}}) {
        SCOPED_TRACE(fmt::format("{} {}", count, kind));
        Game game(fmt::format("en-US 3 1 1 {} {}", kind, count));
        CountField& field = game.waitFor<CountField>();
        // Of the distance between two of them to the diagonal of a frame as it is shown.
        float nearest = std::numeric_limits<float>::max();
        // Keeps the smallest ratio over ten crowds, so that a single bad layout is enough to fail.
        for (int crowd = 0; crowd < 10; ++crowd) {
            field.AssetCount.update(count);
            game.waitUntil([] { return Game::leaving() == 0; }, "all to rest");
            const auto insects = Game::insects();
            const Sprite& sprite = *insects[0]->activeSprite();
            const Size frame = sprite.contentSize() * sprite.scale();
            const float diagonal = Vec2(frame.width, frame.height).length();
            for (std::size_t one = 0; one < insects.size(); ++one) {
                for (std::size_t other = one + 1; other < insects.size(); ++other) {
                    const Vec2 place = insects[one]->ThePose.value.position;
                    // A ratio of 1 or more means that two frames can't overlap however each is
                    // turned, since a frame never reaches further than half its diagonal from its
                    // middle. A frame of 60 by 80 has a diagonal of 100, so insects 110 apart give
                    // 1.1.
                    nearest = std::min(
                        nearest, place.distance(insects[other]->ThePose.value.position) / diagonal);
                }
            }
        }
        EXPECT_GE(nearest, 1);
        CountObject& insect = *Game::insects().back();
        insect.glow(true);
        const Sprite& glow = *insect.child<Sprite>("glow");
        float widest = 0;
        // The size of the glow may change with time, so its greatest width is taken frame by frame
        // over six seconds.
        for (int frame = 0; frame < 6 * 60; ++frame) {
            game.wait(1.0f / 60);
            widest = std::max(widest, glow.contentSize().width * glow.scale());
        }
        const Sprite& shown = *insect.activeSprite();
        // Without this, a glow that was never drawn would pass the limit below with a width of
        // zero.
        EXPECT_GT(widest, 0);
        EXPECT_LE(widest, shown.contentSize().width * shown.scale());
    }
}

// The field is the game's right half, which a window of 4:3 shows to the edge.
TEST(NumberTracing, TheBoardKeepsAsFarFromTheWindowsEdgeAsTheBackArrow) {
    for (const auto& [width, height] : kShapes) {
        Rig rig({.width = width, .height = height});
        rig.startAfresh("NumberTracing", 1);
        rig.waitFor<TraceField>();
        const Rect board = findPicture("TraceField_Background")->worldBox();
        // The arrow stands at the left edge, so its smallest x is its gap. The gap of the board is
        // what is left between its right side and the width of the window.
        const float arrowGap = find<ZaveDorovuBackButton>()->worldBox().minX();
        EXPECT_GE(winSize().width - board.maxX(), arrowGap) << width << " x " << height;
    }
}

TEST(CountObject, OneThatHasWalkedOutLetsTouchesThroughToThoseBeneath) {
    Game game;
    // Both insects take the same spot, and the one added later lies on top. The first tap
    // therefore reaches the upper one, which still takes touches as it sets out.
    const Pose spot{{600, 900}, kQuarterTurn};
    Insect& beneath = Game::put(create<Moth>());
    Insect& above = Game::put(create<Moth>());
    std::vector<CountObject*> clicked;
    for (Insect* insect : {&beneath, &above}) {
        insect->jumpTo(spot);
        insect->OnClicked = [&](CountObject* object) { clicked.push_back(object); };
    }
    above.moveOut(spot, 1, 0.5f);
    game.tap(spot.position);
    game.wait(1);
    // Switched on again on purpose: the touch must fall through because the insect has walked out,
    // and not merely because it is disabled.
    above.Enabled.update(true);
    game.tap(spot.position);
    EXPECT_THAT(clicked, ElementsAre(&above, &beneath));
}

// Drawn small on a crowded field, an insect still takes a finger's touch about it; beside two of
// them, the nearer one takes it.
TEST(CountObject, ASmallOneTakesAFingersTouchAndTheNearerOfTwoTakesOneBetween) {
    Game game;
    constexpr float kSmall = 0.1f;
    std::vector<CountObject*> clicked;
    const auto ant = [&](Vec2 at) -> Insect& {
        Insect& insect = Game::put(create<Ant>());
        insect.Scale.update(kSmall);
        insect.jumpTo({at, 0});
        insect.OnClicked = [&](CountObject* object) { clicked.push_back(object); };
        return insect;
    };
    Insect& left = ant({600, 900});
    Insect& right = ant({680, 900});
    Insect& alone = ant({1200, 900});
    const float halfPicture = alone.activeSprite()->boundingBox().size.width / 2;
    // Makes sure that the first tap lands outside the picture and yet within half the least touch
    // size. Otherwise it would prove nothing about the wider reach.
    ASSERT_LT(halfPicture + 10, kLeastTouchSize / 2);
    // The first tap is 10 beyond the edge of the lone ant. At 635 the left ant is 35 away and the
    // right one 45, and at 645 it is the other way round. The last tap is a whole touch size away
    // and must hit nothing.
    for (const float x : {1200 + halfPicture + 10, 635.0f, 645.0f, 1200 + kLeastTouchSize}) {
        game.tap({x, 900});
        game.wait(0.2f);
    }
    EXPECT_THAT(clicked, ElementsAre(&alone, &left, &right));
}

TEST(CountObject, ALaterWalkReplacesAnEarlierOneAndEndsOnItsPose) {
    Game game;
    Insect& ant = Game::put(create<Ant>(1));
    int finishes = 0;
    ant.OnMoveFinished = [&](CountObject*) { ++finishes; };
    ant.moveOut({{2000, 0}, 0}, 1, 1);
    game.wait(0.5f);
    EXPECT_THAT(ant.activeSprite()->picture(), HasSubstr("/Ant_Prime/ant_out_"));

    // Starts half a second into the walk out, which would have lasted longer. Only the new walk
    // may report its end, so one finish is expected and not two.
    ant.moveIn({{500, 700}, kHalfTurn}, 1, 0.5f);
    game.wait(1.1f);
    const Sprite& resting = *ant.activeSprite();
    EXPECT_EQ(finishes, 1);
    EXPECT_THAT(resting.picture(), HasSubstr("/Ant_Prime/ant_normal_"));
    EXPECT_EQ(resting.position(), Vec2(500, 700));
    // The remainder brings the angle into the range from -180 to 180, so that a rotation of 270 is
    // also accepted as -90.
    EXPECT_NEAR(std::remainder(resting.rotation(), 360), -90, 0.01);
    EXPECT_EQ(resting.opacity(), 255);
    EXPECT_EQ(resting.scale(), 0.75f);
}

TEST(CountObject, ThePackHasEveryFrameOfBothLooksAtItsSize) {
    Game game;
    // An empty name marks the end of the kinds, so a kind that is added later is tested without a
    // change here.
    for (int type = 0; !nameOf(InsectType(type)).empty(); ++type) {
        const InsectKind& kind = kindOf(InsectType(type));
        for (const Variant variant : {Variant::Plain, Variant::Prime}) {
            // The rig fails a test in which a file is missing.
            const auto insect = create<Insect>(InsectType(type), variant);
            // The picture is loaded into a new sprite to read its own size, which must agree with
            // the one that the table of kinds states.
            EXPECT_EQ(Sprite::create(insect->activeSprite()->picture())->contentSize(),
                      kind.frameSize);
        }
    }
}

TEST(LittleButterfly, FliesOffWhenActivatedAndComesBackAsASilhouette) {
    Game game;
    LittleButterfly& butterfly = Game::put(create<LittleButterfly>());
    int flights = 0;
    butterfly.OnFlightFinished = [&] { ++flights; };
    const auto sprite = [&] { return find<Sprite>(&butterfly); };

    butterfly.Active.update(true);
    game.wait(1);
    // The flight is broken off after a second. The butterfly must be back at its start as a
    // silhouette, and the flight must not count as finished.
    butterfly.Active.update(false);
    game.wait(2);
    EXPECT_EQ(sprite()->position(), Vec2());
    EXPECT_EQ(sprite()->brush().blend, Blend::Silhouette);

    butterfly.Active.update(true);
    // This flight is left to run to its end, where the butterfly is invisible at (200, 100). It is
    // the only one to report, hence a count of 1 after two starts.
    game.wait(2.1f);
    EXPECT_LT(sprite()->position().distance({200, 100}), 0.01);
    EXPECT_EQ(sprite()->opacity(), 0);
    EXPECT_EQ(flights, 1);
}

}  // namespace
