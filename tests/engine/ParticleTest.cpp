/*
 * Runs particle systems on a test stage and checks them in two ways: by how many particles are out
 * and by the pixels they leave in a window. Many tests start from the settings of still(), change
 * a few, put the system into the scene with add() and let time pass with play(). The counts they
 * expect follow from rate times time, less the particles whose life is over. Pixels are looked at
 * after drawUntilAllIsDecoded(), since pictures may still be waiting to be decoded.
 */
#include <fmt/format.h>

#include <filesystem>

#include "engine/DrawingFixture.h"
#include "engine/ParticleSystem.h"

using testing::Contains;
using testing::EndsWith;

class ParticleTest : public DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        addDot("dot.png");
    }

    void addDot(const std::string& path, Color color = Color::White) {
        // The path may hold folders, as main/effects/dot.png does, so they are made before the
        // picture is written into them.
        std::filesystem::create_directories(std::filesystem::path(pack / path).parent_path());
        addPicture(path, 4, 4, [color](int, int) { return color; });
    }

    // An emitter of white dots that stand still, one a frame.
    static EmitterSettings still(Seconds life = 10) {
        EmitterSettings settings;
        settings.picture = "dot.png";
        // The greatest total there may be, so that the rate and the life alone decide how many
        // dots are out. With the usual life of 10 s no dot dies before its test is over.
        settings.total = EmitterSettings::kMostParticles;
        settings.rate = 60;
        settings.life = {life};
        return settings;
    }

    // The pointer is only borrowed: the parent holds the system, which is created on its way into
    // add().
    ParticleSystem* add(const EmitterSettings& settings, Vec2 at, Node* parent = nullptr) {
        return (parent ? parent : scene)->add(ParticleSystem::create(settings), {.at = at});
    }

    // The entries come after total 50 and life 1, so an entry with one of these keys gives it a
    // second time. The damaged files below count on the later value being judged.
    static std::string emitterText(const std::string& entries, const char* picture = "dot.png") {
        return fmt::format(
            "<plist><dict><key>picture</key><string>{}</string><key>total</key>"
            "<integer>50</integer><key>life</key><real>1</real>{}</dict></plist>",
            picture, entries);
    }

    // Of the pixels below `belowY`, those that look like `color`, or else those that are not black.
    int pixelsLike(std::optional<Color> color, int belowY = kSide) {
        // Rows of the shot are counted from the top, so the lowest `belowY` rows start at kSide -
        // belowY: with 100, only the bottom hundred rows are scanned.
        const Screenshot shot = window().screenshot();
        int count = 0;
        for (int y = kSide - belowY; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const bool isBlack = testing::Matches(Looks(Color::Black))(shot.at(x, y));
                count += color ? testing::Matches(Looks(*color))(shot.at(x, y)) : !isBlack;
            }
        }
        return count;
    }

    // Being done is not enough: the step timer must be gone too, or a finished system would still
    // cost time on each frame.
    static bool isIdle(const ParticleSystem& system) {
        return system.isDone() && !system.hasTimer(ParticleSystem::kStepKey);
    }
};

TEST_F(ParticleTest, AFileIsReadOnceAndFoundAsTheGamesAskForIt) {
    // SetUp() has put another dot.png at the top of the pack. The picture expected below is the
    // one beside the plist, so a lookup that took the top one would fail.
    addDot("main/effects/dot.png");
    addFile("main/effects/glow.plist", emitterText("<key>duration</key><real>0.5</real>"));
    files::setSearchPaths({"main"});

    const auto asked = ParticleSystem::create("Effects/Glow.plist");
    ASSERT_TRUE(asked);
    EXPECT_THAT(asked->picture(), EndsWith("main/effects/dot.png"));
    EXPECT_EQ(asked->duration(), 0.5f);
    EXPECT_EQ(asked->life(), 1.0f);
    EXPECT_EQ(emitterFile("main/effects/GLOW.plist"), emitterFile("effects/glow.plist"));

    // The file now says 3 s, but the settings read first must still be used, also under the longer
    // path. A second reading would show up as a duration of 3.
    pack.write("main/effects/glow.plist", emitterText("<key>duration</key><real>3</real>"));
    const auto again = ParticleSystem::create("main/effects/glow.plist");
    EXPECT_EQ(again->duration(), 0.5f) << "read again";
    asked->setTotalParticles(5);
    EXPECT_EQ(again->totalParticles(), 50) << "settings are each system's own";
    EXPECT_TRUE(missing.empty());
}

TEST_F(ParticleTest, AMissingOrDamagedFileMakesNoSystemAndIsNamed) {
    // Each file has one thing wrong with it. An entry with empty text is not written at all, so it
    // stands for a path that leads nowhere.
    const std::pair<const char*, std::string> damaged[] = {
        {"none.plist", ""},
        {"text.plist", "sparkles"},
        {"sheet.plist", "<plist><dict><key>frames</key><dict/></dict></plist>"},
        {"unnamed.plist", "<plist><dict><key>total</key><integer>5</integer></dict></plist>"},
        {"empty.plist", emitterText("<key>total</key><integer>0</integer>")},
        {"half.plist", emitterText("<key>total</key><real>2.5</real>")},
        {"crowd.plist", emitterText("<key>total</key><integer>1000000</integer>")},
        {"huge.plist", emitterText("<key>size</key><real>1e38</real>")},
        {"nan.plist", emitterText("<key>speed</key><real>nan</real>")},
        {"word.plist", emitterText("<key>speed</key><string>fast</string>")},
        {"blend.plist", emitterText("<key>blend</key><string>glow</string>")},
        {"colour.plist", emitterText("<key>color</key><string>#12345</string>")},
        {"backwards.plist", emitterText("<key>rate</key><real>-4</real>")},
        {"lost.plist", emitterText("", "gone.png")},
    };
    for (const auto& [path, text] : damaged) {
        if (!text.empty()) addFile(path, text);
        EXPECT_FALSE(ParticleSystem::create(path)) << path;
        // The text of lost.plist itself is in order, so what gets reported there is the picture it
        // asks for and not the plist.
        EXPECT_THAT(missing,
                    Contains(EndsWith(std::string(path) == "lost.plist" ? "gone.png" : path)));
    }
}

TEST_F(ParticleTest, EmitsOnTheFrameClockUntilStoppedAndThenCostsNothing) {
    // At 60 a second and a life of 1 s, half a second gives 30 dots. After a full second as many
    // die as are born, which holds the count at 60 x 1 = 60.
    ParticleSystem* system = add(still(1), {100, 100});
    play(0.5);
    EXPECT_NEAR(system->particleCount(), 30, 1);
    play(2);
    EXPECT_NEAR(system->particleCount(), 60, 1) << "as many go as come";

    system->stop();
    play(0.5);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_NEAR(system->particleCount(), 30, 1) << "what is out finishes its life";
    // This makes 1.05 s since stop(), a little more than the life of the last dot, so nothing is
    // left and the timer must have gone.
    play(0.55);
    EXPECT_TRUE(isIdle(*system));

    // Stopped before it ever had a parent: entering the scene must not start it again.
    auto stoppedAtOnce = ParticleSystem::create(still());
    stoppedAtOnce->stop();
    scene->add(stoppedAtOnce);
    play(1);
    EXPECT_TRUE(isIdle(*stoppedAtOnce));
}

TEST_F(ParticleTest, ABurstEndsByItselfStaysInItsParentAndComesAgain) {
    EmitterSettings burst = still();
    burst.duration = 0.1f;
    // 300 a second for 0.1 s makes 30 dots. They die between 0.5 and 0.6 s, so they are all out at
    // 0.2 s and all gone at 0.7 s.
    burst.rate = 300;
    burst.life = {0.5f};
    ParticleSystem* system = add(burst, {100, 100});
    play(0.2);
    EXPECT_EQ(system->particleCount(), 30);
    EXPECT_FALSE(system->isEmitting());
    play(0.5);
    EXPECT_TRUE(isIdle(*system));
    EXPECT_EQ(system->parent(), scene);

    // The rounds are 0.3 s long, so at the end of one the burst before it is 0.6 s old and has
    // died out. The count is therefore 30 and not 60, even if restart() leaves older dots alone.
    for (int time = 0; time < 3; ++time) {
        system->restart();
        play(0.3);
        EXPECT_EQ(system->particleCount(), 30) << "restart " << time;
    }
    system->reset();
    EXPECT_EQ(system->particleCount(), 0) << "what was out goes at once";
    EXPECT_TRUE(system->isEmitting());
    play(0.2);
    EXPECT_EQ(system->particleCount(), 30);
}

TEST_F(ParticleTest, OffStageItStandsStillAndANewParentCarriesItOn) {
    const Ref<Node> holder = create<Node>();
    scene->add(holder);
    // Held by a Ref of its own, so the system lives on whatever happens to its parents.
    const Ref<ParticleSystem> system = ParticleSystem::create(still(1));
    holder->add(system);
    play(0.5);
    const int count = system->particleCount();

    holder->removeFromParent();  // stops its actions and timers, and the system's
    play(2);
    EXPECT_EQ(system->particleCount(), count);

    // The system is still a child of `holder` here, so add() has to move it over. It had run for
    // 0.5 s, and 0.6 s more takes it past its life of 1 s, to the steady 60.
    scene->add(create<Node>())->add(system);
    play(0.6);
    EXPECT_NEAR(system->particleCount(), 60, 1);
    EXPECT_TRUE(system->isEmitting());
}

TEST_F(ParticleTest, AMovingSystemLeavesATrailThatStaysWhereItCameOut) {
    EmitterSettings settings = still();
    settings.rate = 360;  // six a frame, spread along the way it goes
    ParticleSystem* system = add(settings, {20, 100});
    system->setStartColor(Color::Red);
    // Steps of 20 units with six dots each put the dots about 3.3 units apart, less than their
    // width of four, so the red line has no gaps wherever it is probed.
    for (float x = 20; x <= 180; x += 20) {
        system->setX(x);
        stage().step();
    }
    system->stop();
    // Moved while stopped, the system must not draw a trail from the old place to the new one:
    // {100, 70}, halfway between, stays black. The red dots also keep their colour, as the start
    // colour counts only for dots born later.
    system->setPosition({100, 40});
    system->setStartColor(Color::Green);
    system->restart();
    play(0.1);
    drawUntilAllIsDecoded();
    expectPixels({{{31, 100}, Color::Red},
                  {{63, 100}, Color::Red},
                  {{97, 100}, Color::Red},
                  {{130, 100}, Color::Red},
                  {{170, 100}, Color::Red},
                  {{100, 130}, Color::Black},
                  {{100, 40}, Color::Green},
                  {{100, 70}, Color::Black}});
}

TEST_F(ParticleTest, TurnsAndGrowsWithItsNode) {
    EmitterSettings settings = still();
    settings.speed = {100};
    settings.duration = 0.06f;  // three dots, upward
    ParticleSystem* system = add(settings, {40, 100});
    // Turned by 90 degrees, up becomes right, and the scale doubles the speed to 200 a second: in
    // half a second the dots get from x = 40 to about 140. Unturned and unscaled they would be at
    // {40, 150}, which must be black.
    system->setRotation(90);
    system->setScale(2);
    play(0.5);
    drawUntilAllIsDecoded();
    expectPixels({{{139, 100}, Color::White},
                  {{140, 103}, Color::White},  // twice as large: eight across
                  {{40, 150}, Color::Black},
                  {{40, 100}, Color::Black}});
}

TEST_F(ParticleTest, TheNodeTintsEveryParticleAndTheyAreDrawnTogether) {
    EmitterSettings settings = still();
    settings.positionVariance = {80, 80};
    settings.rate = 600;
    settings.duration = 0.1f;
    Node* card = scene->add(create<Node>(), {.at = {100, 100}});
    // The fade further down runs on the card, and it reaches the system only if opacity is passed
    // on to children.
    card->setCascadeOpacity(true);
    ParticleSystem* system = add(settings, {0, 0}, card);
    system->setColor(Color::Green);
    play(0.2);
    EXPECT_EQ(window().draw().drawCalls, 2);  // the black ground, the sixty dots
    drawUntilAllIsDecoded();
    EXPECT_GT(pixelsLike(Color::Green), 200);
    // Green and black together fill the window, so not one dot kept the white of its picture.
    EXPECT_EQ(pixelsLike(Color::Green) + pixelsLike(Color::Black), kSide * kSide);

    card->run(fadeOut(0.5f));
    card->setPosition({60, 60});  // dragged: what is out stays
    play(0.5);
    window().draw();
    EXPECT_EQ(pixelsLike(Color::Black), kSide * kSide);
    EXPECT_EQ(system->particleCount(), 60);
}

TEST_F(ParticleTest, SnowFallsFromItsLine) {
    addDot("common/effects/particle/snowflake.png");
    addDot("flake.png", Color::Red);
    const auto snow = ParticleSystem::createSnow();
    ASSERT_TRUE(snow);
    EXPECT_FALSE(snow->setPicture("none.png"));
    EXPECT_TRUE(snow->setPicture("flake.png"));
    snow->setTotalParticles(100);
    snow->setLife(3);
    // In 2 s at most 40 x 2 = 80 flakes come out, fewer than the total of 100, and with a life of
    // about 3 s few if any have died.
    snow->setEmissionRate(40);
    snow->setPositionVariance({80, 0});
    snow->setSpeed(80);
    scene->add(snow, {.at = {100, 180}});
    play(2);
    drawUntilAllIsDecoded();
    // The line is at y = 180, so a flake among the lowest 100 rows has come down by more than 80.
    // Any colour but black counts.
    EXPECT_GT(pixelsLike(std::nullopt, 100), 20) << "fallen more than 80 units";
    EXPECT_EQ(pixelsLike(std::nullopt) - pixelsLike(std::nullopt, 188), 0) << "none rises";
    EXPECT_THAT(snow->particleCount(), testing::AllOf(testing::Gt(50), testing::Le(80)));
}

TEST_F(ParticleTest, LargeAndSmallShareOneCopyOfThePicture) {
    addPicture("big.png", 32, 32, [](int, int) { return Color::White; });
    EmitterSettings settings = still();
    settings.picture = "big.png";
    settings.positionVariance = {80, 80};
    settings.size = {17, 15};
    settings.rate = 600;
    settings.duration = 0.1f;
    add(settings, {100, 100});
    play(0.2);
    drawUntilAllIsDecoded();
    // Asks for a fresh drawing now that the picture is decoded. Its two calls are the ground and
    // one batch for all 60 particles, whatever their size.
    window().invalidate();
    EXPECT_EQ(window().draw().drawCalls, 2);
}
