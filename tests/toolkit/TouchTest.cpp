/*
 * Puts squares on an empty screen, plays fingers on them through the rig and checks the clicks,
 * drags, shared turns, button phases and journal entries that follow. In Piece the callbacks add a
 * word each to story, so one string shows which events came and in what order. kHome is where a
 * piece starts, and kFar, 1000 to its right, is its snap target or the place of a second piece.
 */
#include "engine/ui/Layout.h"
#include "toolkit/EmptyScreen.h"
#include "toolkit/touch/Button.h"
#include "toolkit/touch/Draggable.h"
#include "toolkit/touch/TargetClickBody.h"
#include "toolkit/touch/TargetDragBody.h"
#include "toolkit/touch/TargetTouchBody.h"
#include "toolkit/touch/TouchEventLogger.h"
#include "toolkit/touch/TouchEventRepeater.h"

namespace {

using testing::ElementsAre;

constexpr Vec2 kHome{500, 500};
constexpr Vec2 kFar{1500, 500};

using Touches = EmptyScreen;

TEST_F(Touches, AClickComesWhereverTheFingerLiftsButNotAfterACancel) {
    int clicks = 0;
    const Ref<Node> square = createSquare(kHome);
    bodyOf<TargetClickBody>(*square)->clickHandlers.push_back([&](const Touch&) { ++clicks; });
    auto* window = screen->add(create<ui::Layout>(), {.size = {550, 550}});
    window->add(square);

    rig.drag(kHome, kFar);
    EXPECT_EQ(clicks, 1);
    rig.down(0, kHome);
    EXPECT_TRUE(bodyOf<TargetTouchBody>(*square)->touchInside.value);
    // The cancel, a touch that begins off the square, one past the clipping window's edge at 550
    // and one on the hidden square must all leave the count at 1.
    rig.cancel(0);
    rig.tap(kFar);
    window->setClips(true);
    rig.tap({580, 580});
    square->setVisible(false);
    rig.tap(kHome);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touches, ADragBodyFollowsOneFingerInItsParentsSpace) {
    // The parent halves everything, so twice kHome puts the square under the fingers, and a move
    // of 1000 on the screen is 2000 in the parent. Were both fingers followed, the square would
    // end at x 5000 instead of 3000.
    const Ref<Node> square = createSquare(kHome * 2);
    bodyOf<TargetDragBody>(*square);
    screen->add(create<Node>(), {.scale = 0.5f})->add(square);

    for (const int finger : {0, 1}) rig.down(finger, kHome);
    for (const int finger : {0, 1}) rig.move(finger, kFar);
    EXPECT_EQ(square->position(), kFar * 2);
}

struct Piece : EmptyScreen {
    Piece() {
        drag =
            Draggable::attach(*piece, {.onLift = [this](bool up) { story += up ? "up " : "down "; },
                                       .onSnap = [this] { story += "snap "; },
                                       .onDrop = [this] { story += "drop "; }});
        // Within 20 of the target the piece snaps under a moving finger, within 80 when the finger
        // lifts.
        drag->target = {.at = kFar, .reachWhileMoving = 20, .reachOnRelease = 80};
    }

    Node* piece = screen->add(createSquare(kHome));
    Draggable* drag = nullptr;
    std::string story;
};

TEST_F(Piece, SnapsOnceUnderTheFingerAndThenStays) {
    // 10 off the target is within the 20, so the piece snaps before the finger lifts; the way back
    // and a second drag then move nothing.
    rig.trace({kHome, kFar + Vec2{10, 0}, kHome});
    rig.drag(kFar, kHome);
    EXPECT_EQ(story, "up down snap ");
    EXPECT_EQ(piece->position(), kFar);
}

TEST_F(Piece, ReachesFurtherWhenItIsLetGo) {
    // 90 off is out of reach and counts as a drop. 70 off is too far for a moving finger but
    // within the 80 for a lifted one.
    rig.trace({kHome, kFar - Vec2{90, 0}});
    rig.trace({piece->position(), kFar - Vec2{70, 0}});
    EXPECT_EQ(story, "up down drop up down snap ");
}

TEST_F(Piece, GoesBackUnjudgedAfterACancelEvenIfCaughtOnItsWayHome) {
    rig.trace({kHome, {500, 1200}});
    drag->returnHome(1);
    rig.wait(0.2f);
    rig.down(0, piece->position());
    // 50 off would snap on a release, so this shows that a cancel isn't judged. Home is still
    // kHome, not the spot where the finger caught the piece.
    rig.move(0, kFar - Vec2{50, 0});
    rig.cancel(0);
    rig.wait(1);
    EXPECT_EQ(story, "up down drop up down ");
    EXPECT_EQ(piece->position(), kHome);
}

TEST_F(Piece, ACancelCanLeaveItWhereTheFingerLeftIt) {
    drag->rules.cancelPutsBack = false;
    drag->rules.onCancel = [this] { story += "cancel "; };
    rig.down(0, kHome);
    rig.move(0, kHome + Vec2(0, 300));
    rig.cancel(0);
    EXPECT_EQ(piece->position(), kHome + Vec2(0, 300));
    EXPECT_EQ(story, "up down cancel ");
}

TEST_F(Piece, ASecondFingerOnItTakesNothing) {
    rig.down(0, kHome);
    rig.down(1, kHome);
    rig.move(1, kFar);
    // Lifting the second finger must not end the first one's drag, so the story has no "down" yet.
    rig.up(1);
    EXPECT_EQ(piece->position(), kHome);
    EXPECT_EQ(story, "up ");
    rig.move(0, kHome + Vec2(100, 0));
    rig.up(0);
    EXPECT_EQ(piece->position(), kHome + Vec2(100, 0));
    EXPECT_EQ(story, "up down drop ");
}

// As a small picture takes a finger: its touch area, in its parent's space, is where it is hit.
TEST_F(Piece, IsTakenOverItsTouchAreaOnly) {
    const Rect box = piece->worldBox();
    drag->rules.touchArea = [&] { return box.grown(60); };
    EXPECT_EQ(drag->touchBox(), box.grown(60));
    // 50 beyond the piece's edge is inside the 60 of the touch area; the first touch, 70 beyond
    // it, is outside.
    const Vec2 beside = box.at(Anchor::MiddleRight) + Vec2(50, 0);
    rig.down(0, beside + Vec2(20, 0));
    rig.up(0);
    EXPECT_EQ(story, "");
    rig.trace({beside, beside + Vec2(0, 200)});
    EXPECT_EQ(story, "up down drop ");
}

// As a game lifts a piece above the others by carrying it into a layer of its own.
TEST_F(Piece, CarriedIntoAnotherLayerItStaysHeldAndACancelPutsItBackWhereItLay) {
    Node* layer = screen->add(create<Node>(), {.at = {100, 100}});
    drag->rules.onPick = [&] {
        // Holds the piece while it has no parent, since the removal may drop the last other
        // reference to it.
        const Ref<Node> kept(piece);
        piece->removeFromParent(Cleanup::No);
        layer->add(kept, {.at = layer->toLocal(kHome)});
    };
    rig.down(0, kHome);
    rig.move(0, kHome + Vec2(0, 300));
    EXPECT_EQ(piece->parent(), layer);
    EXPECT_EQ(layer->toWorld(piece->position()), kHome + Vec2(0, 300));
    rig.cancel(0);
    EXPECT_EQ(layer->toWorld(piece->position()), kHome);
    EXPECT_EQ(story, "up down ");
}

// Two pieces that share a turn, side by side.
struct Turns : EmptyScreen {
    Turns() {
        for (const Vec2 at : {kHome, kFar}) {
            Node* piece = screen->add(createSquare(at));
            drags.push_back(Draggable::attach(*piece, {.turn = turn}));
        }
    }

    std::shared_ptr<DragTurn> turn = std::make_shared<DragTurn>();
    std::vector<Draggable*> drags;
};

TEST_F(Turns, OnePieceMovesAtATimeAndTheTurnEndsWithItsDragOrItsCancel) {
    rig.down(0, kHome);
    rig.down(1, kFar);
    rig.move(1, kFar + Vec2(0, 300));
    EXPECT_TRUE(drags[0]->isHeld());
    EXPECT_FALSE(drags[1]->isHeld());
    EXPECT_EQ(turn->holder(), drags[0]);
    rig.up(1);
    rig.cancel(0);
    EXPECT_FALSE(turn->isTaken());
    rig.drag(kFar, kFar + Vec2(0, 300));
    EXPECT_EQ(drags[1]->owner()->position(), kFar + Vec2(0, 300));
    EXPECT_FALSE(turn->isTaken());
}

TEST_F(Turns, ATurnKeptAfterTheDragLastsUntilItIsPassedOrThePieceLeaves) {
    // Only the first piece keeps its turn, so the second one's drag after pass() frees it again
    // and the first can be dragged once more.
    drags[0]->rules.keepsTurn = true;
    rig.drag(kHome, kHome + Vec2(0, 300));
    rig.drag(kFar, kFar + Vec2(0, 300));
    EXPECT_EQ(drags[1]->owner()->position(), kFar);
    turn->pass();
    rig.drag(kFar, kFar + Vec2(0, 300));
    EXPECT_EQ(drags[1]->owner()->position(), kFar + Vec2(0, 300));

    rig.drag(kHome + Vec2(0, 300), kHome);
    EXPECT_EQ(turn->holder(), drags[0]);
    // A piece that leaves must give up its turn, or the other would stay locked for good.
    drags[0]->owner()->removeFromParent();
    EXPECT_FALSE(turn->isTaken());
}

TEST(TouchEventRepeater, CutsAMoveIntoSteps) {
    std::vector<std::pair<int, int>> moves;
    const auto note = [&](const Touch& touch) {
        moves.emplace_back(std::lround(touch.previous.x), std::lround(touch.location.x));
    };
    zavedorovu::TouchEventRepeater(note, 4)({.location = {100, 0}});
    // Three steps of 25, and then the touch itself with its own start, so the last entry runs from
    // 0 and not from 75.
    EXPECT_THAT(moves, ElementsAre(std::pair(0, 25), std::pair(25, 50), std::pair(50, 75),
                                   std::pair(0, 100)));
}

TEST_F(Touches, AButtonTellsWhereItWasClickedAndNotOfALiftOutside) {
    auto* button = screen->add(zavedorovu::Button::create(), {.at = kHome, .size = {200, 200}});
    std::vector<TouchPhase> phases;
    std::vector<Vec2> clicks;
    button->addTouchEventListener([&](auto&, TouchPhase phase, auto&) { phases.push_back(phase); });
    button->addClickEventListener([&](auto&, const Touch& at) { clicks.push_back(at.location); });
    rig.trace({kHome, kFar});
    rig.tap({520, 480});
    using enum TouchPhase;
    // The lift at kFar, off the button, ends as Cancelled and brings no click. The tap brings one
    // at the finger's place, not at the button's position.
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Cancelled, Began, Ended));
    EXPECT_THAT(clicks, ElementsAre(Vec2{520, 480}));
}

TEST_F(Touches, AreRecordedOnceAndOnlyWhileTheirSceneIsOnTop) {
    const Ref<Scene> scene = create<Scene>();
    scene->setName("Pond");
    int heard = 0;
    scene->listen({.began = [&](const Touch&) { return ++heard > 0; }});
    // Pushes the wrapped scene, then a plain one over it. Of the three taps the middle one lands
    // on the plain scene, so there are two trails and two touches heard.
    for (const Ref<Scene>& next : {TouchEventLogger::wrapScene(scene), create<Scene>()}) {
        stage().push(next);
        rig.settle();
        rig.tap(kHome);
    }
    stage().pop();
    rig.settle();
    rig.tap(kHome);

    const auto trails = rig.journal().recordLines("touchEvent_Begin_End");
    ASSERT_EQ(trails.size(), 2u);
    EXPECT_THAT(trails[0], testing::HasSubstr("Pond"));
    EXPECT_EQ(trails[1], trails[0]);
    EXPECT_EQ(heard, 2);
}

}  // namespace
