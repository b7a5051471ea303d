/*
 * Moves a room's bird onto the screen, swaps egg for creature while it is faded out, and hands it
 * back to the room. Two sequences run side by side: the bird's own carries the flight, the crack
 * and the return, while the screen's waits a fixed time and then reports the end. The glow lies in
 * the coop and the sparkles hang on the bird, so each moves with its parent. Weak references guard
 * what a rebuilt coop may take away meanwhile.
 */
#include "menus/course/Hatching.h"

#include "base/Random.h"
#include "core/UserManager.h"
#include "engine/Actions.h"
#include "toolkit/Motions.h"
#include "toolkit/Sounds.h"

namespace {

constexpr auto kGlowSound = "Common/Sounds/Effect/SFX_TitleFall.m4a";
constexpr auto kCrackSound = "Common/Sounds/Effect/SFX_Hatch.m4a";
constexpr auto kFanfare = "Common/Sounds/Effect/SFX_Fanfare3.m4a";
constexpr auto kTwinkleSound = "Common/Sounds/Effect/SFX_Twinkle.m4a";

// Counted apart from the bird's steps, which add up to 1 + 2 + 1 + 1 + 0.5 + 1 + 1 = 7.5 seconds.
// Keep it above that sum, or `onFinished` comes before `onReturned`.
constexpr Seconds kHatchTime = 9;
constexpr Seconds kFlightTime = 1;
constexpr float kFlightRate = 3;
constexpr Seconds kCrackTime = 2;
constexpr Seconds kEggFadeTime = 1;
constexpr Seconds kSuspense = 1;
constexpr Seconds kAppearTime = 0.5f;
constexpr Seconds kAdmireTime = 1;
constexpr Vec2 kBelowMiddle{0, -350};
constexpr Vec2 kStepOutOfEgg{0, 100};

constexpr int kGlowZ = 2000;
// Counted from the crack, one second into the hatching: the glow is full from second 3 to second
// 5, which covers the egg's fading and the swap at second 4, and is gone at second 6.
constexpr Seconds kGlowDelay = 1;
constexpr Seconds kGlowScaleTime = 1;
constexpr Seconds kGlowShineTime = 2;

// Where each sparkle may appear, as shares of the creature's box.
constexpr Rect kSparkleAreas[] = {{0, 0.6, 1, 0.4}, {0, 0, 0.3, 0.3}, {0.7, 0, 0.3, 0.3}};
constexpr float kHaloLargest = 1.1f;
constexpr float kHaloSmallest = 0.9f;
constexpr Seconds kHaloPulseTime = 0.69f;

Action flyTo(Vec2 position, float scale) {
    return together(easeIn(moveTo(kFlightTime, position), kFlightRate),
                    easeIn(scaleTo(kFlightTime, scale), kFlightRate));
}

// The turning rays behind the egg, which take themselves away.
class Glow : public Node {
public:
    void init(Size size) {
        apply({.anchor = Anchor::Middle, .size = size, .scale = 0, .visible = false});
        clockwise_ = add(Sprite::create("CoopScene/effect_egg_glow_2.png"), {.at = middle()});
        counterwise_ = add(Sprite::create("CoopScene/effect_egg_glow_3.png"), {.at = middle()});
        add(Sprite::create("CoopScene/effect_egg_glow_1.png"), {.at = middle()});
    }

    void shine() {
        setVisible(true);
        clockwise_->run(turningRays(Spin::Clockwise));
        counterwise_->run(turningRays(Spin::CounterClockwise));
        run(sequence(wait(kGlowDelay), playing(kGlowSound), scaleTo(kGlowScaleTime, 1),
                     wait(kGlowShineTime), scaleTo(kGlowScaleTime, 0), removeSelf()));
    }

private:
    Node* clockwise_ = nullptr;
    Node* counterwise_ = nullptr;
};

// What marks a creature as newly hatched.
class Sparkles : public Node {
public:
    void init() {
        apply({.visible = false, .name = Bird::kSparkleName});
        for (Node*& star : stars_) {
            star = add(Sprite::create("CoopScene/main_effect_sparkle_3.png"), {.scale = 0});
        }
        halo_ = add(Sprite::create("CoopScene/new_creature_effect.png"), {.scale = kHaloLargest});
    }

    void spreadOver(Size size) {
        apply({.size = size, .visible = true});
        for (size_t index = 0; const Rect& area : kSparkleAreas) {
            stars_[index++]->setPosition(size.at(randomPointIn(area)));
        }
        halo_->setPosition(middle());
    }

    void twinkle() {
        for (Node* star : stars_) star->run(twinkling());
        halo_->run(forever(sequence(scaleTo(kHaloPulseTime, kHaloSmallest),
                                    scaleTo(kHaloPulseTime, kHaloLargest))));
    }

private:
    // One star for each area, so that `spreadOver` can walk both arrays with one index.
    Node* stars_[std::size(kSparkleAreas)] = {};
    Node* halo_ = nullptr;
};

// It stays where it was on the screen, and as large.
void liftOnto(Node& screen, Node& node) {
    // The scales of the node and all its ancestors multiply: 0.5 in a coop at 0.8 gives 0.4. Both
    // values must be worked out before the node changes its parent.
    float scale = 1;
    for (const Node* each = &node; each; each = each->parent()) scale *= each->scale();
    const Vec2 position = screen.toLocal(node.parent()->toWorld(node.position()));
    screen.add(&node, {.at = position, .scale = scale});
}

}  // namespace

void hatch(Room& room, Node& coop, Node& screen, const Hatching& hatching) {
    Bird* bird = &room.creature();
    // Read before the lift, which replaces it with a position on the screen; `settle` needs the
    // one in the room.
    const Vec2 nest = bird->position();
    liftOnto(screen, *bird);
    room.removeShadow();
    const Weak<Glow> glow = coop.add(create<Glow>(coop.contentSize()),
                                     {.at = coop.toLocal(screen.middle()), .z = kGlowZ});
    Sparkles* sparkles = bird->add(create<Sparkles>());

    // The lambdas run long after this call has returned, so they hold copies of `hatching` and not
    // the caller's reference. Without `cracks` the glow and the waiting time stay the same.
    const auto crackOpen = [=] {
        bird->loadAnimation();
        if (hatching.cracks) {
            bird->runCrackAnimation();
            bird->run(playing(kCrackSound));
        }
        if (glow) glow->shine();
    };
    // Runs while the bird is fully faded. The status and progress are set first, so that the
    // sparkles spread over the creature's box and not the egg's.
    const auto comeOut = [=] {
        bird->apply({.at = bird->position() + kStepOutOfEgg, .scale = hatching.creatureScale});
        bird->setStatus(Bird::BirdStatus::Creature);
        bird->setBirdProgress(currentUser().ratioDayCleared(bird->levelID));
        sparkles->spreadOver(bird->contentSize());
        sparkles->twinkle();
    };
    // The developer's panel may have built the coop anew in the meantime.
    const auto settle = [=, home = Weak(&room)] {
        // With the room gone the bird is just taken off the screen, and `onReturned` is still
        // called.
        bird->removeFromParent();
        if (home) {
            home->add(bird, {.at = nest});
            home->addShadow(/*egg=*/false);
            sparkles->twinkle();
        }
        if (hatching.onReturned) hatching.onReturned();
    };
    // The arguments are evaluated now, before the bird moves, so the second `flyTo` leads back to
    // the place on the screen from which it was lifted.
    bird->run(sequence(flyTo(screen.middle() + kBelowMiddle, hatching.eggScale), crackOpen,
                       wait(kCrackTime), fadeOut(kEggFadeTime), comeOut, wait(kSuspense),
                       playing(kFanfare), fadeIn(kAppearTime), wait(kAdmireTime),
                       flyTo(bird->position(), Room::kCreatureScale), playing(kTwinkleSound),
                       settle));

    screen.run(sequence(wait(kHatchTime), [creature = Weak(bird), hatching] {
        if (creature) creature->setStatus(Bird::BirdStatus::Creature);
        if (hatching.onFinished) hatching.onFinished();
    }));
}
