/*
 * Shows one sign in a slot and plays the outcome of choosing it. `init` builds the parts once and
 * files them by key, and `SetData` returns them to their starting look for a new question.
 * `Success` and `Fail` send the slot to the middle of the window only if this node is `selected`,
 * and clear that flag so the trip is made once. After a success the node fades in its result,
 * chosen or not: the value, or for the Equal kind the sign of the right answer.
 */
#include "games/shop/feedingtime/FTRelationNode.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/Actions.h"
#include "engine/Scene.h"
#include "locale/GameSoundManager.h"
#include "toolkit/Fonts.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Reach.h"
#include "toolkit/touch/Listeners.h"

namespace zavedorovu::feedingtime {
namespace {

constexpr char kCorrectSound[] = "FeedingTime/sfx/SFX_feedingTime_correct.m4a";
constexpr char kIncorrectSound[] = "FeedingTime/sfx/SFX_feedingTime_incorrect.m4a";
constexpr float kGoneScale = 1.2f;
constexpr float kTravelRate = 1.5f;
const TextStyle kValueStyle{.font = kBoldFont, .size = 440, .color = Color(255, 247, 237)};
constexpr float kValueMargin = 40;      // from the screen's edge
constexpr float kMiddleSignRoom = 200;  // the half of the middle that its result sign takes

std::string ui(const char* picture) {
    return std::string("FeedingTime/UI/") + picture;
}

void setCascading(Node& node) {
    node.setCascadeOpacity(true);
    node.setCascadeColor(true);
    for (const Ref<Node>& child : node.children()) setCascading(*child);
}

}  // namespace

// Gives null and files nothing when the picture cannot be made, so users of a part have to allow
// for its absence. Without a picture name the part is a plain node that only groups others.
Node* FTRelationNode::addPart(Nodes key, const char* name, const char* picture, Node& parent,
                              int z) {
    Ref<Node> node = picture ? Ref<Node>(Sprite::create(ui(picture))) : create<Node>();
    if (!node) return nullptr;
    // A sprite's children are placed from its corner, so a part on a sprite goes to the middle; on
    // a plain node it goes to the origin.
    const bool isOnSprite = dynamic_cast<Sprite*>(&parent) != nullptr;
    const Vec2 at = isOnSprite ? parent.middle() : Vec2();
    Node* part = parent.add(node, {.at = at, .z = z, .name = name});
    // One picture serves both inequality signs. "smaller", "smallerDisabled" and "smallerAnswer"
    // are mirrored here, so renaming such a part would turn its sign round.
    if (std::string_view(name).find("smaller") != std::string_view::npos) {
        part->setScale(-1, 1);
    }
    parts_[key] = part;
    return part;
}

// In the order of drawing: the empty slot, the slot that moves, the results, the value, and over
// everything the touch area.
void FTRelationNode::init() {
    Node* disabled = addPart(Disabled, "disabled", "whichisbigger_rsc_slot_disabled.png", *this);
    if (disabled) {
        addPart(LagerDisabled, "lagerDisabled", "whichisbigger_rsc_inequality_0_disabled.png",
                *disabled);
        addPart(SmallerDisabled, "smallerDisabled", "whichisbigger_rsc_inequality_0_disabled.png",
                *disabled);
        addPart(EqualDisabled, "equalDisabled", "whichisbigger_rsc_inequality_1_disabled.png",
                *disabled);
    }
    Node* slot = addPart(BGNode, "BGNode", nullptr, *this);
    Node* face = addPart(BG, "BG", "whichisbigger_rsc_slot_normal.png", *slot);
    const Size faceSize = face ? face->contentSize() : Size();
    if (Node* shade = addPart(NormalShadow, "normalShadow",
                              "whichisbigger_rsc_slot_normal_shade.png", *slot, -1)) {
        // Lies along the lower edge of the face, and behind it by its z of -1.
        shade->setPosition({0, -faceSize.height / 2});
    }
    addPart(MoveShadow, "moveShadow", "whichisbigger_rsc_slot_selected_shade.png", *slot, -1);
    addPart(Correct, "correct", "whichisbigger_rsc_slot_correct.png", *slot);
    addPart(Lager, "lager", "whichisbigger_rsc_inequality_0.png", *slot);
    addPart(Smaller, "smaller", "whichisbigger_rsc_inequality_0.png", *slot);
    addPart(Equal, "equal", "whichisbigger_rsc_inequality_1.png", *slot);
    addPart(SmallerAnswer, "smallerAnswer", "whichisbigger_rsc_inequality_0_answer.png", *this);
    addPart(EqualAnswer, "equalAnswer", "whichisbigger_rsc_inequality_1_answer.png", *this);
    addPart(LagerAnswer, "lagerAnswer", "whichisbigger_rsc_inequality_0_answer.png", *this);
    string_ = add(Label::create("", kValueStyle), {.anchor = Anchor::Middle, .name = "String"});

    const Ref<Node> area = create<Node>();
    // Placed by its lower left corner, so minus half the size centres it on the face. It belongs
    // to this node and not to the slot, so it stays in place while the slot travels.
    area->apply(
        {.at = {-faceSize.width / 2, -faceSize.height / 2}, .size = faceSize, .name = "touchNode"});
    listenToPresses(*area, {.takesTouches = [] { return true; },
                            .showPressed = [](bool) {},
                            .onClick =
                                [this] {
                                    // Read at the moment of the click, so `onSelect` may be set or
                                    // changed after `init`.
                                    if (onSelect) onSelect();
                                }});
    touchNode_ = add(area);
    // Comes last, to reach all the parts added above. Without it, fading the slot's plain node
    // would leave the pictures on it opaque.
    setCascading(*this);
}

Node* FTRelationNode::part(Nodes key) const {
    const auto found = parts_.find(key);
    return found == parts_.end() ? nullptr : found->second;
}

// The right-answer face stays hidden until the sign is judged right.
void FTRelationNode::SetData(Type kind, Type answer, int value) {
    kind_ = kind;
    answer_ = answer;
    value_ = value;
    string_->setVisible(false);
    for (const auto& [key, node] : parts_) {
        node->stopAllActions();
        node->apply({.opacity = kOpaque, .visible = false});
    }
    const auto showPart = [this](Nodes key) {
        if (Node* node = part(key)) node->setVisible(true);
    };
    // Indexed by `kind`, so the rows must stand in the order of the values of `Type`. The second
    // sign of a row lies on the disabled slot and comes into view when the moving slot leaves.
    static constexpr Nodes kSigns[][2] = {
        {Lager, LagerDisabled}, {Equal, EqualDisabled}, {Smaller, SmallerDisabled}};
    for (const Nodes key : kSigns[int(kind)]) showPart(key);
    showPart(Disabled);
    if (Node* disabled = part(Disabled)) disabled->setScale(1);
    showPart(BG);
    showPart(BGNode);
    // After a right answer the slot was left in the middle, enlarged and faded, so its place and
    // scale are put back.
    if (Node* slot = part(BGNode)) slot->apply({.at = {0, 0}, .scale = 1});
    showPart(NormalShadow);
}

// Takes the slot to the middle, sounds the verdict and holds it there for `kShowTime`. A right
// slot then fades out where it is; a wrong one travels back and gets its resting shadow again.
// Without a slot the call ends at once and `done` is not called.
void FTRelationNode::GoCenter(bool correct, std::function<void()> done) {
    Node* slot = part(BGNode);
    if (!slot) return;
    const Vec2 middle = Vec2(winSize().width, winSize().height) / 2;
    // The slot moves in this node's coordinates, so the node's own position is taken off. In a
    // window 2000 wide, a node at x 500 sends its slot to x 500, which is 1000 on screen. This
    // holds while the node's parent sits unscaled at the window's corner.
    const Vec2 target = middle + Vec2(0, kCentreHeight) - position();
    const auto showPart = [this](Nodes key, bool visible) {
        if (Node* node = part(key)) node->setVisible(visible);
    };
    showPart(NormalShadow, false);
    showPart(MoveShadow, true);
    const Action back = correct ? fadeOut(kFadeTime)
                                : sequence([=] { showPart(MoveShadow, true); },
                                           easeInOut(moveTo(kTravelTime, {0, 0}), kTravelRate),
                                           [=] {
                                               showPart(MoveShadow, false);
                                               showPart(NormalShadow, true);
                                           });
    slot->run(sequence(
        easeInOut(moveTo(kTravelTime, target), kTravelRate),
        [=] {
            showPart(MoveShadow, false);
            if (correct) {
                sounds().playEffectSound(kCorrectSound);
                showPart(Correct, true);
                showPart(BG, false);
            } else {
                sounds().playEffectSound(kIncorrectSound);
            }
        },
        wait(kShowTime), back,
        [done] {
            // `Success` and `Fail` both pass an empty function.
            if (done) done();
        }));
}

// The table follows the order of `Type`, as the one in `SetData` does. Gives null if the answer's
// picture could not be made.
Node* FTRelationNode::resultNode() const {
    if (kind_ != Type::Equal) return string_;
    static constexpr Nodes kResults[] = {LagerAnswer, EqualAnswer, SmallerAnswer};
    return part(kResults[int(answer_)]);
}

void FTRelationNode::Success() {
    if (selected) {
        selected = false;
        GoCenter(true, {});
    }
    run(sequence(wait(kShowTime), [this] {
        for (const Nodes key : {BGNode, Disabled}) {
            if (Node* node = part(key)) node->apply({.scale = kGoneScale, .opacity = 0});
        }
        // Sets the text and its size before the fade below makes the number visible.
        if (kind_ != Type::Equal) showValue();
        if (Node* result = resultNode()) {
            result->apply({.opacity = 0, .visible = true});
            result->run(fadeIn(kFadeTime));
        }
    }));
}

// As large as the room between the window's edge and the sign in the middle holds, which a 4:3
// screen makes narrow for four digits. The number stands low, and its line, with the room that the
// face keeps below the digits, stays clear of the margin along the window's lower side.
void FTRelationNode::showValue() {
    // Back to full size first, since the last value may have left the label smaller.
    string_->setFontSize(kValueStyle.size);
    string_->setText(std::to_string(value_));
    const Rect shown = visibleArea(*parent());
    const float fromEdge = std::min(position().x - shown.minX(), shown.maxX() - position().x);
    const float fromMiddle = std::abs(position().x - shown.midX());
    const float room = 2 * std::min(fromEdge - kValueMargin, fromMiddle - kMiddleSignRoom);
    const float heightRoom = 2 * (position().y - reachableArea(*parent()).minY());
    const Size line = measureText(string_->text(), string_->style());
    float scale = 1;
    // Where there is no room at all the scale stays as it is, which keeps the font size above
    // zero.
    if (room > 0 && line.width > room) scale = room / line.width;
    if (heightRoom > 0 && line.height > heightRoom)
        scale = std::min(scale, heightRoom / line.height);
    string_->setFontSize(kValueStyle.size * scale);
}

void FTRelationNode::Fail() {
    if (!selected) return;
    selected = false;
    GoCenter(false, {});
}

}  // namespace zavedorovu::feedingtime
