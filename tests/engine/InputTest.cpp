/*
 * Sends touches, keys and typed text through input() and checks which listeners and widgets hear
 * them, and in what order. Listeners write to the diary, and a test compares read() with the
 * entries it expects; read() also empties the diary, so the next comparison starts afresh. A touch
 * goes in as a whole tap or as separate phases that share a finger number, which lets a test
 * change the tree or switch input off while the finger is down.
 */
#include <fmt/format.h>

#include "engine/StageFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dialog.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"

namespace {

class InputTest : public StageFixture {
protected:
    // The bare name marks the start of a touch, and the later phases add a word to it. What began
    // returns decides whether those later phases come: a listener made with claims = false writes
    // its name and nothing more.
    TouchListener listener(std::string name, bool claims) {
        return {.began =
                    [=, this](const Touch&) {
                        diary.push_back(name);
                        return claims;
                    },
                .moved = note(name + " moved"),
                .ended = note(name + " ended"),
                .cancelled = note(name + " cancelled")};
    }

    ui::Button* addButton(Node& parent) {
        auto* button = parent.add(create<ui::Button>(), {.at = {100, 100}, .size = {200, 200}});
        button->setOnClick(note("click"));
        return button;
    }
};

TEST_F(InputTest, TouchGoesFromFixedPrioritiesDownTheDrawingOrderUntilClaimed) {
    scene->listen(listener("scene", true));
    scene->add(create<Node>(), {.z = -1})->listen(listener("behind", true));
    // Plain listeners are asked even on an invisible node; the check for hidden ancestors belongs
    // to widgets. Two listeners on one node are asked in the order in which they were added.
    Node* hidden = scene->add(create<Node>(), {.visible = false});
    hidden->listen(listener("first", false));
    hidden->listen(listener("second", false));
    Listening removed = scene->add(create<Node>())->listen(listener("removed", true));
    // Claims the touch without swallowing it, so the scene's nodes are still asked and both
    // claimants hear the end. It also removes a listener whose turn is yet to come, which must
    // then stay silent. The scene's own claim does swallow, so "behind" at z = -1 hears nothing.
    input().listenFirst(-10, {.began =
                                  [&](const Touch&) {
                                      removed.remove();
                                      return true;
                                  },
                              .ended = note("fixed ended"),
                              .swallows = false});
    tap({5, 5});
    EXPECT_EQ(read(), (Diary{"first", "second", "scene", "fixed ended", "scene ended"}));
}

TEST_F(InputTest, ANodeTellsWhetherItListensToTouchesOfItsOwn) {
    Node* node = scene->add(create<Node>());
    // Keys do not count as touches, so the answer stays false.
    node->listenToKeys({.pressed = note("key")});
    EXPECT_FALSE(node->listensToTouches());
    Listening touches = node->listen(listener("node", true));
    EXPECT_TRUE(node->listensToTouches());
    touches.setEnabled(false);
    EXPECT_FALSE(node->listensToTouches());
    // Switched on again first, so that the false below comes from the removal and not from the
    // listener still being off.
    touches.setEnabled(true);
    touches.remove();
    EXPECT_FALSE(node->listensToTouches());
    node->listenToAllTouches({.touched = [](TouchPhase, const std::vector<Touch>&) {}});
    EXPECT_TRUE(node->listensToTouches());
}

TEST_F(InputTest, EveryKeyListenerHearsEveryKey) {
    scene->listenToKeys({.released = note("scene")});
    scene->add(create<Node>())
        ->listenToKeys({.pressed = note("child pressed"), .released = note("child")});
    for (const Key key : {Key::Back, Key::Enter, Key::Other}) input().keyUp(key);
    // The scene gave no pressed function, so the child alone answers this one. In the loop above
    // the child answers before the scene and keeps no key from it.
    input().keyDown(Key::Backspace);
    EXPECT_EQ(read(),
              (Diary{"child", "scene", "child", "scene", "child", "scene", "child pressed"}));
}

TEST_F(InputTest, ANodeMayLeaveInItsOwnTouchAndAChildOutsideItsParentTakesTouches) {
    Node* small = scene->add(create<Node>(), {.size = {10, 10}});
    Node* leaving = small->add(create<Node>(), {.at = {500, 500}});
    leaving->listen({.began =
                         [this, leaving](const Touch&) {
                             // The node is out of the tree before its function returns true, so
                             // the claim brings it no "leaving ended".
                             leaving->removeFromParent();
                             return diary.push_back("leaving"), true;
                         },
                     .ended = note("leaving ended")});
    auto* button = addButton(*small);
    button->setPosition({300, 300});
    button->setOnClick([this, button] {
        diary.push_back("click");
        // The handler replaces itself while it is running. The first tap must finish the old one
        // and the second run the new one, which takes the button away in the middle of its own
        // click; the third tap then finds nothing.
        button->setOnClick([this, button] {
            diary.push_back("second click");
            scene->removeAllChildren();
        });
    });
    tap({500, 500});
    tap({300, 300});
    tap({300, 300});
    tap({300, 300});
    stage().step();
    EXPECT_EQ(read(), (Diary{"leaving", "click", "second click"}));
}

TEST_F(InputTest, AllAtOnceListenerHearsEveryFingerThatIsNotSwallowed) {
    scene->listenToAllTouches(
        {.touched = [this](TouchPhase phase, const std::vector<Touch>& touches) {
            for (const Touch& touch : touches) {
                // An entry is the phase's number and the finger's: "1 1" is finger 1 moving, "3 1"
                // the same finger cancelled.
                diary.push_back(fmt::format("{} {}", int(phase), touch.id));
            }
        }});
    Node* corner = scene->add(create<Node>(), {.z = 1});
    // Lies above the scene and chooses by place: x = 10 and 20 are refused, 500 is claimed. Finger
    // 2 is thereby swallowed for its move as well, so it appears nowhere in the diary.
    corner->listen({.began = [](const Touch& touch) { return touch.location.x > 100; }});
    input().touch(TouchPhase::Began, 0, {10, 10});
    input().touch(TouchPhase::Began, 1, {20, 20});
    input().touch(TouchPhase::Began, 2, {500, 10});
    input().touch(TouchPhase::Moved, 1, {30, 30});
    input().touch(TouchPhase::Moved, 2, {600, 10});
    input().touch(TouchPhase::Ended, 0, {10, 10});
    // Finger 0 has already ended and finger 2 is swallowed, which leaves finger 1 to be reported
    // as cancelled.
    input().cancelAllTouches();
    EXPECT_EQ(read(), (Diary{"0 0", "0 1", "1 1", "2 0", "3 1"}));
}

TEST_F(InputTest, NodeKeepsItsFingerOnlyIfPutBackInTime) {
    // The Ref keeps the node alive while it is out of the tree.
    const Ref node = scene->add(create<Node>());
    node->listen(listener("node", true));
    input().touch(TouchPhase::Began, 3, {});
    node->removeFromParent();
    // Back in the tree, under another parent, before the finger's next event: the node keeps its
    // finger and hears the move.
    scene->add(create<Node>())->add(node);
    input().touch(TouchPhase::Moved, 3, {1, 1});
    node->removeFromParent();
    // This move comes while the node is away, and that loses it the finger. Being put back
    // afterwards does not help: neither the end nor a cancel is heard.
    input().touch(TouchPhase::Moved, 3, {2, 2});
    scene->add(node);
    input().touch(TouchPhase::Ended, 3, {2, 2});
    EXPECT_EQ(read(), (Diary{"node", "node moved"}));
}

TEST_F(InputTest, FingerLiftedWhileInputIsOffIsCancelledAfterwards) {
    scene->listen(listener("scene", true));
    input().touch(TouchPhase::Began, 0, {});
    input().setEnabled(false);
    // Switching off twice needs just one switching on below; the calls are not counted.
    input().setEnabled(false);
    input().touch(TouchPhase::Ended, 0, {});
    tap({});
    stage().step();
    EXPECT_EQ(read(), Diary{"scene"});
    input().setEnabled(true);
    stage().step();
    EXPECT_EQ(read(), Diary{"scene cancelled"});
}

TEST_F(InputTest, GoingToTheBackgroundCancelsFingersAndTakesNoMore) {
    scene->listen(listener("scene", true));
    input().touch(TouchPhase::Began, 0, {});
    stage().stopFrames();
    // Finger 0 was never lifted, so the taps here use finger 1. No step() is needed for the
    // cancel: stopFrames() has already sent it.
    tap({}, 1);
    EXPECT_EQ(read(), (Diary{"scene", "scene cancelled"}));
    stage().restartFrames();
    tap({}, 1);
    EXPECT_EQ(read(), (Diary{"scene", "scene ended"}));
}

TEST_F(InputTest, DialogShieldsTheSceneFromKeysAndWorksWhileInputIsOff) {
    scene->listenToKeys({.pressed = note("key")});
    ui::showDialog("Title", "Message", {"Close"}, note("closed"));
    input().keyDown(Key::Back);
    input().setEnabled(false);
    // The dialog hangs on the stage's overlay, not on the scene: its last child is the newest
    // dialog, whose first child is the panel. The button is found by its caption.
    const Node* panel = stage().overlay().children().back()->children().front().get();
    tap(panel->child("Close")->worldBox().middle());
    input().setEnabled(true);
    input().keyDown(Key::Back);
    EXPECT_EQ(read(), (Diary{"closed", "key"}));
}

TEST_F(InputTest, ButtonThatIsHiddenUnderTheFingerDoesNotClick) {
    Node* popup = scene->add(create<Node>());
    addButton(*popup);
    input().touch(TouchPhase::Began, 0, {100, 100});
    popup->setVisible(false);
    input().touch(TouchPhase::Ended, 0, {100, 100});
    EXPECT_EQ(read(), Diary{});
}

TEST_F(InputTest, WidgetRefusesTouchesUnderAHiddenDisabledOrClippingAncestor) {
    auto* panel = scene->add(create<ui::Layout>(), {.size = {50, 50}, .opacity = 0});
    addButton(*panel);
    // read() empties the diary, so the answer is about this one tap.
    const auto clicks = [&] {
        tap({100, 100});
        return !read().empty();
    };
    // The tap at (100, 100) lies outside the 50 by 50 panel, which is itself fully transparent.
    // Neither stops the click until the panel clips. Every refusal below is undone before the
    // next, so that it has a single cause.
    EXPECT_TRUE(clicks());
    panel->setVisible(false);
    EXPECT_FALSE(clicks());
    panel->setVisible(true);
    panel->setEnabled(false);
    EXPECT_FALSE(clicks());
    panel->setEnabled(true);
    panel->setClips(true);
    EXPECT_FALSE(clicks());
}

TEST_F(InputTest, ButtonClicksOnceForItsOwnFingerLiftedOnIt) {
    ui::Button* button = addButton(*scene);
    button->setOnTouch([&](TouchPhase phase) { diary.push_back(std::to_string(int(phase))); });
    input().touch(TouchPhase::Began, 0, {100, 100});
    // A second finger on a button that is already held writes nothing, not even its start.
    tap({100, 100}, 1);
    input().touch(TouchPhase::Moved, 0, {900, 100});
    EXPECT_FALSE(button->isHighlighted());
    // Lifted off the button, the finger is told as phase 3, cancelled, and not as 2, ended. The
    // last tap gives 0, 2 and then the click.
    input().touch(TouchPhase::Ended, 0, {900, 100});
    tap({100, 100}, 1);
    EXPECT_EQ(read(), (Diary{"0", "1", "3", "0", "2", "click"}));
}

TEST_F(InputTest, DraggingAButtonInAScrollViewScrollsAndDoesNotClick) {
    auto* view = scene->add(create<ui::ScrollView>(), {.size = {400, 400}});
    view->setInnerSize({400, 450});
    addButton(view->inner());
    input().touch(TouchPhase::Began, 0, {100, 10});
    // The inner area starts at 400 - 450 = -50, with its top edge at the view's top. A drag of 100
    // up could carry it to 50, but it stops at 0, where its lower edge meets the view's.
    input().touch(TouchPhase::Moved, 0, {100, 110});
    input().touch(TouchPhase::Ended, 0, {100, 110});
    EXPECT_EQ(view->inner().position(), Vec2(0, 0));
    EXPECT_EQ(read(), Diary{});
}

// Let go between two rows, a list comes to rest on the nearer; at its end, on its last.
TEST_F(InputTest, AScrollViewWithAPitchComesToRestOnAWholeStep) {
    auto* view = scene->add(create<ui::ScrollView>(), {.size = {400, 300}});
    view->setInnerSize({400, 750});
    view->setRestPitch(100);
    addButton(view->inner());
    const auto drag = [&](float up) {
        input().touch(TouchPhase::Began, 0, {100, 10});
        input().touch(TouchPhase::Moved, 0, {100, 10 + up});
        input().touch(TouchPhase::Ended, 0, {100, 10 + up});
        play(1);
        // How far the list has scrolled from its top, where its position is 300 - 750 = -450. The
        // drags add up: 140 rests at 100, then 260 at 300, then 340 at 300 again, then 700 is held
        // at the end, 450.
        return view->inner().position().y - (300 - 750);
    };
    EXPECT_FLOAT_EQ(drag(140), 100);
    EXPECT_FLOAT_EQ(drag(160), 300);
    EXPECT_FLOAT_EQ(drag(40), 300);
    EXPECT_FLOAT_EQ(drag(400), 450) << "the list's end, short of a whole step";
    EXPECT_EQ(read(), Diary{});
}

TEST_F(InputTest, TextFieldTakesTypingOnceTappedAndMasksIt) {
    auto* field = scene->add(
        ui::TextField::create({.placeholder = "password", .maxLength = 3, .masked = true}));
    field->setOnEditingEnded(note("ended"));
    // Reads the label that is the field's first child; the cast to a reference throws if that
    // child is of another kind.
    const auto shown = [field] { return dynamic_cast<Label&>(*field->children().front()).text(); };
    input().typeText("lost");
    EXPECT_EQ(shown(), "password");
    tap({0, 0});
    EXPECT_EQ(shown(), "|password") << "what it asks for stays while the field is empty";
    // The limit of 3 counts letters, not bytes: "aéb" is taken and "7" refused, though é is two
    // bytes in UTF-8. Backspace then takes the "b".
    input().typeText("aéb7");
    input().keyDown(Key::Backspace);
    input().keyDown(Key::Enter);
    EXPECT_EQ(field->text(), "aé");
    EXPECT_EQ(shown(), "••");
    EXPECT_EQ(read(), Diary{"ended"});

    tap({0, 0});
    // The new field lies over the first, so the next tap goes to it, and the first field's editing
    // ends without Enter.
    scene->add(ui::TextField::create({.placeholder = "on top"}));
    tap({0, 0});
    EXPECT_EQ(read(), Diary{"ended"});
}

}  // namespace
