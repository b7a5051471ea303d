/*
 * Shows the two kinds of piece the problem is made of: the animal with its balloon in the middle,
 * and a heap of fruit or a row of digits at each side. SetData hands a node its part of the
 * problem; a cell draws it at once, while the centre node waits for StartGame to bring its animal
 * in. After a right answer the centre node plays the eating, and the layer then calls EatIt,
 * EatAll or FallDown on the cells. The delays here are tuned to the layer's own waits, so a change
 * to one shifts the picture against the other.
 */
#include "games/shop/feedingtime/Pieces.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/Scene.h"
#include "locale/GameSoundManager.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Reach.h"

namespace zavedorovu::feedingtime {
namespace {

constexpr char kBalloon[] = "FeedingTime/whichisbigger_rsc_balloon.png";
constexpr char kNumbers[] = "FeedingTime/Objects/obj_number.png";
constexpr char kDust[] = "FeedingTime/whichisbigger_rsc_fx_dust.png";
constexpr char kSpeedLine[] = "FeedingTime/whichisbigger_rsc_fx_speed.png";
constexpr char kComeUpSound[] = "FeedingTime/sfx/SFX_feedingTime_comeup.m4a";
constexpr char kEatSound[] = "FeedingTime/sfx/feedingtime_ani.m4a";
constexpr char kEatAllSound[] = "FeedingTime/sfx/feedingtime_ani_equal.m4a";

constexpr Seconds kBalloonFadeTime = 0.3f;
constexpr Seconds kEatDelay = 0.7f;
constexpr float kBalloonGoneScale = 1.2f;
constexpr Seconds kWrongDelay = 0.3f;

constexpr int kFruitKinds = 10;
constexpr Seconds kFruitsAppearTime = 0.7f;
constexpr Seconds kFruitFadeTime = 0.3f;
constexpr Size kGlyphSize{196, 288};
constexpr int kFirstDigitCell = 6;
constexpr float kNumbersHeight = 50;
constexpr float kNarrowScreen = 1.34f;  // width by height

constexpr Seconds kBiteDelay = 0.3f;
constexpr Seconds kSwallowTime = 0.2f;
constexpr float kFallDepth = 720;
constexpr Seconds kFallTime = 0.3f;
constexpr float kNumbersMargin = 40;  // from the screen's edge
constexpr Seconds kFallFadeTime = 0.2f;
constexpr float kMouthHeight = 245;  // above the middle of the screen
constexpr Seconds kFlyGap = 0.05f;
constexpr Seconds kFlyTime = 0.4f;
constexpr Seconds kPuffTime = 0.3f;
constexpr int kSpeedLines = 8;
constexpr Seconds kSpeedLineGap = 0.05f;
constexpr Seconds kSpeedLineTime = 0.5f;
constexpr float kSpeedLineReach = 240;

void play(const char* path) {
    sounds().playEffectSound(path);
}

// "FeedingTime/Croc/Croc.skeleton" gives "Croc", the part between the last slash and the last dot.
// With no dot, npos as the length takes the rest.
std::string armatureNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.rfind('.');
    return path.substr(start, dot == std::string::npos || dot < start ? dot : dot - start);
}

Vec2 screenMiddle() {
    return Vec2(winSize().width, winSize().height) / 2;
}

// The index is the number of fruits, so the first layout is empty. Places run from the bottom row
// upwards, and showFruits relies on that order for what lies in front.
std::vector<std::vector<Vec2>> makeLayouts() {
    const std::vector<Vec2> seven = {{-186, 0},   {-62, 0}, {62, 0},   {186, 0},
                                     {-124, 120}, {0, 120}, {124, 120}};
    std::vector<std::vector<Vec2>> layouts = {
        {},
        {{0, 0}},
        {{-62, 0}, {62, 0}},
        {{-62, 0}, {62, 0}, {0, 120}},
        {{-124, 0}, {0, 0}, {124, 0}, {-62, 120}},
        {{-124, 0}, {0, 0}, {124, 0}, {-62, 120}, {62, 120}},
        {{-124, 0}, {0, 0}, {124, 0}, {-62, 120}, {62, 120}, {0, 240}},
        seven,
    };
    // Each larger heap is the one before it with a fruit on top: 8 and 9 add the third row, and 10
    // crowns it. That makes layouts for 0 to 10, so kMostFruits can't grow without more places
    // here.
    for (const Vec2 next : {Vec2(-62, 240), Vec2(62, 240), Vec2(0, 360)}) {
        layouts.push_back(layouts.back());
        layouts.back().push_back(next);
    }
    return layouts;
}

}  // namespace

void FTCenterNode::init() {
    // Starts invisible; StartGame fades it in.
    addIfAny(Sprite::create(kBalloon), {.at = kBalloonPlace, .opacity = 0, .name = "balloon"});
}

void FTCenterNode::SetData(Relation answer, const std::string& armatureFile) {
    answer_ = answer;
    currentArmatureFile_ = armatureFile;
}

// Each file is registered once, and let go with the node.
Ref<Armature> FTCenterNode::LoadArmature(const std::string& path) {
    if (!loadedArmatureFiles_.contains(path)) {
        loadedArmatureFiles_.emplace(path, SkeletonRegistration(path));
    }
    return Armature::create(armatureNameOf(path));
}

Armature* FTCenterNode::armature() const {
    return child<Armature>("armature");
}

void FTCenterNode::StartGame() {
    if (Node* balloon = child<Node>("balloon")) {
        // Success leaves the balloon enlarged and invisible, so both are undone for the next
        // problem.
        balloon->setScale(1);
        balloon->run(fadeIn(kBalloonFadeTime));
    }
    // Without a change of animal the one on show stays and goes on idling.
    if (!armatureChanged_) return;
    armatureChanged_ = false;
    if (currentArmatureFile_.empty()) return;
    const Ref<Armature> animal = LoadArmature(currentArmatureFile_);
    if (!animal) return;
    // "in", "wrong" and the eating movements fall back to "idle" when they end. "idle" itself
    // starts nothing, and "out" takes the animal off the screen.
    animal->onMovementComplete([](Armature& armature, const std::string& movement) {
        if (movement == "out") {
            armature.removeFromParent();
        } else if (movement != "idle") {
            armature.play("idle");
        }
    });
    animal->play("in");
    // The one that goes out keeps its name until it is gone.
    if (Armature* leaving = armature()) leaving->setName("leaving");
    // Added after the renaming, so that armature() finds the newcomer even while the old animal is
    // still on its way out.
    add(animal, {.at = kAnimalPlace, .name = "armature"});
}

void FTCenterNode::NextGame() {
    // nextArmatureFile has to be set before this call. Equal names mean the animal stays, so it
    // neither leaves nor comes in again.
    if (currentArmatureFile_ == nextArmatureFile) return;
    if (Armature* animal = armature()) animal->play("out");
    armatureChanged_ = true;
}

void FTCenterNode::Success() {
    Node* balloon = child<Node>("balloon");
    if (!balloon) return;
    // Indexed by Relation: Larger is 0 and plays "left", because the larger heap then lies on the
    // left.
    static constexpr const char* kEating[] = {"left", "equal", "right"};
    // The animal starts at 0.7 seconds. The layer calls EatIt at 1.3, which clears the heap 0.5
    // later, at 1.8, so the movement has 1.1 seconds to reach it. The balloon vanishes in no time
    // as the eating begins.
    balloon->run(sequence(
        wait(kEatDelay),
        [this] {
            if (Armature* animal = armature()) animal->play(kEating[int(answer_)]);
            play(kComeUpSound);
        },
        together(scaleTo(0, kBalloonGoneScale), fadeOut(0))));
}

void FTCenterNode::Fail() {
    // The animal is looked up when the wait is over, not when it starts.
    run(sequence(wait(kWrongDelay), [this] {
        if (Armature* animal = armature()) animal->play("wrong");
    }));
}

const std::vector<Vec2>& FTCellNode::layoutFor(int count) {
    // Built at the first call and kept, so the references handed out stay valid. A count outside 0
    // to 10 gets the empty layout, and nothing is drawn.
    static const std::vector<std::vector<Vec2>> layouts = makeLayouts();
    static const std::vector<Vec2> none;
    return count >= 0 && count < int(layouts.size()) ? layouts[count] : none;
}

std::optional<Rect> FTCellNode::glyphRect(char character) {
    // The order is that of the cells in the picture: '-' is cell 3 and starts at 588. Digits begin
    // at cell 6, so '7' is cell 13 and starts at 2548. Another character gets no rectangle and is
    // left out of the row.
    static const std::string symbols = "*+/-";
    int cell = -1;
    if (const std::size_t found = symbols.find(character); found != std::string::npos) {
        cell = int(found);
    } else if (character >= '0' && character <= '9') {
        cell = kFirstDigitCell + (character - '0');
    }
    if (cell < 0) return std::nullopt;
    return Rect{kGlyphSize.width * float(cell), 0, kGlyphSize.width, kGlyphSize.height};
}

void FTCellNode::init() {
    // Holds the fruits or digits, so that they can be cleared together while the cell itself
    // stays.
    appleNode_ = add(create<Node>(), {.name = "AppleNode"});
}

void FTCellNode::SetData(Side side, const FeedingTimeCellData& data) {
    side_ = side;
    data_ = data;
    if (!appleNode_) return;
    // Clears what the last problem left behind, including pieces that fell or flew off and are
    // merely faded out.
    appleNode_->removeAllChildren();
    if (data.isFruit()) {
        showFruits(data.count1);
    } else {
        showNumbers();
    }
}

// Every other fruit of a larger heap turns another way, so that the heap looks heaped. A wide heap
// at the window's side, as a 4:3 window shows it, moves in as far as keeps it clear of the margin
// along that side.
void FTCellNode::showFruits(int count) {
    // Picked once for the whole heap, so a side never mixes its fruits.
    const int kind = randomInt(0, kFruitKinds - 1);
    const std::vector<Vec2>& places = layoutFor(count);
    std::vector<std::pair<Ref<Sprite>, Vec2>> fruits;
    std::optional<Rect> heap;
    for (int i = 0; i < int(places.size()); ++i) {
        // In a heap of 5 the fruits at 1 and 3 take the other pose; one or two fruits both take
        // the first.
        const int pose = count > 2 && i % 2 == 1 ? 1 : 0;
        const Ref<Sprite> fruit =
            Sprite::create(fmt::format("FeedingTime/Objects/fruit_{}_{}.png", kind, pose));
        if (!fruit) continue;
        const Rect box = Rect::around(places[i], fruit->contentSize());
        heap = heap ? heap->united(box) : box;
        fruits.emplace_back(fruit, places[i]);
    }
    // Needs the box of the whole heap, which is why the fruits are gathered first and added in a
    // second pass. One shift for all of them keeps the heap's shape.
    const Vec2 inward = heap ? moveIntoView(*heap, reachableArea(*this), {}) : Vec2();
    for (int i = 0; i < int(fruits.size()); ++i) {
        const auto& [fruit, place] = fruits[std::size_t(i)];
        // Lower fruits come first and get the higher z, so they lie in front of those above. The
        // starts are spread over 0.7 seconds whatever the count: with 5 fruits they are 0.14
        // apart, and the last is fully there at 0.86.
        appleNode_
            ->add(fruit, {.at = place + inward, .opacity = 0, .z = count - i, .name = "fruit"})
            ->run(sequence(wait(i * kFruitsAppearTime / count), fadeIn(kFruitFadeTime)));
    }
}

// The digits of the first number, then the operator and the second number if there is one.
void FTCellNode::showNumbers() {
    // A 4:3 screen has 1.333 and counts as narrow.
    const float aspect = winSize().width / winSize().height;
    const bool isNarrow = aspect < kNarrowScreen;
    // Only a sign of reckoning joins a second number: the side is worth what it shows.
    const bool hasOperator = data_.hasOperator();
    float scale = isNarrow ? 0.55f : 0.65f;
    // A single number of up to three digits is drawn large; a sum or a longer number keeps the
    // smaller scale.
    if (!hasOperator && data_.count1 <= 999) scale = isNarrow ? 0.95f : 1.0f;

    std::string characters = std::to_string(data_.count1);
    if (hasOperator) characters += data_.operatorText + std::to_string(data_.count2);
    std::vector<Ref<Sprite>> sprites;
    float unscaled = 0;
    for (const char character : characters) {
        const auto rect = glyphRect(character);
        const Ref<Sprite> glyph = rect ? Sprite::create(kNumbers, *rect) : nullptr;
        if (!glyph) continue;
        sprites.push_back(glyph);
        unscaled += glyph->width();
    }
    // The row keeps within the window, which a 4:3 screen makes narrow for three large digits.
    const Rect shown = visibleArea(*parent());
    // The row is centred on the cell, so the nearer edge sets the room for both halves. With that
    // edge 300 away the room is 2 * (300 - 40) = 520; three digits, 588 wide unscaled, then shrink
    // to about 0.88.
    const float room =
        2 * (std::min(position().x - shown.minX(), shown.maxX() - position().x) - kNumbersMargin);
    if (unscaled * scale > room && room > 0) scale = room / unscaled;
    std::vector<std::pair<Ref<Sprite>, float>> glyphs;
    float x = 0;
    for (const Ref<Sprite>& glyph : sprites) {
        glyph->setScale(scale);
        glyphs.emplace_back(glyph, x);
        x += glyph->width() * scale;
    }
    if (glyphs.empty()) return;
    // The distance between the centres of the first and last glyph, which holds because the glyphs
    // are equally wide. For "123" at scale 1 that is 588 - 196 = 392, and the digits stand at
    // -196, 0 and 196.
    const float width = x - glyphs.front().first->width() * scale;
    const Vec2 origin = layoutFor(1).front();
    for (int i = 0; i < int(glyphs.size()); ++i) {
        const auto& [glyph, left] = glyphs[i];
        appleNode_->add(glyph, {.at = origin + Vec2(left - width / 2, kNumbersHeight),
                                .z = int(glyphs.size()) - i});
    }
}

void FTCellNode::EatIt() {
    if (!appleNode_) return;
    // The pieces vanish 0.2 seconds after the sound starts. appleNode_ stays, ready for the next
    // SetData.
    appleNode_->run(sequence(
        wait(kBiteDelay), [] { play(kEatSound); }, wait(kSwallowTime),
        [this] { appleNode_->removeAllChildren(); }));
}

void FTCellNode::FallDown() {
    if (!appleNode_) return;
    for (const Ref<Node>& object : appleNode_->children()) {
        // Gone from sight behind the crate, before it would slide on behind the signs' band.
        object->run(moveBy(kFallTime, {0, -kFallDepth}));
        // Runs alongside the fall and ends 0.1 seconds before it. The pieces stay as invisible
        // children until SetData clears them.
        object->run(fadeOut(kFallFadeTime));
    }
}

// Everything flies into the mouth, the nearest first, and speed lines rush after it.
void FTCellNode::EatAll() {
    play(kEatAllSound);
    if (!appleNode_) return;
    // The mouth as seen from this cell: the left one, at (-927, 220) from the middle, gets (927,
    // 25), and the right one (-927, 25).
    const Vec2 target = screenMiddle() + Vec2(0, kMouthHeight) - position();
    std::vector<Node*> objects;
    for (const Ref<Node>& object : appleNode_->children()) objects.push_back(object.get());
    // Sorts a list of pointers and leaves the children in their own order. The nearest starts
    // first and the others follow 0.05 seconds apart, so the last of 7 leaves at 0.3 and arrives
    // at 0.7.
    std::ranges::sort(objects, {},
                      [&](const Node* object) { return object->position().distance(target); });
    for (int k = 0; k < int(objects.size()); ++k) {
        Node* object = objects[k];
        object->run(sequence(
            wait(kFlyGap * k),
            [this, object] {
                // The puff marks the place a piece leaves. It belongs to the cell, not to
                // appleNode_, and removes itself.
                if (Sprite* puff = addIfAny(Sprite::create(kDust), {.at = object->position()})) {
                    puff->run(sequence(together(scaleTo(kPuffTime, 1.2f), fadeOut(kPuffTime)),
                                       removeSelf()));
                }
            },
            together(easeInOut(moveTo(kFlyTime, target), 2), rotateBy(kFlyTime, 540),
                     scaleTo(kFlyTime, 0.5f), fadeOut(kFlyTime))));
    }
    // Eight lines start within 0.35 seconds, while the pieces are on their way.
    run(repeat(sequence([this, target] { addSpeedLine(target); }, wait(kSpeedLineGap)),
               kSpeedLines));
}

void FTCellNode::addSpeedLine(Vec2 target) {
    Node* screen = parent();
    const Ref<Sprite> line = Sprite::create(kSpeedLine);
    if (!screen || !line) return;
    // A random point within 240 of a spot above or below the cell, level with the mouth. Drawing
    // the reach evenly sets more lines near that spot than at the rim.
    const float angle = randomFloat(0, 2 * std::numbers::pi_v<float>);
    const float reach = randomFloat(0, kSpeedLineReach);
    const Vec2 offset{reach * std::cos(angle), reach * std::sin(angle)};
    // The angle from the start to the mouth, with its sign turned for the node's rotation. A line
    // starting 100 above the mouth's level, with the mouth 927 to the right, gets about 6.2
    // degrees and so slants down towards it.
    const float degrees =
        -std::atan2(-offset.y, target.x - offset.x) * 180 / std::numbers::pi_v<float>;
    const Vec2 start = position() + Vec2(offset.x, target.y + offset.y);
    // The line is a child of the cell's parent, so start and end both have the cell's position
    // added.
    screen->add(line, {.at = start, .rotation = degrees})
        ->run(sequence(together(easeInOut(moveTo(kSpeedLineTime, position() + target), 2),
                                fadeOut(kSpeedLineTime)),
                       removeSelf()));
}

}  // namespace zavedorovu::feedingtime
