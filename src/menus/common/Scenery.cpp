/*
 * Builds a backdrop whose own coordinates stay 2560 wide, whatever the window. The sky goes in
 * before the ground, and each cloud is a child of the sky that moves in an endless loop from then
 * on, with no further call. Areas added later share the scenery's scale.
 */
#include "menus/common/Scenery.h"

#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

constexpr Size kSkySize{2560, 3600};
constexpr Vec2 kMountainFoot{2560, 730};
constexpr float kCloudMargin = 500;  // beyond either edge of the window

struct Cloud {
    const char* picture;
    int lowest;
    int highest;
    Seconds fastest;
    Seconds slowest;
};

constexpr Cloud kClouds[] = {
    {"MainScene/cloud_day_1.png", 1350, 1450, 40, 50},
    {"MainScene/cloud_day_2.png", 1450, 1550, 35, 40},
    {"MainScene/cloud_day_3.png", 1650, 1750, 25, 35},
};

// Speed and height are drawn once, so a cloud repeats the same lap. It starts at the window's
// right edge and drifts away from there; each later lap begins at -500. With a window 2560 wide a
// lap is 3560 long and ends at 3060.
void addCloud(Node& sky, const Cloud& cloud) {
    const float width = winSize().width;
    const int y = randomInt(cloud.lowest, cloud.highest);
    const Action crossing =
        moveBy(randomFloat(cloud.fastest, cloud.slowest), {width + 2 * kCloudMargin, 0});
    sky.add(Sprite::create(cloud.picture), {.at = {width, y}})
        ->run(forever(sequence(crossing, place({-kCloudMargin, y}))));
}

}  // namespace

void Scenery::init() {
    // The scale never falls below 1: a window 3200 wide gives 1.25, while one 2000 wide keeps 1
    // and cuts 280 off either side.
    apply({.at = winSize().at(Anchor::MiddleBottom),
           .anchor = Anchor::MiddleBottom,
           .size = kSize,
           .scale = std::max(1.0f, winSize().width / kSize.width)});
    addSky();
    addGround();
}

Node* Scenery::addArea(Size size) {
    return add(
        create<Node>(),
        {.at = kSize.at(Anchor::MiddleBottom), .anchor = Anchor::MiddleBottom, .size = size});
}

void Scenery::addSky() {
    sky_ = add(create<Node>(), {.size = kSkySize});
    Sprite* air = sky_->add(Sprite::create("MainScene/main_bg_sky.png"));
    air->apply({.anchor = Anchor::BottomLeft, .scale = air->contentSize().scaleToCover(kSkySize)});
    for (const Cloud& cloud : kClouds) addCloud(*sky_, cloud);
}

void Scenery::addGround() {
    ground_ = add(create<Node>(), {.size = kSize});
    ground_->add(Sprite::create("MainScene/right_mountain.png"),
                 {.at = kMountainFoot, .anchor = Anchor::BottomRight, .z = kBehindGrass});
    ground_->add(Sprite::create("MainScene/day_grass_ground.png"), {.anchor = Anchor::BottomLeft});
}
