/*
 * Checks the movers and planners of the count field against poses worked out by hand or by walking
 * a path independently. Most mover tests give a start and a target through setWalk, step the mover
 * with update and compare its pose through IsAt. Walk and PosePlanner are not stepped: they are
 * asked directly for a pose or a plan. Tests that draw random numbers seed the generator first, so
 * that each run meets the same cases.
 */
#include <gmock/gmock.h>

#include "base/ContentError.h"
#include "base/DarkMagicMath.h"
#include "base/Random.h"
#include "games/counting/countfield/CircleAndStraight.h"
#include "games/counting/countfield/PosePlanner.h"
#include "games/counting/countfield/RotateAndForward.h"
#include "games/counting/countfield/Walk.h"

namespace {

using namespace zavedorovu::countfield;
using zavedorovu::DarkMagicMath;

// Walking and turning at once traces a circle of this radius. The poses expected below imply 1400
// units and a quarter turn a second, so about 1400 / (π/2) = 891.
constexpr float kRadius = kWalkSpeed / kTurnSpeed;
constexpr Seconds kFrame = 1.0f / 60;

MATCHER_P2(IsAt, pose, tolerance, "") {
    *result_listener << arg.position.x << ", " << arg.position.y << " heading " << arg.angle;
    // The difference of the headings is normalized, so headings a whole turn apart count as equal.
    // The tolerance is for the position alone.
    return arg.position.distance(pose.position) <= tolerance &&
           std::abs(DarkMagicMath::NormalizedAngle(arg.angle - pose.angle)) < 0.01f;
}

// Where a path leads when it is followed exactly.
Pose endOf(const CircleAndStraight::Solution& path, Pose pose) {
    const auto ahead = [&] { return Vec2{std::cos(pose.angle), std::sin(pose.angle)}; };
    for (const auto& [left, straight, right] : path.commands) {
        const float side = left > 0 ? kRadius : -kRadius;
        // The center is found with the old heading and the new position with the turned one, so
        // the angle must change in between. A quarter turn left from the origin has its center at
        // (0, R) and ends at (R, R). On a straight piece the two offsets cancel.
        const Vec2 center = pose.position + ahead().perpendicular() * side;
        pose.angle += (left - right) / kRadius;
        pose.position = center - ahead().perpendicular() * side + ahead() * straight;
    }
    return pose;
}

TEST(CircleAndStraight, EveryWordLeadsToTheTargetAndTheShortestIsChosen) {
    zavedorovu::Random::seed(1);
    std::array<int, 6> timesShortest{};
    for (int trial = 0; trial < 300; ++trial) {
        // Headings up to 7 go past a whole turn (6.28), so unnormalized angles are covered too.
        const Pose from{{}, randomFloat(-7, 7)};
        const Pose to{{randomFloat(-2500, 2500), randomFloat(-2500, 2500)}, randomFloat(-7, 7)};
        CircleAndStraight mover(kWalkSpeed, kTurnSpeed);
        mover.setWalk(from, to);
        const std::array words{mover.solveLSL(), mover.solveRSR(), mover.solveLSR(),
                               mover.solveRSL(), mover.solveRLR(), mover.solveLRL()};
        for (std::size_t index = 0; index < words.size(); ++index) {
            if (!words[index].found) continue;
            EXPECT_THAT(endOf(words[index], from), IsAt(to, 1)) << "word " << index;
            EXPECT_LE(mover.solve().distance(), words[index].distance());
            // Words of equal length each score here, and the last check needs every word to have
            // been shortest at least once.
            timesShortest[index] += mover.solve().distance() == words[index].distance();
        }
    }
    EXPECT_THAT(timesShortest, testing::Each(testing::Gt(0)));
}

TEST(CircleAndStraight, GoesStraightToATargetAheadAndArrivesAStepLater) {
    CircleAndStraight mover(kWalkSpeed, kTurnSpeed);
    int arrivals = 0;
    mover.onArrive = [&](CircleAndStraight&) { ++arrivals; };
    mover.setWalk({}, {{3000, 0}, 0});
    mover.scale.update(2);
    EXPECT_NEAR(mover.solve().distance(), 3000, 0.1);

    mover.update(0.5f);
    EXPECT_THAT(mover.pose(), IsAt(Pose{{1400, 0}}, 0.1));
    EXPECT_EQ(arrivals, 0);
    // At double speed this step covers 1484 of the 1600 left. The gap of 116 is under a tenth of
    // the step, 148, so the mover is put exactly on the target.
    mover.update(0.53f);  // a little short, but within a tenth of the step
    EXPECT_THAT(mover.pose(), IsAt(Pose{{3000, 0}}, 0));
    EXPECT_EQ(arrivals, 1);
}

// Headings that lie on the line to the target must not be taken for a whole turn.
TEST(CircleAndStraight, GoesStraightAndThenRoundAQuarterToATargetBesideItsWay) {
    CircleAndStraight mover(kWalkSpeed, kTurnSpeed);
    const Pose target{{2000, kRadius}, kQuarterTurn};
    mover.setWalk({}, target);
    const auto path = mover.solve();
    EXPECT_NEAR(path.commands[0].sum(), 0, 0.5);
    EXPECT_NEAR(path.commands[1].straight, 2000 - kRadius, 0.5);
    EXPECT_NEAR(path.commands[2].left, kRadius * kQuarterTurn, 0.5);
    EXPECT_NEAR(path.distance(), 2000 - kRadius + kRadius * kQuarterTurn, 0.5);

    int frames = 0;
    for (bool arrived = false; !arrived && frames < 600; ++frames) {
        mover.onArrive = [&](CircleAndStraight&) { arrived = true; };
        mover.update(kFrame);
    }
    // The way is 2000 - 891 + 1400 = 2509 units, which takes 1.79 s at 1400 a second.
    EXPECT_NEAR(frames * kFrame, 1.79, 0.05);
    EXPECT_THAT(mover.pose(), IsAt(target, 0));
}

TEST(CircleAndStraight, TheHeadingTurnsALittleFurtherThanTheArc) {
    CircleAndStraight left(kWalkSpeed, kTurnSpeed);
    CircleAndStraight right = left;
    left.updateByTurnLeft(1);
    right.updateByTurnRight(1);
    // One percent of a quarter turn is 0.0157 radians, more than the 0.01 that IsAt allows, so a
    // heading without the extra would fail.
    EXPECT_THAT(left.pose(), IsAt(Pose{{kRadius, kRadius}, 1.01f * kQuarterTurn}, 0.1));
    EXPECT_THAT(right.pose(), IsAt(Pose{{kRadius, -kRadius}, -1.01f * kQuarterTurn}, 0.1));
}

TEST(RotateAndForward, TurnsOnTheSpotBeforeAndAfterItsWalk) {
    RotateAndForward mover(kWalkSpeed, kTurnSpeed);
    mover.setWalk({}, {{0, -1400}, 0});
    const auto poseAfter = [&](int frames) {
        while (frames-- > 0) mover.update(kFrame);
        return mover.pose();
    };
    // The frames add up over the calls: 30, 90, then 210. Turning, walking and turning back take
    // 60 each, so the second pose is halfway along the walk and the last has 30 frames to spare.
    EXPECT_THAT(poseAfter(30), IsAt(Pose{{}, -kQuarterTurn / 2}, 0));
    EXPECT_THAT(poseAfter(60), IsAt(Pose{{0, -700}, -kQuarterTurn}, 30));
    EXPECT_THAT(poseAfter(120), IsAt(Pose{{0, -1400}, 0}, 0));
}

TEST(Walk, AShortWayIsWaitedOutAndALongOneIsCutShort) {
    const Pose start{{0, 0}, 0};
    const Walk brief{.duration = 2, .from = start, .to = {{700, 0}, 0}};
    EXPECT_THAT(brief.poseAfter(0), IsAt(start, 0));
    EXPECT_THAT(brief.poseAfter(1), IsAt(brief.to, 0));
    // poseBefore counts back from the end. These 700 units take 0.5 s of the 2, so a second before
    // the end the walk has not begun.
    EXPECT_THAT(brief.poseBefore(1), IsAt(start, 0));
    EXPECT_THAT(brief.poseBefore(0), IsAt(brief.to, 0));

    const Walk far{.duration = 2, .from = start, .to = {{5000, 0}, 0}, .scale = 0.5f};
    EXPECT_THAT(far.poseAfter(2), IsAt(Pose{{1400, 0}}, 1));
    EXPECT_THAT(far.poseBefore(2), IsAt(Pose{{3600, 0}}, 5));
}

TEST(PosePlanner, ShrinksUpToTwentyObjectsUntilTheyLieApartOnTheField) {
    zavedorovu::Random::seed(1);
    const Size field{1280, 1631};
    const Size object{300, 400};
    EXPECT_EQ(PosePlanner::planField(2, object, field).scale, 1);
    for (const int count : {1, 7, 20}) {
        const FieldPlan plan = PosePlanner::planField(count, object, field);
        const float diagonal = 500 * plan.scale;
        ASSERT_EQ(std::ssize(plan.rest), count);
        for (const Pose& pose : plan.rest) {
            // Half a diagonal is kept free at each edge, so an object stays on the field whichever
            // way it is turned.
            EXPECT_TRUE(Rect::around({}, field).grown(-diagonal / 2).contains(pose.position));
            const auto isNear = [&](const Pose& other) {
                return other.position.distance(pose.position) <= diagonal;
            };
            // The one near pose is the pose itself, at distance 0.
            EXPECT_EQ(std::ranges::count_if(plan.rest, isNear), 1);
        }
    }
    // Even objects of size 1 get no poses, so the limit is on the count and not on the room.
    EXPECT_TRUE(PosePlanner::makePosesWithMultipleTrial(21, {1, 1}, {}, field, 0, 0).empty());
    EXPECT_THROW(PosePlanner::planField(21, object, field), ContentError);
}

}  // namespace
