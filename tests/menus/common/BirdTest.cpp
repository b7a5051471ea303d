/*
 * Puts one creature or egg at a time on an empty scene and judges it by its sprite: the picture,
 * the part of the sheet, the scale. The fixture pushes that scene over the title, and its helper
 * clears it before each bird, so that a search for a sprite finds the current one. Time passes
 * only as the rig is stepped or waits.
 */
#include <set>

#include "core/UserManager.h"
#include "engine/Stage.h"
#include "menus/MenuRig.h"

using namespace testing;
using enum Bird::BirdStatus;

namespace {

class Birds : public Test {
protected:
    Birds() {
        rig.waitForTitle();
        stage().push(create<Scene>());
        rig.settle();
    }

    // Clears the scene first, so a bird from an earlier call must not be used afterwards.
    Bird& show(char course, int level, Bird::BirdStatus status) {
        stage().runningScene()->removeAllChildren();
        Bird* bird = stage().runningScene()->add(
            Bird::create(course, level, levelID(course, level)), {.at = {1280, 600}});
        bird->setStatus(status);
        return *bird;
    }

    // How many different parts of its sheet the creature shows meanwhile.
    int posesDuring(Seconds time) {
        // Poses are told apart by the corner of their part in the sheet, so a pose that comes back
        // counts once.
        std::set<std::pair<float, float>> corners;
        for (const double end = rig.now() + time; rig.now() < end; rig.step()) {
            const Rect part = find<Sprite>()->textureRect();
            corners.emplace(part.minX(), part.minY());
        }
        return corners.size();
    }

    // A member is built before the constructor's body runs, so the rig is ready there.
    MenuRig rig{withLevelsUpTo(kFishBowlLevel)};
};

TEST_F(Birds, EveryLevelHasAnEggAndACreatureThatMovesAndCalls) {
    std::set<int> creatures;
    for (const char course : {'L', 'M'}) {
        for (int level = 0; level <= kFishBowlLevel; ++level) {
            SCOPED_TRACE(levelID(course, level));
            EXPECT_GT(show(course, level, Egg).width(), 0);
            Bird& bird = show(course, level, Creature);
            creatures.insert(bird.birdID);
            EXPECT_GE(posesDuring(1.2f), 3);

            // Day 3 is the last of each level in this curriculum. The animation is loaded again
            // after it is cleared, and levels below 10 then take their pictures from "crown", the
            // others still from "default".
            currentUser().setDayCleared(bird.levelID, 3);
            bird.loadAnimation();
            bird.runTouchAnimation();
            EXPECT_THAT(
                pictureOf(*find<Sprite>()),
                AllOf(HasSubstr(level < 10 ? "/crown/" : "/default/"), EndsWith("0072.png")));
            // A char added to a string gives a string: course 'L' and level 7 make "L7.m4a".
            EXPECT_THAT(rig.journal().sounds().back(),
                        EndsWith(course + std::to_string(level) + ".m4a"));
            EXPECT_GE(posesDuring(1.2f), 4);
        }
    }
    // Both courses fill one set, so a birdID that two levels share counts once.
    EXPECT_THAT(creatures, SizeIs(23));
}

TEST_F(Birds, GrowWithProgressButTheFishBowlDoesNot) {
    const struct {
        int level;
        float progress;
        float scale;
    } cases[] = {{0, 0, 1.75}, {1, 0, 1.25}, {1, 0.5, 1.875}, {1, 1.5, 2.5}, {11, 0, 2.8}};
    // Level 1 starts at 1.25 and grows in step with progress: 0.5 gives 1.25 * 1.5 = 1.875.
    // Progress beyond 1 counts as 1, so 1.5 gives 2.5 and not 3.125.
    for (const auto& [level, progress, scale] : cases) {
        Bird& bird = show('L', level, Creature);
        bird.setBirdProgress(progress);
        EXPECT_FLOAT_EQ(bird.width() / find<Sprite>()->width(), scale) << level << " " << progress;
        EXPECT_FLOAT_EQ(find<Sprite>()->scale(), scale);
    }
}

TEST_F(Birds, IdleAgainAfterATapAndStopAsEggs) {
    Bird& bird = show('L', 1, Creature);
    bird.runTouchAnimation();
    bird.runTouchAnimation();
    rig.wait(2.7f);
    EXPECT_THAT(pictureOf(*find<Sprite>()), EndsWith("0102.png"));
    rig.wait(1.2f);
    // Compared as text, which works because the frame numbers are padded with zeros: idle frames
    // sort before 0072, where the touch animation starts.
    EXPECT_LT(pictureOf(*find<Sprite>()), "Bird5/default/05_0072.png");

    bird.setStatus(Egg);
    bird.runCrackAnimation();
    // Long enough for an idle animation to come back if the change to an egg had not stopped it.
    rig.wait(5);
    EXPECT_THAT(findAll<Sprite>(), SizeIs(2));
    EXPECT_TRUE(findPicture("egg_crack_stage_5"));
}

TEST(BirdWithoutSheets, HasNoSizeAndTakesATapQuietly) {
    // With its sheet hidden the creature has no frames to show; setting the status and tapping
    // must still return normally.
    MenuRig rig({.hidden = {"BirdAnimation/Bird4/Bird4-0.plist"}});
    const auto bird = Bird::create('L', 2, levelID('L', 2));
    bird->setStatus(Creature);
    bird->runTouchAnimation();
    EXPECT_EQ(bird->contentSize(), Size());
}

}  // namespace
