/*
 * Exercises the toolkit's shared screen parts, among them popups, the loading screen, the back
 * button, sounds, coins, labels and effects. The Widgets tests act on an empty screen through a
 * rig that supplies taps, the back key and the passing of time, and then look at pictures, texts
 * or the children left behind. Other tests build their own rig, because language, window size and
 * hidden files are given when it is constructed. Many waits stop just before or just after a
 * moment, so a changed duration in the toolkit means changing them as well.
 */
#include "toolkit/AsyncLoader.h"
#include "toolkit/BigLabel.h"
#include "toolkit/ClickHand.h"
#include "toolkit/CoinTab.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/DeviceSpec.h"
#include "toolkit/DottedRect.h"
#include "toolkit/EmptyScreen.h"
#include "toolkit/FireworksEffect.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Labels.h"
#include "toolkit/MavoLoadingScene.h"
#include "toolkit/PopupBase.h"
#include "toolkit/Sounds.h"
#include "toolkit/ZaveDorovuDrawNode.h"

namespace {

constexpr Vec2 kMiddle{1280, 900};
constexpr Vec2 kCorner{100, 100};

using Widgets = EmptyScreen;

TEST_F(Widgets, TheClosingPopupCallsBackOnceHoweverItIsDismissed) {
    int touchesBeneath = 0;
    screen->listen({.began = [&](const Touch&) { return ++touchesBeneath > 0; }});
    // Fails the test if the key gets past the popup, including the presses made while the popup is
    // already on its way out.
    addBackButton(*screen)->onBack = [] { FAIL() << "the popup answers the back key"; };
    const std::function<void()> ways[] = {[&] { rig.tap(kMiddle); },
                                          [&] {
                                              rig.tap({1280, 450});
                                          },
                                          [&] { rig.back(); }};
    for (const auto& dismiss : ways) {
        int calls = 0;
        create<CompletePopup>()->show(1, [&] { ++calls; });
        // This tap comes straight after show, before the popup can be dismissed, and must not be
        // kept for later: two seconds on there is still no call.
        rig.tap(kMiddle);
        rig.wait(2);
        EXPECT_EQ(calls, 0);
        dismiss();
        EXPECT_EQ(calls, 1);
        // Repeats all three ways after the first has worked. The count must stay at 1, and the
        // taps must still not reach the listener beneath.
        for (const auto& again : ways) again();
        rig.wait(1);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(CompletePopup::isUp());
    }
    EXPECT_EQ(touchesBeneath, 0);
}

TEST(ClosingPopup, CompletesThePlayThoughItsOrnamentsAreMissing) {
    Rig rig({.hidden = {"Common/Controls/CompletePopup/game_effect_glow.png",
                        "Common/Controls/CompletePopup/game_effect_rotatingleft.png",
                        "Common/Controls/CompletePopup/game_effect_sparkle_1.png", "nowhere"}});
    // A lesson without its video ends by itself after about three seconds, which brings up the
    // popup with its pictures hidden. Dismissing it must still leave exactly one record of
    // completion.
    rig.start("Video", 0, "nowhere");
    rig.dismissCompletePopup();
    EXPECT_EQ(rig.journal().records("video_End_Complete").size(), 1u);
}

TEST(Languages, TheLoadingScreenAndThePraiseFollowTheHost) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"en", "", "Great!"},
        {"sw", "Kusubiri...", "Vizuri!"},
        {"hi", "प्रतीक्षा करें...", "बहुत अच्छे!"},
        {"ur", "برائے مہربانی انتظار کریں...", "بہت اچھا"},
        {"bn", "একটু অপেখ্যা করুন", "খুব ভালো"},
    };
    for (const auto& [language, request, praise] : cases) {
        const Rig rig({.language = language});
        // The reference keeps the scene alive while findText searches it through a raw pointer.
        // The English request is expected beside the translated one in each language.
        const Ref<Scene> loading = MavoLoadingScene::createScene(nullptr);
        EXPECT_TRUE(findText(request, loading.get()) && findText("Please wait...", loading.get()));
        EXPECT_TRUE(findText(praise, create<CompletePopup>().get())) << language;
    }
}

TEST_F(Widgets, TheLoadingScreenBuildsOnceAfterItsEntranceAndWaitsOutItsDelay) {
    int built = 0;
    const Ref<Scene> next = create<Scene>();
    const auto build = [&] {
        ++built;
        return next;
    };
    // The delay of 1 second runs from the push, not from the end of the half-second entrance: the
    // next scene is not yet there at 0.9 seconds but is at 1.1. At 0.4 the entrance is still
    // running, so nothing may have been built.
    stage().push(MavoLoadingScene::createScene(build, 1, 0), 0.5f);
    rig.wait(0.4f);
    EXPECT_EQ(built, 0);
    rig.wait(0.5f);
    EXPECT_NE(stage().runningScene(), next.get());
    rig.wait(0.2f);
    EXPECT_EQ(stage().runningScene(), next.get());
    EXPECT_EQ(built, 1);
}

TEST_F(Widgets, AScreenThatWasQuitPutsNoPopupOnTheNext) {
    const int depth = stage().depth();
    addBackButton(*screen);
    // Asks for the popup 0.2 seconds on, while the two presses take the screen away. The second
    // waited afterwards is long past that moment, so a popup that outlived its screen would be
    // seen.
    screen->after(0.2f, [] { completeGameAfter(0); });
    rig.back();
    rig.back();
    rig.wait(1);
    EXPECT_EQ(stage().depth(), depth - 1);
    EXPECT_FALSE(CompletePopup::isUp());
}

TEST_F(Widgets, TheBackButtonsClickFollowsTheQuitOnATapButNotOnTheBackKey) {
    std::vector<std::string> steps;
    for (const bool taps : {true, false}) {
        stage().push(create<Scene>());
        rig.settle();
        const int depth = stage().depth();
        ZaveDorovuBackButton* back = addBackButton(*stage().runningScene());
        back->onBack = [&] { steps.emplace_back("onBack"); };
        back->setOnClick([&] { steps.emplace_back("click"); });
        // Each round makes two presses, which together leave one scene and call onBack once. The
        // click handler runs for the tapped round alone, and after onBack. Over all four presses
        // the back sound is heard twice.
        for (int press = 0; press < 2; ++press) taps ? rig.tap(*back) : rig.back();
        rig.settle();
        EXPECT_EQ(stage().depth(), depth - 1);
        steps.emplace_back("left");
    }
    EXPECT_THAT(steps, testing::ElementsAre("onBack", "click", "left", "onBack", "left"));
    EXPECT_EQ(std::ranges::count(rig.journal().sounds(), std::string(kBackSound)), 2);
}

TEST_F(Widgets, ASoundEffectChoosesTheFirstThatCanBeHeardAndItsCopiesStopIt) {
    const SoundEffect none;
    SoundEffect missing("Common/Sounds/Effect/nowhere.m4a");
    const SoundEffect cheer(kCheerSound);
    // An effect without a path is empty but not bad, one whose file is missing is bad, and neither
    // converts to true.
    EXPECT_EQ(std::tuple(none.empty(), none.bad(), bool(none)), std::tuple(true, false, false));
    EXPECT_EQ(std::tuple(missing.bad(), bool(missing), bool(cheer)), std::tuple(true, false, true));
    // The operators return one of their operands by reference, so addresses are compared. As with
    // the built-in ones, || gives the first that can be heard or else the second, and && gives the
    // first that cannot or else the second. Being overloaded, they always evaluate both sides.
    EXPECT_EQ(&(missing || cheer), &cheer);
    EXPECT_EQ(&(cheer || missing), &cheer);
    EXPECT_EQ(&(missing || none), &none);
    EXPECT_EQ(&(missing && cheer), &missing);
    EXPECT_EQ(&(cheer && none), &none);
    missing.setPath(kBackSound);
    EXPECT_TRUE(missing);

    none.stop();
    cheer.playLoop();
    // The copy is made while the loop is running, and stopping it silences the original: copies
    // share what they are playing.
    const SoundEffect copy = cheer;
    rig.wait(0.1f);
    EXPECT_THAT(rig.loopingSounds(), testing::ElementsAre(kCheerSound));
    copy.stop();
    rig.wait(0.1f);
    EXPECT_TRUE(rig.loopingSounds().empty());
}

TEST(DeviceSpec, TheDesignResolutionKeepsItsHeightAndFollowsTheWindowsShape) {
    using zavedorovu::DeviceSpec;
    // The height stays 1800 and the width is 1800 times the window's width over its height: 1600
    // by 900 gives 3200, and 1200 by 900 gives 2400.
    const std::tuple<int, int, Size> windows[] = {
        {1280, 900, {2560, 1800}}, {1600, 900, {3200, 1800}}, {1200, 900, {2400, 1800}}};
    for (const auto& [width, height, design] : windows) {
        Rig rig({.width = width, .height = height});
        rig.waitForTitle();
        EXPECT_EQ(DeviceSpec::forCurrentDesignResolution().size, design) << width;
        rig.window();
        EXPECT_EQ(DeviceSpec::forCurrentDevice().size, Size(width, height));
        EXPECT_EQ(create<Layer>()->contentSize(), design);
    }
    EXPECT_EQ(DeviceSpec::referenceTablet().size, Size(2560, 1800));
}

TEST(GameFrame, TheFreeAreaIsTheWindowBelowTheBackArrowAndTheDots) {
    // The game node is 2560 x 1800 and fits the window: a wide window shows more of its sides, a
    // narrow one more above and below it.
    const std::tuple<int, int, Rect> windows[] = {{1280, 900, {0, 0, 2560, 1800}},
                                                  {1920, 1080, {-320, 0, 3200, 1800}},
                                                  {1024, 768, {0, -60, 2560, 1920}}};
    // The smaller of the two scales decides. At 1920 by 1080 it is 1080 / 1800 = 0.6, so 1920 /
    // 0.6 = 3200 units show across, 320 of them spare on either side. At 1024 by 768 it is 0.4, so
    // 1920 units show upwards, with 60 spare above and below.
    for (const auto& [width, height, visible] : windows) {
        Rig rig({.width = width, .height = height});
        rig.waitForTitle();
        stage().push(create<Scene>());
        rig.settle();
        const GameFrame frame = addGameFrame(*stage().runningScene(), {});
        frame.progress->setMax(5);
        const Rect shown = frame.visibleArea(), free = frame.freeArea();
        for (const float edge : {shown.minX() - visible.minX(), shown.minY() - visible.minY(),
                                 shown.maxX() - visible.maxX(), shown.maxY() - visible.maxY()}) {
            EXPECT_NEAR(edge, 0, 0.5f) << width;
        }
        EXPECT_EQ(free.minX(), shown.minX());
        EXPECT_EQ(free.maxX(), shown.maxX());
        EXPECT_EQ(free.minY(), shown.minY());
        const Rect arrow = frame.areaUnderBackButton();
        // The free area must end at or below the arrow, give or take half a unit, but less than 50
        // below it, so that the band at the top does not eat into the game.
        EXPECT_LE(free.maxY(), arrow.minY() + 0.5f) << width;
        EXPECT_GT(free.maxY(), arrow.minY() - 50)
            << width << ": the band is no wider than needs be";
        const Rect dots = frame.progress->worldBox();
        // The dots' box is in world coordinates and must be brought into the game node's before it
        // is compared with the free area.
        EXPECT_LE(free.maxY(), frame.gameNode->toLocal(dots.origin).y + 0.5f) << width;
        EXPECT_EQ(visibleArea(*stage().runningScene()), Rect({}, winSize()));
    }
}

TEST_F(Widgets, APopupBlocksItsParentAndIsDismissedOnce) {
    int dismissals = 0;
    // Throws if a touch gets through to the parent, so each tap and drag below also proves that
    // the popup blocks it.
    screen->listen({.began = [](const Touch&) -> bool { throw std::logic_error("not blocked"); }});
    const auto popup = create<PopupBase>(nullptr);
    popup->show(nullptr, true, [&] { ++dismissals; });
    rig.wait(0.3f);
    EXPECT_NEAR(popup->position().distance(kMiddle), 0, 0.01);
    rig.tap(kCorner);
    popup->setAllowDismissByTouchingOutside(true);
    // A drag that begins outside but ends on the middle must not dismiss the popup, even now that
    // touching outside is allowed to.
    rig.drag(kCorner, kMiddle);
    EXPECT_TRUE(popup->isShown());

    rig.tap(kCorner);
    // The second tap falls while the popup is leaving and must not count as another dismissal.
    rig.tap(kCorner);
    rig.wait(0.5f);
    EXPECT_EQ(dismissals, 1);
    EXPECT_TRUE(screen->children().empty());
}

TEST_F(Widgets, APopupFromAboveLeavesUpwardsAndOneDismissedDuringItsDelayNeverShows) {
    const auto above = create<PopupBase>(nullptr);
    above->fromTop = true;
    above->show(nullptr, true);
    rig.step();
    EXPECT_GT(above->position().y, kMiddle.y);
    rig.wait(0.3f);
    EXPECT_NEAR(above->position().distance(kMiddle), 0, 0.01);
    above->dismiss(true);
    rig.step();
    // One step after the dismissal it is already above the middle, so it leaves by the side it
    // came from.
    EXPECT_GT(above->position().y, kMiddle.y);

    const auto later = create<PopupBase>(nullptr);
    later->show(nullptr, true, 1.0f);
    rig.wait(0.9f);
    // Dismissed at 0.9 seconds, before its delay of 1 second is over. At about 1.05 it must still
    // be invisible, which shows that the pending entrance was called off, and by 1.15 it must have
    // left the screen.
    later->dismiss(true);
    rig.wait(0.15f);
    EXPECT_FALSE(later->isVisible());
    rig.wait(0.1f);
    EXPECT_TRUE(screen->children().empty());
}

TEST_F(Widgets, TheBackKeyDismissesTheClosingPopupBeforeItHasSlidIn) {
    int calls = 0;
    create<CompletePopup>()->show(3, [&] { ++calls; });
    rig.wait(0.5f);
    rig.back();
    // The back key works half a second after show, long before the popup is in place, and the
    // callback runs at once rather than when the popup has gone.
    EXPECT_EQ(calls, 1);
    rig.wait(0.5f);
    EXPECT_FALSE(CompletePopup::isUp());
}

TEST_F(Widgets, CoinsAddUpAsTheyArrive) {
    CoinTab* tab = screen->add(create<CoinTab>(), {.at = {2500, 1750}});
    // An amount is not always paid as given: 105 adds 100 and -3 adds nothing. A special course
    // award of 101 is paid in full, but with 0 as its first argument 10 coins come to nothing.
    const std::pair<std::function<void()>, int> awards[] = {
        {[&] { tab->addCoin(5, kMiddle); }, 5},
        {[&] { tab->addCoin(1, kMiddle); }, 1},
        {[&] { tab->addCoin(105, kMiddle, true); }, 100},
        {[&] { tab->addCoin(-3, kMiddle); }, 0},
        {[&] { tab->addCoinForSpecialCourse(7, 101, kMiddle); }, 101},
        {[&] { tab->addCoinForSpecialCourse(0, 10, kMiddle); }, 0},
    };
    for (const auto& [award, worth] : awards) {
        // The total is static and would carry over from one award to the next if it were not set
        // back to 0.
        tab->setCoinLabel(0);
        award();
        rig.wait(1);
        // A second after the award the coins are still on their way and the total has not moved;
        // it grows as they arrive, within the next four seconds.
        EXPECT_EQ(CoinTab::_numCoin(), 0);
        rig.wait(4);
        EXPECT_TRUE(findText(std::to_string(worth), tab)) << worth;
        EXPECT_FALSE(findPicture("coin_frame"));
    }
}

TEST_F(Widgets, SpentCoinsGoAtOnceAndTheCallbackWaitsForTheLast) {
    CoinTab* tab = screen->add(create<CoinTab>());
    tab->setCoinLabel(12);
    int calls = 0;
    tab->removeCoin(10, kMiddle, [&] { ++calls; });
    // The total drops from 12 to 2 straight away, whereas the callback comes between 3.2 and 3.4
    // seconds later.
    EXPECT_EQ(CoinTab::_numCoin(), 2);
    rig.wait(3.2f);
    EXPECT_EQ(calls, 0);
    rig.wait(0.2f);
    EXPECT_EQ(calls, 1);
}

TEST_F(Widgets, DotsShowProgress) {
    ProgressIndicator* dots = addProgressIndicator(*screen);
    dots->setMax(5);
    EXPECT_EQ(dots->width(), 270);
    // An o is a finished dot, a c the current one and a dash one to come. With 3 current, two are
    // finished and the third is marked c unless done is set. A current of 6 goes beyond the
    // maximum of 5 and simply fills all the dots.
    const std::tuple<int, bool, const char*> cases[] = {
        {0, false, "-----"}, {3, false, "ooc--"}, {3, true, "ooo--"}, {6, false, "ooooo"}};
    for (const auto& [current, done, status] : cases) {
        dots->setCurrent(current, done);
        EXPECT_EQ(dots->status(), status);
    }
    dots->setMax(3, /*pretest=*/true);
    // The status is shorter than the three dots: x makes the second a failure, and the third,
    // which has no letter, stays not yet played.
    dots->setStatus("ox");
    EXPECT_EQ(findPicture("level_fail"), dots->children()[1].get());
    EXPECT_EQ(findPicture("level_notyet"), dots->children()[2].get());
}

TEST_F(Widgets, LabelsFitAsTheirFactoriesPromise) {
    using namespace MavoUtil;
    const std::string story = "The little red hen found a grain of wheat by the old farm gate.";
    // A height of 0 sets no limit, so the font keeps its size of 80. Its natural height then
    // serves to build a box half as tall, which the same text must be shrunk to fit.
    const auto natural = createLabelMultilineToFit(story, 80, {600, 0}, "arial", Color::White);
    const Size half{600, natural->height() / 2};
    EXPECT_EQ(natural->fontSize(), 80);
    EXPECT_LE(createLabelMultilineToFit(story, 80, half, "arial", Color::White)->height(),
              half.height);
    const auto reduced = createLabelMultilineToFitWidth(story, 50, half, "arial", Color::White);
    EXPECT_EQ(std::tuple(reduced->fontSize(), reduced->position().y, reduced->name()),
              std::tuple(40, 16, "multiline"));

    const auto big = BigLabel::createWithTTF("A", "arial", 500);
    // The label is set at half the size asked for and shown at double scale: 250 * 2 = 500.
    EXPECT_EQ(big->label().fontSize(), 250);
    EXPECT_EQ(big->contentSize(), big->label().contentSize() * 2);
}

TEST_F(Widgets, DottedOutlinesGrowToWholeDots) {
    // The lengths here lie on a row of 22 plus multiples of 16. Creating an outline rounds up, 100
    // to 102, 60 to 70 and 3 to the least of 22, while evenLengthWithin rounds down, 123 to 118. A
    // length already on the row is kept.
    EXPECT_EQ(DottedRect::create({100, 60})->contentSize(), Size(102, 70));
    EXPECT_EQ(DottedRect::create({54, 3})->contentSize(), Size(54, 22));
    EXPECT_EQ(DottedRect::evenLengthWithin(123), 118);
    EXPECT_EQ(DottedRect::evenLengthWithin(118), 118);
    EXPECT_EQ(DottedRect::create({118, 118})->contentSize(), Size(118, 118));
}

TEST_F(Widgets, AStrokeDropsRepeatsAndSurvivesTurningRightBack) {
    const auto canvas = create<ZaveDorovuDrawNode>();
    // Dropping the repeated first point leaves two segments, one out and one straight back. The
    // stroke is 20 wide and begins half its width before the first point, at (-10, -10).
    canvas->drawSegments(std::vector<Vec2>{{0, 0}, {0, 0}, {100, 0}, {0, 0}}, 20, Color::Red);
    ASSERT_EQ(canvas->vertices().size(), 24u);
    EXPECT_EQ(canvas->vertices()[0].position, Vec2(-10, -10));
    // At a half turn the outer edges of the two segments never meet, so a corner extended to their
    // crossing would run off without end. Each vertex must stay exactly half the width from the
    // line.
    for (const Vertex& vertex : canvas->vertices()) EXPECT_EQ(std::abs(vertex.position.y), 10);
}

TEST_F(Widgets, TheGuideHandTapsUntilItIsStopped) {
    ClickHand* hand = screen->add(create<ClickHand>());
    hand->startAnimation();
    // The look changes between checks: touch at 0.3 seconds, normal at 0.6, touch at 0.9. Without
    // the stop it would be normal again at 1.2, so finding touch there shows that the tapping has
    // ended.
    for (const char* look : {"_touch", "_normal", "_touch"}) {
        rig.wait(0.3f);
        EXPECT_TRUE(findPicture(look, hand)) << look;
    }
    hand->stopAnimation();
    rig.wait(0.3f);
    EXPECT_TRUE(findPicture("_touch", hand));
}

// Whether a ray drawn by one of the bursts reaches into `area`, along the edges of its triangles.
bool raysReachInto(const Rect& area) {
    constexpr int kSteps = 50;
    for (const FireworksEffect* burst : findAll<FireworksEffect>()) {
        for (const DrawNode* rays : findAll<DrawNode>(const_cast<FireworksEffect*>(burst))) {
            const std::vector<Vertex>& corners = rays->vertices();
            // Takes the vertices in threes. Adding 2 to the index, rather than taking 2 from the
            // unsigned size, keeps an empty list from wrapping round to a huge count.
            for (std::size_t first = 0; first + 2 < corners.size(); first += 3) {
                for (std::size_t edge = 0; edge < 3; ++edge) {
                    const Vec2 from = rays->toWorld(corners[first + edge].position);
                    // The remainder closes the triangle: the edges run from corner 0 to 1, 1 to 2
                    // and 2 to 0.
                    const Vec2 to = rays->toWorld(corners[first + (edge + 1) % 3].position);
                    for (int step = 0; step <= kSteps; ++step) {
                        // Tests 51 points along the edge, both ends included, so an edge of 500
                        // units is looked at every 10.
                        if (area.contains(from + (to - from) * (float(step) / kSteps))) return true;
                    }
                }
            }
        }
    }
    return false;
}

// They end short of the area, rather than ring it with dashes, and are gone before they slow to
// dashes at all.
TEST_F(Widgets, BurstsFiredBehindAnAreaStartAboveItAndTheirRaysEndShortOfIt) {
    // A wide area near the top leaves no room above it: the bursts start anywhere, even on it.
    for (const Rect area : {Rect{{300, 600}, {1900, 500}}, Rect{{0, 1000}, {2560, 550}}}) {
        for (int round = 0; round < 8; ++round) {
            FireworksEffect::fireBehind(*screen, 0, {area});
            // The first area ends at 1100 and leaves room above it; the second ends at 1550 and
            // does not.
            const bool hasRoom = area.maxY() < 1400;
            for (const FireworksEffect* burst : findAll<FireworksEffect>()) {
                EXPECT_TRUE(!hasRoom || burst->position().y > area.maxY());
            }
            const Rect about = area.grown(30);
            const double fired = rig.now();
            bool drewRays = false;
            // Looks after each frame until the last burst has gone, since rays may reach the area
            // in one frame and be gone in the next.
            while (!findAll<FireworksEffect>().empty()) {
                rig.wait(1.0f / 60);
                ASSERT_FALSE(raysReachInto(about)) << "round " << round << " at " << rig.now();
                ASSERT_LT(rig.now() - fired, 0.25) << "the rays slow to dashes";
                for (const DrawNode* rays : findAll<DrawNode>())
                    drewRays = drewRays || !rays->vertices().empty();
            }
            // Guards against passing because nothing was drawn; without room above the area,
            // drawing nothing is allowed.
            EXPECT_TRUE(drewRays || !hasRoom);
        }
    }
}

TEST_F(Widgets, EffectsLeaveNothingBehind) {
    FireworksEffect::fire();
    FireworksEffect::miss();
    rig.wait(0.1f);
    // The second miss starts while the first is still running. The screen must nevertheless end up
    // at its starting position, not at one that the first had left it in.
    FireworksEffect::miss();
    EXPECT_EQ(screen->children().size(), 4u);
    EXPECT_FALSE(find<DrawNode>()->vertices().empty());
    rig.wait(0.6f);
    EXPECT_TRUE(screen->children().empty());
    EXPECT_NEAR(screen->position().length(), 0, 0.01);
}

TEST_F(Widgets, TheLoaderCallsBackOnceAfterItsLastPictureUnlessItIsGone) {
    int calls = 0;
    auto loaders = std::array{create<AsyncLoader>(), create<AsyncLoader>()};
    for (const auto& loader : loaders) {
        for (const char* file : {"Counting/stone_01.png", "Counting/stone_01.png", "v1.2/a.png"}) {
            loader->AddAsyncLoadFile(file);
        }
        loader->SetCompleteCallBack([&] { ++calls; });
    }
    // Lets go of the first loader while its pictures are still outstanding. The single call then
    // comes from the second, even though one of its files was queued twice.
    loaders[0] = nullptr;
    EXPECT_EQ(calls, 0);
    rig.wait(0.2f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
