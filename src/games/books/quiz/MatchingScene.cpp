#include "games/books/quiz/MatchingScene.h"

#include "locale/GameSoundManager.h"
#include "toolkit/HostPhrase.h"

namespace ComprehensionTest::Matching {
namespace {

constexpr HostPhrase kTitle{.en = "Draw a line to match.",
                            .hi = "जोड़ने के लिए लाइन खीचें।",
                            .ur = "لکیر کھینچ کر جوڑی ملائیں",
                            .bn = "ম্যাচ করার জন্যে লাইন আঁকুন",
                            .sw = "Chora mstari baina ya jozi."};

constexpr char kLineStartSound[] = "ComprehensionTest/Matching/Sounds/LineStart.m4a";
constexpr char kMatchSound[] = "ComprehensionTest/Matching/Sounds/Boom.m4a";
constexpr char kLineBackSound[] = "ComprehensionTest/Matching/Sounds/LineBack.m4a";

// Three rows of pictures keep as clear of the title's strip as of the paper's foot, which ends 40
// above the screen's edge, 68 each: at 650 they stood 50 below the strip and 86 above the foot.
constexpr Vec2 kColumnsCentre{1280, 632};
constexpr float kColumnDistance = 450;  // from the centre to the items' inner edges
constexpr float kRowSpacing = 50;
constexpr float kFirstRowDepth = 100;  // of its middle, below the top of the column
constexpr std::size_t kLongTextBytes = 7;
constexpr float kLongTextShift = 90;  // towards the centre
// Where a text's lines end at the most, from the game's sides: the narrowest window, at 4:3, shows
// the game from 80 to 2480, and 40 within that is 16 pixels.
constexpr float kTextReach = 120;

constexpr float kLineWidth = 9;
// A deep gold, which stands at 3.8:1 on the paper: the light yellow (242, 190, 10) stood at 1.7:1,
// and the line, 4 pixels wide at 1024 x 768, is too thin to carry a darker rim of its own.
constexpr Color kLineColor{184, 115, 0};
constexpr char kLineName[] = "matchLine";

void playAlone(const char* effect) {
    sounds().stopAllEffects();
    sounds().playEffectSound(effect);
}

}  // namespace

void MatchingScene::onEnter() {
    gameNode_ = addGameNode();
    ProblemData data = ProblemData::parse(problem());
    ComprehensionScene::drawQuestionTitle(kTitle.text(), *gameNode_);

    // Of columns that differ in length, what has no partner is left out.
    const std::size_t pairs = std::min(data.leftItems.size(), data.rightItems.size());
    data.leftItems.resize(pairs);
    data.rightItems.resize(pairs);
    addColumn(Side::Left, data.leftType, data.leftItems);
    addColumn(Side::Right, data.rightType, data.rightItems);

    dragLine_ = add(create<DrawNode>(kLineWidth), {.name = kLineName});
    listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
            .moved = [this](const Touch& touch) { onTouchMoved(touch); },
            .ended = [this](const Touch& touch) { onTouchEnded(touch); },
            .cancelled = [this](const Touch&) { endDrag(); },
            .oneFinger = true});
}

void MatchingScene::addColumn(Side side, ColumnType type, const ProblemData::Items& items) {
    constexpr float kRowStep = ImageObject::kSize.height + kRowSpacing;
    const bool isLeft = side == Side::Left;
    const float columnHeight = kRowStep * items.size() - kRowSpacing;
    float y = columnHeight / 2 - kFirstRowDepth;
    for (const Item& item : items) {
        const bool isLongText = type == ColumnType::Text && item.text.size() >= kLongTextBytes;
        const float distance = kColumnDistance - (isLongText ? kLongTextShift : 0);
        const float textWidth = kColumnsCentre.x - distance - kTextReach;
        const Ref<ColumnObject> object = createObject(side, type, item.text, textWidth);
        object->key = std::to_string(item.id);
        object->drawDot(isLeft ? DotDirection::Right : DotDirection::Left);
        objects_.push_back(
            gameNode_->add(object, {.at = kColumnsCentre + Vec2{isLeft ? -distance : distance, y},
                                    .anchor = isLeft ? Anchor::MiddleRight : Anchor::MiddleLeft}));
        y -= kRowStep;
    }
}

Ref<ColumnObject> MatchingScene::createObject(Side side, ColumnType type, const std::string& text,
                                              float textWidth) const {
    if (type == ColumnType::Image) {
        const Ref<ImageObject> picture = create<ImageObject>();
        picture->side = side;
        picture->setImage(assets_, text);
        return picture;
    }
    const Ref<TextObject> words = create<TextObject>();
    words->side = side;
    words->setText(text, textWidth);
    return words;
}

bool MatchingScene::onTouchBegan(const Touch& touch) {
    ColumnObject* object = objectAt(touch.location);
    if (!object || object->matched) return false;
    start_ = object;
    return true;
}

void MatchingScene::onTouchMoved(const Touch& touch) {
    if (!std::exchange(hasPlayedLineSound_, true)) playAlone(kLineStartSound);
    dragLine_->clear();
    drawLine(*dragLine_, touch.location);
}

void MatchingScene::onTouchEnded(const Touch& touch) {
    ColumnObject* end = objectAt(touch.location);
    const bool isPartner = end && end != start_ && end->key == start_->key;
    writePlayLog(start_->key, isPartner ? start_->key : "None");
    if (isPartner) return matched(*end);
    if (end == start_) return canceled();
    endDrag();
}

void MatchingScene::matched(ColumnObject& partner) {
    playAlone(kMatchSound);
    drawLine(*add(create<DrawNode>(kLineWidth), {.name = kLineName}), partner.getDotPosition());
    start_->matched = true;
    partner.matched = true;
    endDrag();
    if (isSolved()) onSolve();
}

void MatchingScene::canceled() {
    playAlone(kLineBackSound);
    endDrag();
}

void MatchingScene::endDrag() {
    start_ = nullptr;
    hasPlayedLineSound_ = false;
    dragLine_->clear();
}

bool MatchingScene::isSolved() const {
    return std::ranges::all_of(objects_, &ColumnObject::matched);
}

ColumnObject* MatchingScene::objectAt(Vec2 worldPoint) const {
    for (ColumnObject* object : objects_) {
        if (object->isTouchedIn(worldPoint)) return object;
    }
    return nullptr;
}

void MatchingScene::drawLine(DrawNode& node, Vec2 endPoint) const {
    const Vec2 from = toLocal(start_->getDotPosition());
    const Vec2 to = toLocal(endPoint);
    node.drawLine(from, to, kLineColor);
    drawGreyDot(node, from);
    drawGreyDot(node, to);
}

}  // namespace ComprehensionTest::Matching
