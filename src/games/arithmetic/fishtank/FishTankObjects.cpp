#include "games/arithmetic/fishtank/FishTankObjects.h"

#include <cmath>
#include <utility>

#include "base/ContentError.h"
#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/NodeFile.h"

namespace {

constexpr float kLabelSize = 180;
constexpr float kCircleTextDrop = 5;
constexpr Seconds kFadeTime = 0.3f;
constexpr Seconds kBlinkTime = 3;
constexpr int kBlinks = 3;
constexpr float kSlowest = 0.7f;
constexpr float kSpeedRange = 1.8f;
constexpr int kShortestCount = 30;
constexpr int kLongestCount = 50;
constexpr int kTurnOdds = 10;  // one chance in eleven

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
    targetLabel->setFont(kFishTankFont);
    targetLabel->setFontSize(kLabelSize);
    targetLabel->setCascadeOpacity(true);
    if ((countLabel = tankNode->child<Label>("textPhase2"))) {
        countLabel->setFont(kFishTankFont);
        countLabel->setFontSize(kLabelSize);
    } else if ((countCircle = tankNode->child("spriteCircle"))) {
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
    countCircle->setVisible(fishCount != (isTop ? startCount : 0));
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

Rect FishTankFishObject::getFishBoundingBox() const {
    const Vec2 centre = fishSprite->toWorld(fishSprite->middle());
    const Vec2 corner = fishSprite->toWorld(fishSprite->contentSize().at({1, 1}));
    const Vec2 origin = fishSprite->toWorld({0, 0});
    const Size size{std::abs(corner.x - origin.x), std::abs(corner.y - origin.y)};
    return Rect::around(centre, size);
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
    if (isMovingLeft) {
        x -= speed;
        if (x < float(tank->swimLeft)) {
            x += speed;
            isMovingLeft = false;
            setDirection();
            setForceDirectionCount();
        }
    } else {
        x += speed;
        if (x > float(tank->swimRight)) {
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
