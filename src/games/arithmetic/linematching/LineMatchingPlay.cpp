// Line matching's play: which touch starts a line, where it may end, how it is judged and
// recorded, and how a finished board gives way to the next one or to the end.
#include <cmath>

#include "base/Angles.h"
#include "base/Log.h"
#include "engine/Actions.h"
#include "engine/NodeFile.h"
#include "engine/ParticleSystem.h"
#include "games/arithmetic/linematching/LineMatchingScene.h"
#include "locale/GameSoundManager.h"
#include "toolkit/GameFrame.h"

using namespace linematching;

namespace {

constexpr char kStartSound[] = "LineMatching/Sounds/LineStart.m4a";
constexpr char kBackSound[] = "LineMatching/Sounds/LineBack.m4a";
constexpr char kRightSound[] = "UI_StarAdded.m4a";
constexpr char kStars[] = "LineMatching/star.plist";

// The inner stroke is drawn over the outer one and leaves a rim of the edge colour, 10 wide round
// the ends and 4 wide along the line.
constexpr float kEndRadius = 25;
constexpr float kLineRadius = 10;  // a line 20 wide
constexpr float kInnerEndRadius = 15;
constexpr float kInnerLineRadius = 6;
constexpr float kRowStep = 95;
constexpr float kColumnStep = 64;
constexpr Seconds kDrawStepTime = 0.03f;
constexpr float kStarSpeed = 2416.6665f;
constexpr float kBoardPulse = 1.05f;
constexpr Seconds kBoardPulseTime = 0.15f;
constexpr int kBoardPulses = 2;
// Two pulses of 0.15 s up and 0.15 s down take 0.6 s, so the stones are at rest again before the
// drops come.
constexpr Seconds kBeforeDrops = 0.75f;
constexpr Seconds kBeforeNext = 1.0f;
constexpr Seconds kPopupDelay = 1.0f;
constexpr int kDropZ = 999;
// The stars that run along a right line fly under the dots, which they came to rest over as the
// board waited again.
constexpr int kStarZ = 1;
constexpr int kDrawnLineZ = 4;
constexpr int kGrowingLineZ = 5;
constexpr int kNeighbourReach = 4;  // of indices: a line joins neighbouring rows or columns

const Color kFirstLineColor{255, 200, 36};
const Color kSecondLineColor{36, 197, 255};
// The outer stroke of a drawn line is a deep shade of its colour, so that the line stands at 3:1
// on the water, which its own light yellow or blue does not.
const Color kFirstLineEdge{90, 50, 0};
const Color kSecondLineEdge{0, 60, 110};

constexpr char kDrawTimer[] = "drawLine";
constexpr char kRemoveTimer[] = "removeLine";

// The touch area is four times the dot's size each way, as the dot itself is a small target for a
// finger.
Rect dotRect(const Sprite& dot) {
    const Size size = dot.contentSize();
    return Rect::around(dot.position(), size * 4);
}

bool isFree(const Sprite& dot) {
    return dot.tag() == LineMatchingScene::kFreeDot;
}

// Clears the node first, so each call replaces the stroke before it; a line grows or shrinks by
// being drawn anew with another end.
void drawStroke(DrawNode& node, Vec2 from, Vec2 to, float endRadius, float lineRadius,
                Color color) {
    node.clear();
    node.drawDot(from, endRadius, color);
    node.drawSegment(from, to, lineRadius, color);
    node.drawDot(to, endRadius, color);
}

}  // namespace

bool LineMatchingScene::onTouchBegan(const Touch& touch) {
    // Stays set from the claim until the line is drawn or has shrunk back, so a second finger
    // cannot start another line meanwhile.
    if (isTouchBusy_) return false;
    const Vec2 point = toLocal(touch.location);
    for (const auto& object : objects_) {
        if (object->stone->boundingBox().contains(point)) {
            // Only a provisional choice: a stone with two dots does not know its side yet, and
            // `mayStartLine` sets the dot, start point and side again once the finger shows its
            // direction.
            object->activeDot = object->dots.front();
            startedAtDot_ = false;
            claim(*object, 0, touch);
            return true;
        }
        for (int index = 0; index < int(object->dots.size()); ++index) {
            Sprite* dot = object->dots[index];
            if (!dotRect(*dot).contains(point)) continue;
            startedAtDot_ = true;
            object->activeDot = dot;
            // A dot that already has its line refuses the touch, whereas a stone accepts it and
            // leaves the test for a free dot to `mayStartLine`.
            if (!isFree(*dot)) {
                isTouchBusy_ = false;
                return false;
            }
            claim(*object, index, touch);
            return true;
        }
    }
    return false;
}

// The caller must have set `activeDot` first, as the line's start is read from it. Keeping the
// finger's id lets the later handlers ignore the other fingers.
void LineMatchingScene::claim(GameObject& object, int dotIndex, const Touch& touch) {
    startObject_ = touchedObject_ = &object;
    finger_ = touch.id;
    isTouchBusy_ = true;
    startSoundPlayed_ = false;
    lineStart_ = object.activeDot->position();
    startSide_ = object.dotSides[dotIndex];
}

// A touch that began on a stone starts its line once the finger goes past a free dot.
bool LineMatchingScene::mayStartLine(const Touch& touch) {
    GameObject& object = *startObject_;
    const Vec2 point = toLocal(touch.location);
    // A stone with one dot starts its line once the finger is beyond that dot on the side it
    // faces: above a top dot, left of a left one.
    if (object.dots.size() == 1) {
        const Sprite& dot = *object.activeDot;
        if (!isFree(dot)) return false;
        const Vec2 at = dot.position(), side = startSide_;
        return (side == Side::Top && point.y > at.y) || (side == Side::Bottom && point.y < at.y) ||
               (side == Side::Left && point.x < at.x) || (side == Side::Right && point.x > at.x);
    }
    const auto startAt = [&](int index) {
        object.activeDot = object.dots[index];
        lineStart_ = object.activeDot->position();
        startSide_ = object.dotSides[index];
        return true;
    };
    Sprite& first = *object.dots.front();
    Sprite& last = *object.dots.back();
    // With two dots the finger must be past the dot and still be moving outwards. On a middle
    // stone, going left past the first dot starts there with the left side; going right takes the
    // last dot.
    if (isFree(first) && touch.delta().x < 0 && point.x < first.position().x) return startAt(0);
    if (isFree(last) && touch.delta().x > 0 && point.x > last.position().x) {
        return startAt(int(object.dots.size()) - 1);
    }
    return false;
}

void LineMatchingScene::onTouchMoved(const Touch& touch) {
    if (finger_ != touch.id) return;
    // Once the line is being drawn the start is not tested again, so the finger may wander back
    // over its stone without losing the line.
    if (!startedAtDot_ && !isDrawing_ && !mayStartLine(touch)) return;
    isDrawing_ = true;
    if (isTutorial_) {
        isTutorial_ = false;
        if (guideHand_) guideHand_->removeFromParent();
        guideHand_ = nullptr;
        for (Node* node : tutorialNodes_) node->removeFromParent();
        tutorialNodes_.clear();
    }
    if (!startSoundPlayed_) {
        startSoundPlayed_ = true;
        sounds().playEffectSound(kStartSound);
    }
    liveLineNode_->setZOrder(kGrowingLineZ);
    drawLiveLine(lineStart_, toLocal(touch.location));
}

void LineMatchingScene::drawLiveLine(Vec2 from, Vec2 to) {
    drawStroke(*liveLineNode_, from, to, kEndRadius, kLineRadius, Color::White);
}

void LineMatchingScene::onTouchEnded(const Touch& touch) {
    if (finger_ != touch.id) return;
    finger_.reset();
    // A touch that never became a line ends here, with no sound and no entry in the log.
    if (!isDrawing_) {
        isTouchBusy_ = false;
        return;
    }
    // No touch is heard while the line is drawn or shrinks; `drawLine` and `removeLine` turn
    // listening on again when they finish.
    setListening(false);
    isDrawing_ = false;
    lineResult_ = kNoLine;
    const Vec2 point = toLocal(touch.location);
    lineEnd_ = point;
    for (const auto& object : objects_) {
        endObject_ = object.get();
        if (object->stone->boundingBox().contains(point)) {
            int facing = -1;
            for (int index = 0; index < int(object->dots.size()); ++index) {
                // On a stone the line goes to the first dot on another side than the one it
                // started from. A line from a right side thus takes a middle stone's left dot, and
                // passes over a stone that has only a right dot.
                if (object->dotSides[index] != startSide_) {
                    facing = index;
                    break;
                }
            }
            if (facing < 0) continue;
            if (isFree(*object->dots[facing])) {
                return judge(*object, *object->dots[facing], object->dotSides[facing], point);
            }
            // The facing dot is taken, so the line counts as wrong, but it is not judged or
            // logged; it shrinks back without the sound of a line that came to nothing.
            lineResult_ = kWrong;
            continue;
        }
        for (int index = 0; index < int(object->dots.size()); ++index) {
            if (dotRect(*object->dots[index]).contains(point)) {
                return judge(*object, *object->dots[index], object->dotSides[index], point);
            }
        }
    }
    // The end point is left out, so the first frame of shrinking already shows a shorter line.
    makeLinePoints(point, false);
    sounds().stopAllEffects();
    if (lineResult_ == kNoLine) sounds().playEffectSound(kBackSound);
    everyFrame([this](Seconds) { removeLine(); }, kRemoveTimer);
}

// A cancelled line shrinks back, silently and unrecorded.
void LineMatchingScene::onTouchCancelled(const Touch& touch) {
    if (finger_ != touch.id) return;
    finger_.reset();
    if (!isDrawing_) {
        isTouchBusy_ = false;
        return;
    }
    setListening(false);
    isDrawing_ = false;
    // The points are made just as for a failed line, so `removeLine` can bring this one back and
    // free the touch too.
    lineResult_ = kNoLine;
    makeLinePoints(toLocal(touch.location), false);
    everyFrame([this](Seconds) { removeLine(); }, kRemoveTimer);
}

void LineMatchingScene::judge(GameObject& end, Sprite& endDot, Vec2 endSide, Vec2 point) {
    GameObject& start = *startObject_;
    endSide_ = endSide;
    // The order of these tests matters. Equal sides come first, which covers a line let go at its
    // own dot. A middle stone's other dot fails the index test and is no line either, instead of a
    // wrong one. Objects 0 and 8 share a letter but lie 8 apart, so joining them is wrong, while 0
    // to 4 and 4 to 8 are right.
    if (endSide == startSide_) {
        lineResult_ = kNoLine;
    } else if (start.index != end.index && std::abs(start.index - end.index) <= kNeighbourReach &&
               start.matchKey == end.matchKey) {
        lineResult_ = kRight;
    } else if (&end == &start) {
        lineResult_ = kNoLine;
    } else {
        lineResult_ = kWrong;
    }
    if (lineResult_ == kRight) {
        // Both dots are marked before anything is drawn, because `isBoardFull` below and in
        // `drawLine` reads these tags.
        start.activeDot->setTag(kUsedDot);
        endDot.setTag(kUsedDot);
        end.activeDot = &endDot;
        lineEnd_ = endDot.position();
    }
    if (lineResult_ != kNoLine) {
        answerLog_.level = setIndex_;  // the board stands where the level would
        // The stone reached goes in first, then the one the line came from. A right line gives two
        // equal labels, since a group shares its label.
        answerLog_.record(workIndex_, end.label, start.label);
    }
    makeLinePoints(lineResult_ == kRight ? endDot.position() : point, lineResult_ == kRight);
    sounds().stopAllEffects();
    if (lineResult_ != kRight) {
        if (lineResult_ == kNoLine) sounds().playEffectSound(kBackSound);
        everyFrame([this](Seconds) { removeLine(); }, kRemoveTimer);
        return;
    }
    ++solvedCount_;
    sounds().playEffectSound(kRightSound);
    drawStroke(*liveLineNode_, lineStart_, lineEnd_, kEndRadius, kLineRadius, Color::White);
    innerLineNode_ = innerLineNodes_.at(lineIndex_);
    outerLineNode_ = outerLineNodes_.at(lineIndex_);
    // On a board of twelve an index below 4 means the left column, so 1 to 5 gets the first colour
    // and 5 to 9 the second. A board of eight uses the first colour throughout.
    const bool isFirstColumns = start.index < kRowLength || end.index < kRowLength;
    const bool isFirstColour = objectCount_ == kTwoRowObjects || isFirstColumns;
    lineColor_ = isFirstColour ? kFirstLineColor : kSecondLineColor;
    lineEdge_ = isFirstColour ? kFirstLineEdge : kSecondLineEdge;
    drawStep_ = 0;
    every(kDrawStepTime, [this] { drawLine(); }, kDrawTimer,
          {.repeats = int(linePoints_.size()), .delay = 0});
    const Seconds flight = playParticleEffect();
    // The last line's stars are given time to fly and fade before the board celebrates.
    if (isBoardFull()) run(sequence(wait(flight), [this] { resultTheorem(); }));
}

// Splits the way into equal parts of at least one step. A length of 300 with steps of 95 gives
// three parts and points at 0, 100 and 200, then the end if asked for. Below one step the count is
// 0, the loop does not run and nothing is divided by it. With `withEnd`, `lineEnd_` must be set
// beforehand.
void LineMatchingScene::makeLinePoints(Vec2 to, bool withEnd) {
    linePoints_.clear();
    const float step = objectCount_ == kTwoRowObjects ? kRowStep : kColumnStep;
    const int count = int(lineStart_.distance(withEnd ? lineEnd_ : to)) / int(step);
    const Vec2 target = withEnd ? lineEnd_ : to;
    for (int k = 0; k < count; ++k) {
        linePoints_.push_back(lineStart_ + (target - lineStart_) * (float(k) / float(count)));
    }
    if (withEnd) linePoints_.push_back(lineEnd_);
}

// Takes one call for each point and one more, which finds no point left and closes the line: it
// clears the white line, moves on to the next pair of nodes and frees the touch.
void LineMatchingScene::drawLine() {
    if (drawStep_ < int(linePoints_.size())) {
        const Vec2 to = linePoints_[drawStep_];
        drawStroke(*outerLineNode_, lineStart_, to, kEndRadius, kLineRadius, lineEdge_);
        drawStroke(*innerLineNode_, lineStart_, to, kInnerEndRadius, kInnerLineRadius, lineColor_);
        ++drawStep_;
        return;
    }
    cancelTimer(kDrawTimer);
    isTouchBusy_ = false;
    ++lineIndex_;
    drawStep_ = 0;
    liveLineNode_->clear();
    outerLineNode_->setZOrder(kDrawnLineZ);
    innerLineNode_->setZOrder(kDrawnLineZ);
    // A full board stays deaf, as the next one turns listening on itself.
    if (!isBoardFull()) setListening(true);
}

// Runs once a frame and drops one point each time, from the far end to the start. The dots were
// never marked, so they can be tried again at once.
void LineMatchingScene::removeLine() {
    if (!linePoints_.empty()) {
        drawLiveLine(lineStart_, linePoints_.back());
        linePoints_.pop_back();
        return;
    }
    cancelTimer(kRemoveTimer);
    isTouchBusy_ = false;
    liveLineNode_->clear();
    setListening(true);
}

void LineMatchingScene::handleResume() {
    // True only between the first stretch of a line and its release, so lines already being
    // finished or shrunk by their timers are left alone.
    if (!isDrawing_) return;
    isTouchBusy_ = false;
    isDrawing_ = false;
    removeLine();
}

// Returns how long the caller should wait: the flight and the life of the last stars, or just the
// flight if there is no effect to load.
Seconds LineMatchingScene::playParticleEffect() {
    const Vec2 last = linePoints_.empty() ? lineEnd_ : linePoints_.back();
    const Vec2 way = last - lineStart_;
    const Seconds flight = way.length() / kStarSpeed;
    ParticleSystem* stars = addIfAny(ParticleSystem::create(kStars), {.z = kStarZ});
    if (!stars) return flight;
    stars->setStartColor(Color::White);
    stars->setPosition(lineStart_);
    // With x before y the angle is measured from straight up and grows clockwise: a line to the
    // right gives 90 degrees.
    stars->setRotation(degreesFromRadians(std::atan2(way.x, way.y)));
    // On arrival the colour for new stars turns clear, while the node itself stays until the
    // board's nodes are removed.
    stars->run(sequence(moveTo(flight, last), [stars] { stars->setStartColor(Color::Clear); }));
    problemNodes_.push_back(stars);
    return flight + stars->life();
}

bool LineMatchingScene::isBoardFull() const {
    for (const auto& object : objects_) {
        for (const Sprite* dot : object->dots) {
            if (isFree(*dot)) return false;
        }
    }
    return true;
}

void LineMatchingScene::resultTheorem() {
    const Action pulse = repeat(
        sequence(scaleBy(kBoardPulseTime, kBoardPulse), scaleBy(kBoardPulseTime, 1 / kBoardPulse)),
        kBoardPulses);
    for (const auto& object : objects_) {
        object->stone->run(pulse);
        object->picture->run(pulse);
    }
    run(sequence(
        wait(kBeforeDrops), [this] { changeObjectTexture(); }, [this] { checkLevelClearDelay(); }));
}

void LineMatchingScene::changeObjectTexture() {
    logInfo("call changeObjectTexture");
    bool isFirst = true;
    for (const auto& object : objects_) {
        object->changeObjectTexture();
        const Ref<Node> drop = object->getEffectNode();
        // An object without a drop is passed over and does not use up the first turn, so just one
        // drop is played as the first.
        if (!drop) continue;
        add(drop, {.z = kDropZ});
        GameObject::effectPlay(*drop, std::exchange(isFirst, false));
    }
}

void LineMatchingScene::checkLevelClearDelay() {
    // The count runs over both boards: with 8 lines in the level, 4 ends the first board and 8 the
    // second.
    if (solvedCount_ == problemCount_ / 2 || solvedCount_ == problemCount_) {
        after(kBeforeNext, [this] { checkLevelClear(); });
    }
}

void LineMatchingScene::checkLevelClear() {
    if (solvedCount_ == problemCount_) {
        completeGameAfter(kPopupDelay);
        return;
    }
    if (solvedCount_ != problemCount_ / 2) return;
    cancelTimer(kDrawTimer);
    cancelTimer(kRemoveTimer);
    for (Node* node : problemNodes_) node->removeFromParent();
    problemNodes_.clear();
    ++workIndex_;
    ++setIndex_;
    lineIndex_ = 0;
    drawStep_ = 0;
    isTouchBusy_ = isDrawing_ = false;
    // These point into `objects_`, so they are dropped before the objects are destroyed below.
    startObject_ = endObject_ = touchedObject_ = nullptr;
    finger_.reset();
    objects_.clear();
    // Called only after the indexes have moved on and the old board's state is gone.
    setProblem();
    setListening(true);
}

// Skip ends the current board, once: its count becomes the board's end.
void LineMatchingScene::onSkip() {
    // A board completed by play has already reached its end count, so Skip cannot start its
    // celebration a second time.
    if (objects_.empty() || skippedBoard_ == setIndex_ || solvedCount_ >= boardEnd()) return;
    skippedBoard_ = setIndex_;
    setListening(false);
    cancelTimer(kDrawTimer);
    cancelTimer(kRemoveTimer);
    liveLineNode_->clear();
    isDrawing_ = false;
    finger_.reset();
    isTouchBusy_ = true;  // until the next board
    // Raising the count to the board's end lets `checkLevelClearDelay` treat a skipped board like
    // a solved one.
    solvedCount_ = boardEnd();
    resultTheorem();
}
