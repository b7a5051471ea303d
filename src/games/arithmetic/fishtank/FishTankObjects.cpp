#include "games/arithmetic/fishtank/FishTankObjects.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/ContentError.h"
#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/NodeFile.h"
#include "toolkit/touch/Draggable.h"

namespace {

constexpr float kLabelSize = 180;
constexpr float kCircleTextDrop = 5;
constexpr float kBesideCircle = 24;  // between a tank's number and the circle of its count
constexpr Seconds kFadeTime = 0.3f;
constexpr Seconds kBlinkTime = 3;
constexpr int kBlinks = 3;
constexpr float kSlowest = 0.7f;
constexpr float kSpeedRange = 1.8f;
constexpr int kShortestCount = 30;
constexpr int kLongestCount = 50;
constexpr int kTurnOdds = 10;              // one chance in eleven
constexpr float kFishRoom = 1.1f;          // a lane or a column is this many fish high or wide
constexpr Vec2 kRestJitter{0.15f, 0.05f};  // of a fish's size, so that they stand in no grid
constexpr int kSurfaceDepth = 10;          // below the top of the swimming area, where a drop lands
constexpr Size kFishTouch{120, 120};       // a finger's width wherever the window draws it smallest

// The top-left and bottom-right corners of the area where fish swim, and of the larger one where
// they may be dropped.
constexpr std::pair<const char*, const char*> kAreas[] = {{"nodeBoundaryLT", "nodeBoundaryRB"},
                                                          {"nodeEnterLT", "nodeEnterRB"}};

Vec2 at(const Node& tank, const char* corner) {
    const Node* node = tank.child(corner);
    if (!node) throw ContentError("A fish tank lacks its corner \"{}\"", corner);
    return node->position();
}

// A fish could never be dropped into a tank whose areas have no room.
void requireRoom(const Node& tank, const std::string& nodeFile) {
    for (const auto& [topLeft, bottomRight] : kAreas) {
        if (!tank.child(topLeft) || !tank.child(bottomRight)) {
            throw ContentError("The fish tank {} lacks a corner of its areas", nodeFile);
        }
        const Vec2 lt = at(tank, topLeft), rb = at(tank, bottomRight);
        if (!(lt.x < rb.x && rb.y < lt.y)) {
            throw ContentError("The fish tank {} has no room from \"{}\" to \"{}\"", nodeFile,
                               topLeft, bottomRight);
        }
    }
}

}  // namespace

FishTankTankObject::FishTankTankObject(const std::string& nodeFile) {
    tankNode = loadNodeFile(nodeFile);
    if (!tankNode) throw ContentError("The fish tank {} cannot be shown", nodeFile);
    targetLabel = tankNode->child<Label>("text");
    if (!targetLabel) throw ContentError("The fish tank {} lacks its \"text\"", nodeFile);
    requireRoom(*tankNode, nodeFile);
    if (Node* picture = tankNode->child("sprite")) picture->setName(kTankName);
    targetLabel->setFont(kFishTankFont);
    targetLabel->setFontSize(kLabelSize);
    targetLabel->setCascadeOpacity(true);
    if ((countLabel = tankNode->child<Label>("textPhase2"))) {
        countLabel->setFont(kFishTankFont);
        countLabel->setFontSize(kLabelSize);
    } else if ((countCircle = tankNode->child("spriteCircle"))) {
        targetBesideCircleX_ = targetLabel->position().x;
        countLabel = countCircle->child<Label>("text");
        if (countLabel) {
            countLabel->setY(countLabel->position().y - kCircleTextDrop);
            countLabel->setFont(kFishTankFont);
        }
    }
}

void FishTankTankObject::setBoundary() {
    const Vec2 p = tankNode->position();
    const Vec2 lt = at(*tankNode, "nodeBoundaryLT"), rb = at(*tankNode, "nodeBoundaryRB");
    swimLeft = int(p.x + lt.x);
    swimRight = swimLeft + int(rb.x - lt.x);
    swimBottom = int(p.y + rb.y);
    swimTop = swimBottom + int(lt.y - rb.y);
    const Vec2 elt = at(*tankNode, "nodeEnterLT"), erb = at(*tankNode, "nodeEnterRB");
    dropLeft = int(p.x + elt.x);
    dropTop = int(p.y + elt.y);
    dropRight = int(p.x + erb.x);
    dropBottom = int(p.y + erb.y);
}

void FishTankTankObject::initData() {
    fishCount = 0;
    isTargetReached = false;
}

void FishTankTankObject::setFishCount(int delta) {
    fishCount += delta;
    if (!isTop) {
        if (fishCount == targetCount) {
            targetLabel->run(fadeOut(kFadeTime));
            isTargetReached = true;
        } else {
            stopZeroAnimation();
            targetLabel->run(fadeIn(kFadeTime));
            isTargetReached = false;
        }
    }
    if (!countCircle || !countLabel) return;
    countLabel->setText(std::to_string(fishCount));
    showCircle(fishCount != (isTop ? startCount : 0));
}

void FishTankTankObject::showCircle(bool isShown) {
    if (!countCircle) return;
    countCircle->setVisible(isShown);
    const Sprite* picture = sprite();
    if (!isShown && picture) return targetLabel->setX(picture->position().x);
    // A number of two digits stands further out, so that it never runs into the circle.
    const float clear = countCircle->boundingBox().minX() - kBesideCircle -
                        targetLabel->boundingBox().size.width / 2;
    targetLabel->setX(std::min(targetBesideCircleX_, clear));
}

void FishTankTankObject::drawZeroAnimation() {
    targetLabel->setOpacity(kOpaque);
    targetLabel->setVisible(true);
    targetLabel->run(sequence(blink(kBlinkTime, kBlinks), hide()), kZeroBlinkTag);
}

void FishTankTankObject::stopZeroAnimation() {
    targetLabel->stopActions(kZeroBlinkTag);
    targetLabel->setVisible(true);
}

const std::string FishTankFishObject::strFishFileNames[kKinds] = {
    "FishTank/fishgame_fish_1.png", "FishTank/fishgame_fish_2.png", "FishTank/fishgame_fish_3.png",
    "FishTank/fishgame_fish_4.png", "FishTank/fishgame_fish_5.png"};

FishTankFishObject::FishTankFishObject() {
    setChangeMovingSpeedCount();
    setMovingSpeed();
    setForceDirectionCount();
}

void FishTankFishObject::setDirection() {
    fishSprite->setScale(isMovingLeft ? 1 : -1, 1);
}

void FishTankFishObject::setLifted(bool lifted) {
    const float scale = lifted ? kLiftedScale : 1;
    fishSprite->setScale(isMovingLeft ? scale : -scale, scale);
    fishSprite->setZOrder(lifted ? 1 : 0);
    isSwimming = !lifted;
}

Rect FishTankFishObject::getFishBoundingBox() const {
    const Vec2 centre = fishSprite->toWorld(fishSprite->middle());
    const Vec2 corner = fishSprite->toWorld(fishSprite->contentSize().at({1, 1}));
    const Vec2 origin = fishSprite->toWorld({0, 0});
    const Size size{std::abs(corner.x - origin.x), std::abs(corner.y - origin.y)};
    return Rect::around(centre, size);
}

Rect FishTankFishObject::touchArea() const {
    const Node& parent = *fishSprite->parent();
    const Rect box = getFishBoundingBox();
    const Vec2 low = parent.toLocal(box.origin), high = parent.toLocal(box.at({1, 1}));
    return touchAreaAround(Rect{low, {}}.united(Rect{high, {}}), kFishTouch);
}

void FishTankFishObject::setMovingSpeed() {
    speed = kSlowest + kSpeedRange * randomFloat(0, 1);
}

void FishTankFishObject::setChangeMovingSpeedCount() {
    speedCountdown = randomInt(kShortestCount, kLongestCount);
}

void FishTankFishObject::setForceDirectionCount() {
    turnCountdown = randomInt(kShortestCount, kLongestCount);
}

void FishTankFishObject::swim() {
    --speedCountdown;
    --turnCountdown;
    float x = fishSprite->position().x;
    const Span sides = reach.value_or(Span{float(tank->swimLeft), float(tank->swimRight)});
    if (isMovingLeft) {
        x -= speed;
        if (x < sides.from) {
            x += speed;
            isMovingLeft = false;
            setDirection();
            setForceDirectionCount();
        }
    } else {
        x += speed;
        if (x > sides.to) {
            x -= speed;
            isMovingLeft = true;
            setDirection();
            setForceDirectionCount();
        }
    }
    fishSprite->setX(x);
    if (turnCountdown <= 0) {
        setForceDirectionCount();
        if (randomInt(0, kTurnOdds) == 0) {
            isMovingLeft = !isMovingLeft;
            setDirection();
        }
    }
    if (speedCountdown <= 0) {
        setChangeMovingSpeedCount();
        setMovingSpeed();
    }
}

void FishTankFishObject::burstBubblesAtSurface(const char* bubbles) const {
    const Node* blown = fishSprite ? fishSprite->child(bubbles) : nullptr;
    if (!blown || !tank || !fishSprite->parent()) return;
    const float surface = float(tank->swimTop) + fishSprite->height() / 2;
    for (const Ref<Node>& bubble : blown->children()) {
        const Vec2 at = fishSprite->parent()->toLocal(blown->toWorld(bubble->position()));
        bubble->setVisible(at.y <= surface);
    }
}

namespace {

// `count` points from `from` to `to`, evenly apart; one lies between them.
std::vector<float> evenly(float from, float to, int count) {
    if (count <= 1) return {(from + to) / 2};
    std::vector<float> steps;
    for (int step = 0; step < count; ++step) {
        steps.push_back(from + (to - from) * float(step) / float(count - 1));
    }
    return steps;
}

// From `from` to `to` in as many even steps as leave `room` between neighbours.
std::vector<float> evenly(float from, float to, float room) {
    return evenly(from, to, std::max(1, 1 + int(std::abs(to - from) / room)));
}

// A little off `cell`, so that fish stand in no grid; `share` of the jitter in each direction.
Vec2 jittered(Vec2 cell, const FishTankTankObject& tank, Size fish, Vec2 share) {
    const Vec2 jitter{fish.width * share.x * randomFloat(-kRestJitter.x, kRestJitter.x),
                      fish.height * share.y * randomFloat(-kRestJitter.y, kRestJitter.y)};
    return {std::clamp(cell.x + jitter.x, float(tank.swimLeft), float(tank.swimRight)),
            std::clamp(cell.y + jitter.y, float(tank.swimBottom), float(tank.swimTop))};
}

// The middles of the lanes, from the surface down, and of the columns, from left to right. Lanes
// are one fish high; for more fish than that leaves room for, closer, one a fish, so that fish
// that swim past each other still both show.
std::vector<float> lanes(const FishTankTankObject& tank, Size fish, int count) {
    const float top = float(tank.swimTop - kSurfaceDepth), bottom = float(tank.swimBottom);
    std::vector<float> wide = evenly(top, bottom, fish.height * kFishRoom);
    if (count <= int(wide.size())) return wide;
    return evenly(top, bottom, count);
}

std::vector<float> columns(const FishTankTankObject& tank, Size fish) {
    return evenly(float(tank.swimLeft), float(tank.swimRight), fish.width * kFishRoom);
}

}  // namespace

std::vector<FishPlace> placesInRows(int count, const FishTankTankObject& tank, Size fish) {
    // Lanes a fish and a little more apart, so that fish of two lanes never touch.
    const int laneCount = int(lanes(tank, fish, 1).size());
    if (count <= laneCount || columns(tank, fish).size() < 3) return {};
    const int parts = (count + laneCount - 1) / laneCount;
    // Each part of the water is as wide as the space of its fish's middles and one fish, and
    // parts are a tenth of a fish apart.
    const float left = float(tank.swimLeft), right = float(tank.swimRight);
    const float gap = fish.width * (kFishRoom - 1);
    const float partWidth = (right - left + fish.width - float(parts - 1) * gap) / float(parts);
    if (partWidth < fish.width) return {};
    std::vector<Span> reaches;
    for (int part = 0; part < parts; ++part) {
        const float from = left - fish.width / 2 + float(part) * (partWidth + gap);
        reaches.push_back({from + fish.width / 2, from + partWidth - fish.width / 2});
    }
    const int rowCount = (count + parts - 1) / parts;
    const std::vector<float> rows =
        evenly(float(tank.swimTop - kSurfaceDepth), float(tank.swimBottom), rowCount);
    std::vector<FishPlace> places;
    for (int index = 0; index < count; ++index) {
        const Span reach = reaches[std::size_t(index % parts)];
        const int row = index / parts;
        // Neighbours start apart in their parts.
        const float share = row % 2 == 0 ? 0.25f : 0.75f;
        places.push_back(
            {{reach.from + (reach.to - reach.from) * share, rows[std::size_t(row)]}, reach});
    }
    return places;
}

std::vector<FishPlace> spreadFish(int count, const FishTankTankObject& tank, Size fish) {
    const std::vector<float> ys = lanes(tank, fish, count);
    const std::vector<float> xs = columns(tank, fish);
    const auto placed = [](const std::vector<Vec2>& points) {
        std::vector<FishPlace> places;
        for (const Vec2 point : points) places.push_back({point, std::nullopt});
        return places;
    };
    std::vector<FishPlace> inRows = placesInRows(count, tank, fish);
    if (!inRows.empty()) {
        for (FishPlace& place : inRows) place.at = jittered(place.at, tank, fish, {1, 0});
        return shuffled(inRows);
    }
    std::vector<Vec2> cells;
    if (count <= int(ys.size()) && count > 1) {
        // A lane a fish, spread over the water: two fish in one lane would swim into each other.
        // Neighbours start in different columns.
        const int step = int(xs.size()) > 2 ? 2 : 1;
        const int spare = int(ys.size()) - 1;
        for (int fish = 0; fish < count; ++fish) {
            const int lane = (fish * spare + (count - 1) / 2) / (count - 1);
            cells.push_back({xs[std::size_t(fish * step) % xs.size()], ys[std::size_t(lane)]});
        }
        std::vector<Vec2> points;
        for (const Vec2 cell : cells) points.push_back(jittered(cell, tank, fish, {1, 0}));
        return placed(shuffled(points));
    }
    for (const float y : ys) {
        for (const float x : xs) cells.push_back({x, y});
    }
    std::vector<Vec2> points;
    while (int(points.size()) < count) {
        for (const Vec2 cell : shuffled(cells)) {
            if (int(points.size()) == count) break;
            points.push_back(jittered(cell, tank, fish, {1, 1}));
        }
    }
    return placed(points);
}

float freeLane(const FishTankTankObject& tank, const std::vector<Vec2>& others, Size fish,
               float near) {
    float best = 0;
    int fewest = -1;
    const std::vector<float> all = lanes(tank, fish, int(others.size()) + 1);
    const float half = all.size() > 1 ? std::abs(all[0] - all[1]) / 2 : fish.height;
    for (const float lane : all) {
        const int crowd = int(std::count_if(others.begin(), others.end(), [&](Vec2 other) {
            return std::abs(other.y - lane) < half;
        }));
        if (fewest < 0 || crowd < fewest ||
            (crowd == fewest && std::abs(lane - near) < std::abs(best - near))) {
            best = lane;
            fewest = crowd;
        }
    }
    return best;
}
