/*
 * Builds a line-matching board and runs its setup, tutorial and hints. The level is read first,
 * and a one-second timer then starts setProblemInit, which turns the planned objects into stones,
 * dots, line nodes and pictures before it lets touches in. These steps share objects_, and the
 * stones must be placed first because dots, pictures and the tutorial take their positions from
 * them. Nodes made for a board are also listed in problemNodes_, and the tutorial's guide lines in
 * tutorialNodes_. The isListening_ flag outlives the touch listener, so leaving and re-entering
 * the scene keeps its state.
 */
#include "games/arithmetic/linematching/LineMatchingScene.h"

#include "base/ContentError.h"
#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/NineSlice.h"
#include "engine/NodeFile.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "locale/GameSoundManager.h"
#include "toolkit/GameFrame.h"
#include "toolkit/JsonFile.h"

using namespace linematching;

namespace {

constexpr char kBackground[] = "LineMatching/line-matching_image_wooden-bgpng.png";
constexpr char kStone[] = "LineMatching/line-matching_image_stone.png";
constexpr char kYellowDot[] = "LineMatching/Dot_Yellow.png";
constexpr char kRedDot[] = "LineMatching/Dot_Red.png";
constexpr char kHand[] = "LineMatching/tutorial_image_guideHand_normal.png";
constexpr const char* kPreloaded[] = {GameObject::kBoom, "LineMatching/Sounds/LineBack.m4a",
                                      "LineMatching/Sounds/LineStart.m4a"};

constexpr float kBottomRowY = 272;
// Added to the bottom row's height for the second row, whose stones therefore stand at 272 + 916 =
// 1188.
constexpr float kRowRise = 916;
constexpr float kColumnScale = 0.75f;
constexpr float kDeckWidth = 130;  // of the background picture, either side of the water
// The part of the background picture that stretches: inside the deck and the pond's round corners.
constexpr Rect kPondWater{250, 230, 3200 - 2 * 250, 1800 - 2 * 230};
// With kLowestSlot this gives the heights in a column: slots 0 to 3 stand at 243, 580, 917 and
// 1254.
constexpr float kSlotPitch = 337;
constexpr float kLowestSlot = 243;  // the lowest stones and their shadows clear of the frame
// Dot distances from the stone's centre: this one for top and bottom dots, the next for left and
// right dots.
constexpr float kRowDotReach = 270;
constexpr float kColumnDotReach = 190;
constexpr Vec2 kPictureOffset{-5, 20};
constexpr float kRowPictureScale = 0.8f;
constexpr float kColumnPictureScale = 0.6f;

constexpr Color kGuideColor{0, 0, 255, 51};
// The tutorial's guide lies on a deep blue casing a little wider than itself, as the drawn lines
// lie in their deep edges: the see-through blue alone stands at 1.4:1 on the water.
constexpr Color kGuideCasing{0, 60, 110};
constexpr float kGuideCasingWidth = 6;
constexpr float kGuideWidth = 20;
constexpr float kSecondGuideWidth = 18;
constexpr Vec2 kRowHandAnchor{0.15f, 1};
constexpr Seconds kHandStart = 1.5f;
constexpr Seconds kHandPause = 0.2f;
constexpr Seconds kHandMove = 1.0f;
constexpr Seconds kHandRest = 1.0f;
constexpr Seconds kHandBetween = 0.3f;
constexpr float kHintPulse = 1.07f;
constexpr Seconds kHintTime = 0.25f;

enum Z { kBoardZ = 0, kDotZ = 2, kLineZ = 5, kHandZ = 7 };

}  // namespace

// The result is null when the node file cannot be loaded, so callers must check it. The position
// is copied from the stone, so the node belongs under the stone's own parent.
Ref<Node> GameObject::getEffectNode() const {
    const Ref<Node> node = loadNodeFile(kWaterDrop);
    if (node) node->setPosition(stone->position());
    return node;
}

void GameObject::effectPlay(Node& node, bool withSound) {
    // Two actions run side by side: the animation itself, and a wait as long as its "ani1" range
    // that ends in removal. Without a timeline there is nothing to wait for and the node goes at
    // once, but the sound still plays.
    if (const Ref<Timeline> timeline = Timeline::load(kWaterDrop)) {
        node.run(timeline->play(0));
        node.run(sequence(wait(timeline->range("ani1").seconds()), removeSelf()));
    } else {
        node.run(removeSelf());
    }
    if (withSound) sounds().playEffectSound(kBoom);
}

void LineMatchingScene::init() {
    // The pond is as wide as the window, its wooden frame whole at every shape: only its water
    // stretches or narrows. At its own width a narrow window cut the frame off at the sides.
    const Rect window = visibleArea(*this);
    // If the picture cannot be made, background_ stays null and pondArea falls back to the
    // window's width.
    if (Ref<NineSlice> pond = NineSlice::create(kBackground, {.centre = kPondWater})) {
        pond->setContentSize({window.size.width, pond->height()});
        background_ = add(pond, {.at = window.middle()});
    }
    // Both steps are relative and cancel out, so one pulse serves stones and pictures of different
    // scales: 0.75 grows to 0.8025 and returns to 0.75.
    hintAction_ = sequence(scaleBy(kHintTime, kHintPulse), scaleBy(kHintTime, 1 / kHintPulse));
}

void LineMatchingScene::prepareNewGameWithLevel(Json::Value parameters) {
    if (!parameters.isObject()) {
        throw ContentError("LineMatching cannot play its level: the level file is missing or bad");
    }
    // Taken before the other fields, so that errors in reading them can be reported with the
    // file's name.
    levelFile_ = parameters[linematching::kLevelFileKey].asString();
    zavedorovu::readingJson(levelFile_, [&] {
        objectCount_ = parameters["ObjectCount"].asInt();
        problemCount_ = parameters["ProblemCount"].asInt();
        isTutorial_ = parameters["IsTutorial"].asBool();
    });
    // The number of lines a board needs: whole rows less one, times the row length. With rows of
    // 4, 12 objects give 4 * 3 - 4 = 8 lines, so 16 problems make 2 progress steps. A single row
    // gives 0, which the next line must catch before dividing.
    const int divisor = kRowLength * (objectCount_ / kRowLength) - kRowLength;
    progressMax_ = divisor == 0 ? 0 : problemCount_ / divisor;
    for (const char* set : {"Set_0", "Set_1"}) sets_.push_back({parameters[set]});
    progress_ = addProgressIndicator(*this);
    progress_->setMax(progressMax_);
    addBackButton(*this);
    addSkipButton(*this, [this] { onSkip(); });
    // Until this fires there are no objects and listening is off, so touches do nothing in the
    // first second.
    after(1.0f, [this] { setProblemInit(); });
}

// Cancelling the timers also drops a board setup that is still waiting from
// prepareNewGameWithLevel.
void LineMatchingScene::handleQuit() {
    stopAllActions();
    cancelAllTimers();
}

// The answer text is not looked at; any entered answer completes the game a second later.
void LineMatchingScene::handleAnswerEntered(std::string&) {
    completeGameAfter(1.0f);
}

void LineMatchingScene::onEnter() {
    // The old listener goes first, so that entering again does not leave two of them handling the
    // same touch.
    touchListener_.remove();
    touchListener_ = listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                             .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                             .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                             .cancelled = [this](const Touch& touch) { onTouchCancelled(touch); },
                             .swallows = false});
    // A new listener takes over the remembered state: off before the first board is ready, on if
    // play was under way.
    setListening(isListening_);
}

void LineMatchingScene::onExit() {
    frameCache().removeUnused();
    textureCache().removeUnused();
    sounds().unloadAllEffect();
    cancelAllTimers();
    touchListener_.remove();
}

// Keeps the flag and the listener in step; change listening through here, since onEnter restores
// it from the flag.
void LineMatchingScene::setListening(bool on) {
    isListening_ = on;
    touchListener_.setEnabled(on);
}

// The order matters: the tutorial reads dots that setProblem creates, and listening comes last so
// that no touch meets a half-built board.
void LineMatchingScene::setProblemInit() {
    setProblem();
    if (isTutorial_) setTutorial();
    for (const char* sound : kPreloaded) sounds().preloadEffect(sound);
    setListening(true);
}

void LineMatchingScene::setProblem() {
    // workIndex_ counts from zero, the indicator from one.
    progress_->setCurrent(workIndex_ + 1);
    const Json::Value& set = sets_.at(setIndex_).setData;
    const std::vector<ObjectPlan> plans = zavedorovu::readingJson(levelFile_, [&] {
        isRandomLayout_ = set["LineMatchingRandom"].asBool();
        return planBoard(set, objectCount_);
    });
    objects_.clear();
    for (int index = 0; index < int(plans.size()); ++index) {
        auto object = std::make_unique<GameObject>();
        object->index = index;
        object->imageName = plans[index].imageName;
        object->label = plans[index].label;
        object->matchKey = plans[index].matchKey;
        object->dotSides = plans[index].dotSides;
        // Checked while the objects are collected, before any stone of this board is added to the
        // scene.
        if (object->imageName.empty()) {
            throw ContentError("{}: a line-matching object has no picture", levelFile_);
        }
        objects_.push_back(std::move(object));
    }
    // Stones come first, since createDot and drawObject place their sprites relative to stone
    // positions.
    createBox();
    createDot();
    createDrawNode();
    drawObject();
}

void LineMatchingScene::createBox() {
    // Gives the stone's unscaled width before any is placed, and turns a missing picture into an
    // error here, ahead of the loop that creates the stones.
    const Ref<Sprite> probe = Sprite::create(kStone);
    if (!probe) throw ContentError("The line-matching stone {} is missing", kStone);
    const Rect pond = pondArea();
    const float w = probe->width(), width = pond.size.width;
    std::vector<int> slots{0, 1, 2, 3};
    // Swapping entries keeps slots a permutation, so no two stones of a row share a place. A swap
    // of an entry with itself is harmless.
    const auto shuffle = [&slots] {
        for (int swap = 0; swap < 2 * int(slots.size()); ++swap) {
            std::swap(slots[randomInt(0, kRowLength - 1)], slots[randomInt(0, kRowLength - 1)]);
        }
    };
    for (int n = 0; n < int(objects_.size()); ++n) {
        GameObject& object = *objects_[n];
        Sprite* stone = add(Sprite::create(kStone), {.z = kBoardZ});
        // Shuffles once at the start of a row, or of a column in the other layout; its stones then
        // take the slots in turn. Without random layout the slots stay 0, 1, 2, 3.
        if (n % kRowLength == 0 && isRandomLayout_) shuffle();
        object.slot = slots[n % kRowLength];
        if (objectCount_ == kTwoRowObjects) {
            // Leaves equal gaps between the stones and at both ends. For a pond 2000 wide and four
            // stones of 300 the gap is 800 / 5 = 160, so the centres lie 310, 770, 1230 and 1690
            // from the left edge.
            const float gap = (width - kRowLength * w) / (kRowLength + 1);
            const float y = n < kRowLength ? kBottomRowY : kBottomRowY + kRowRise;
            stone->setPosition({pond.minX() + (gap + w) * float(object.slot) + gap + w / 2, y});
        } else {
            const int column = n / kRowLength;
            stone->setScale(kColumnScale);
            // Spreads three columns from edge to edge by the unscaled width. With a pond of 2000
            // and stones of 300 the step is 550 + 300 = 850, so the centres lie at 150, 1000 and
            // 1850; the smaller scale leaves extra room around them.
            stone->setPosition({pond.minX() + ((width - 3 * w) / 2 + w) * float(column) + w / 2,
                                float(object.slot) * kSlotPitch + kLowestSlot});
        }
        object.stone = stone;
        problemNodes_.push_back(stone);
    }
}

// The window, but no wider than the water inside the pond's wooden frame, which a wide window
// shows: the outer stones would lie on the frame.
Rect LineMatchingScene::pondArea() const {
    const Rect window = visibleArea(*this);
    // A background 2000 wide leaves 2000 - 260 = 1740 of water, and the area is then centred in
    // the window. Its height remains that of the window.
    const float water = background_ ? background_->width() - 2 * kDeckWidth : window.size.width;
    const float width = std::min(window.size.width, water);
    return {window.midX() - width / 2, window.minY(), width, window.size.height};
}

void LineMatchingScene::createDot() {
    for (const auto& object : objects_) {
        const bool hasTwo = object->dotSides.size() == 2;
        for (int index = 0; index < int(object->dotSides.size()); ++index) {
            const Vec2 side = object->dotSides[index];
            // Of two dots the second is red; a lone dot is red on the left side and yellow on the
            // others.
            const bool isRed = hasTwo ? index == 1 : side == Side::Left;
            Vec2 offset;
            if (side == Side::Top) offset = {0, kRowDotReach};
            if (side == Side::Bottom) offset = {0, -kRowDotReach};
            if (side == Side::Right) offset = {kColumnDotReach, 0};
            if (side == Side::Left) offset = {-kColumnDotReach, 0};
            Sprite* dot = add(Sprite::create(isRed ? kRedDot : kYellowDot),
                              {.at = object->stone->position() + offset,
                               .z = kDotZ,
                               .name = "dot",
                               .tag = kFreeDot});
            // Dots keep the order of dotSides, so the same index finds a dot and its side. The
            // tutorial relies on this order when it takes the front or back dot.
            object->dots.push_back(dot);
            problemNodes_.push_back(dot);
        }
    }
}

void LineMatchingScene::createDrawNode() {
    liveLineNode_ = add(create<DrawNode>(), {.z = kLineZ});
    problemNodes_.push_back(liveLineNode_);
    innerLineNodes_.clear();
    outerLineNodes_.clear();
    // One outer and one inner node for each line to be drawn: with rows of 4, 8 objects get 4
    // pairs and 12 get 8. The live line under the finger has its own node.
    for (int pair = 0; pair < objectCount_ - kRowLength; ++pair) {
        outerLineNodes_.push_back(add(create<DrawNode>(), {.z = kLineZ}));
        innerLineNodes_.push_back(add(create<DrawNode>(), {.z = kLineZ}));
        problemNodes_.push_back(outerLineNodes_.back());
        problemNodes_.push_back(innerLineNodes_.back());
    }
}

void LineMatchingScene::drawObject() {
    // Kept in a member because hideHint must bring the pictures back to this same scale.
    pictureScale_ = objectCount_ == kThreeColumnObjects ? kColumnPictureScale : kRowPictureScale;
    for (const auto& object : objects_) {
        const Ref<Sprite> picture = Sprite::create(object->imageName);
        if (!picture)
            throw ContentError("A line-matching picture {} is missing", object->imageName);
        object->picture = add(picture, {.at = object->stone->position() + kPictureOffset,
                                        .scale = pictureScale_,
                                        .z = kBoardZ,
                                        .name = "picture"});
        problemNodes_.push_back(object->picture);
    }
}

void LineMatchingScene::setTutorial() {
    // Slot 3 is the top of a column and slot 0 the left end of a row. Objects are stored row by
    // row, so the search below finds the one in the first row or column; the very first object is
    // the fallback.
    tutorialSlot_ = objectCount_ == kThreeColumnObjects ? 3 : 0;
    GameObject* a = objects_.front().get();
    for (const auto& object : objects_) {
        if (object->slot == tutorialSlot_) {
            a = object.get();
            break;
        }
    }
    GameObject* b = nullptr;
    for (const auto& object : objects_) {
        if (object.get() != a && object->matchKey == a->matchKey) {
            b = object.get();
            break;
        }
    }
    // Without a partner there is no line to show, so neither guide nor hand appears.
    if (!b) return;
    const auto guide = [this](Vec2 from, Vec2 to, float width) {
        DrawNode* line = add(create<DrawNode>(), {.z = kBoardZ});
        // The casing is drawn first and the blue over it. The widths are halved for the call: a 20
        // wide guide gets 13 and then 10, which leaves a rim of 3 on either side.
        line->drawSegment(from, to, (width + kGuideCasingWidth) / 2, kGuideCasing);
        line->drawSegment(from, to, width / 2, kGuideColor);
        tutorialNodes_.push_back(line);
    };
    Vec2 p1, p2, p3, p4;
    if (objectCount_ == kTwoRowObjects) {
        p1 = b->dots.front()->position();
        p2 = a->dots.front()->position();
        guide(p1, p2, kGuideWidth);
    } else {
        p1 = a->dots.front()->position();
        p2 = b->dots.front()->position();
        for (const auto& object : objects_) {
            if (object.get() == a || object->matchKey != a->matchKey) continue;
            // In the column layout a partner with two dots starts the second line at its last dot,
            // and a partner with one dot ends it.
            if (object->dots.size() == 2) p3 = object->dots.back()->position();
            if (object->dots.size() == 1) p4 = object->dots.front()->position();
        }
        guide(p1, p2, kGuideWidth);
        guide(p3, p4, kSecondGuideWidth);
    }
    guideHand_ = add(Sprite::create(kHand), {.at = p1, .anchor = {0, 1}, .z = kHandZ});
    Action loop;
    if (objectCount_ == kTwoRowObjects) {
        guideHand_->setAnchor(kRowHandAnchor);
        // One round lasts 0.2 + 1 + 1 = 2.2 seconds. The final jump to p1 is needed because the
        // next round's move starts from wherever the hand is.
        loop = sequence(wait(kHandPause), moveTo(kHandMove, p2), wait(kHandRest), place(p1));
    } else {
        loop = sequence(wait(kHandPause), moveTo(kHandMove, p2), wait(kHandBetween), place(p3),
                        wait(kHandPause), moveTo(kHandMove, p4), wait(kHandRest), place(p1));
    }
    // The starting wait stands outside the loop, so it happens once and not in every round.
    guideHand_->run(sequence(wait(kHandStart), forever(loop)));
}

void LineMatchingScene::showHint() {
    // The hint is tied to the last touched object; with none there is no key to match. The touched
    // object pulses along with its partners.
    if (!touchedObject_) return;
    for (const auto& object : objects_) {
        if (object->matchKey != touchedObject_->matchKey) continue;
        object->stone->run(forever(hintAction_));
        object->picture->run(forever(hintAction_));
    }
}

void LineMatchingScene::hideHint() {
    const float stoneScale = objectCount_ == kThreeColumnObjects ? kColumnScale : 1;
    for (const auto& object : objects_) {
        // Actions are stopped before the scales are set, because a pulse can be cut off halfway
        // and leave a stone slightly enlarged. Objects that were not pulsing are reset too, which
        // does not change their size.
        object->stone->stopAllActions();
        object->picture->stopAllActions();
        object->stone->setScale(stoneScale);
        object->picture->setScale(pictureScale_);
    }
}
