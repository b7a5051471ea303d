/*
 * Builds the blocks of the ordering and gap-filling quizzes, each either a dotted slot that holds
 * a solution or a card that holds a value. A card is a shadow and a body with the word, sentence
 * or picture on it, and dragging is attached once that content is in place. The shadow and the
 * body's offset then show whether the card is lifted, lying loose or snapped. The block needs its
 * size before it is set up, as outlines and stretched cards are made to fit it.
 */
#include "toolkit/quiz/Blocks.h"

#include "engine/NineSlice.h"
#include "toolkit/DottedRect.h"
#include "toolkit/Fonts.h"
#include "toolkit/Labels.h"
#include "toolkit/touch/Draggable.h"

namespace quiz {
namespace {

constexpr Vec2 kLiftedBody{0, 5};
constexpr Vec2 kLiftedShadow{5, -5};

// A sentence too long for its card is made smaller.
constexpr float kWordFontSize = kSmallestTextSize;
constexpr float kWordBlockHeight = 128;
constexpr float kWordBlockWidthStep = 16;  // the period of the outline's dots

constexpr float kSentenceFontSize = kSmallestTextSize;
constexpr float kSentenceMargin = 80;
// The word card's face lies between a thin rim above and its thicker lower edge.
constexpr float kCardTopRim = 4;
constexpr float kCardLowerEdge = TextBlock::kLowerEdge;
// A line of the sentence's letters, from the tops of the tall ones to the tails of g and y, and
// how far their middle lies below the label's: the line leaves room above for marks over letters.
constexpr float kSentenceLetters = 84;
constexpr float kSentenceLettersDrop = 10;
constexpr float kLeastLetterMargin = 6;

constexpr Size kImageSize{460, 330};

}  // namespace

void Block::initAsSlot(std::string solution) {
    solutionValue_ = std::move(solution);
    outline_ = add(createOutline());
}

Ref<Node> Block::createOutline() const {
    return DottedRect::create(contentSize());
}

// Returns the body, for callers to put the content on: as its child, the content moves with it
// when the card is lifted. `setPicked` and `setSnapped` need both sprites, so this must run before
// them.
Node* Block::initAsCard(std::string value, const Ref<Sprite>& shadow, const Ref<Sprite>& body) {
    value_ = std::move(value);
    shadow_ = add(shadow, {.anchor = Anchor::BottomLeft});
    body_ = add(body, {.anchor = Anchor::BottomLeft});
    return body_;
}

Node* Block::initAsWordCard(std::string value, const Assets& assets) {
    const std::string card = assets.cardFolder + "comprehention_filltheblank_wordcard";
    return initAsCard(std::move(value),
                      NineSlice::create(card + "_shadow.png", {.size = contentSize()}),
                      NineSlice::create(card + ".png", {.size = contentSize()}));
}

void Block::makeDraggable() {
    const auto pick = [this] {
        // Noted before `onPicked` runs, so that its handler already finds the place the card was
        // taken from.
        originPosition_ = position();
        if (onPicked) onPicked();
    };
    const auto drop = [this] {
        if (onDropped) onDropped();
    };
    Draggable::attach(
        *this,
        {.onLift = [this](bool lifted) { setPicked(lifted); }, .onPick = pick, .onDrop = drop});
}

void Block::setPicked(bool picked) {
    // A snapped card shows its shadow while it is held, and loses it again when put down still
    // snapped.
    shadow_->setVisible(picked || !snapped_);
    shadow_->setPosition(picked ? kLiftedShadow : Vec2{});
    body_->setPosition(picked ? kLiftedBody : Vec2{});
}

void Block::setSnapped(bool snapped) {
    // Kept for `setPicked`, which would otherwise bring the shadow back at the next drop.
    snapped_ = snapped;
    shadow_->setVisible(!snapped);
}

void Block::setFilled(bool filled) {
    if (outline_) outline_->setVisible(!filled);
}

// Rounds up to whole dot periods: a width of 330 is 20.6 steps, so the block becomes 21 * 16 = 336
// wide.
Size WordBlock::wordBlockSize(float width) {
    return {std::ceil(width / kWordBlockWidthStep) * kWordBlockWidthStep, kWordBlockHeight};
}

void WordBlock::initWord(const Assets& assets, const std::string& word) {
    initAsWordCard(word, assets)->add(createWordLabel(word), {.at = middle()});
    makeDraggable();
}

// The letters with 6 to spare above and below take 96, and the rim 4, so this is 100 plus the
// lower edge.
float TextBlock::leastHeight() {
    return kCardTopRim + kCardLowerEdge + kSentenceLetters + 2 * kLeastLetterMargin;
}

namespace {

Ref<Label> createSentenceLabel(const std::string& text) {
    return MavoUtil::createLabel(text, kSentenceFontSize, {}, kBoldFont, kCardInk);
}

}  // namespace

// Measures with the same label that `initAsBlock` shows, so a card of this width holds its
// sentence at full size. A sentence 500 wide asks for 660.
float TextBlock::widthFor(const std::string& text) {
    return std::max(wordBlockSize.width, createSentenceLabel(text)->width() + 2 * kSentenceMargin);
}

void TextBlock::initAsBlock(const Assets& assets, const std::string& text) {
    const Ref<Label> label = createSentenceLabel(text);
    const float room = width() - 2 * kSentenceMargin;
    // Never above 1, so short sentences are not enlarged. On a card 800 wide the room is 640, and
    // a label 960 wide is scaled to 2/3. The card must be wider than its two margins.
    const float scale = room / std::max(room, label->width());
    const float faceMiddle = kCardLowerEdge + (height() - kCardLowerEdge - kCardTopRim) / 2;
    // The label is raised by the drop to bring its letters, not its box, to the middle of the
    // face. The drop shrinks with the label: 10 at full size, 5 at half.
    initAsWordCard(text, assets)
        ->add(label, {.at = {kSentenceMargin, faceMiddle + kSentenceLettersDrop * scale},
                      .anchor = Anchor::MiddleLeft,
                      .scale = scale});
    makeDraggable();
}

Ref<Node> TextBlock::createOutline() const {
    const Size within{DottedRect::evenLengthWithin(width()),
                      DottedRect::evenLengthWithin(height())};
    const Ref<DottedRect> outline = DottedRect::create(within);
    // The dotted sides can come out shorter than the block, so centring shares what is left over
    // between opposite edges.
    outline->apply({.at = middle(), .anchor = Anchor::Middle});
    return outline;
}

void ImageBlock::initAsBlock(const Assets& assets, const std::string& name) {
    Node* frame = initAsCard(name, Sprite::create(assets.orderFolder + "comprehensive_shadow.png"),
                             Sprite::create(assets.orderFolder + "comprehensive_picture.png"));
    const Ref<Sprite> picture = assets.picture(name);
    // `picture` has shown its alert by now. The empty frame stays, but cannot be dragged.
    if (!picture) return;
    frame->add(picture, {.at = frame->contentSize().at(Anchor::MiddleTop),
                         .anchor = Anchor::MiddleTop,
                         .scale = picture->contentSize().scaleToFit(kImageSize)});
    makeDraggable();
}

// `BlanksBoard` also measures its words with this label to size gaps and cards, so a change of
// font here resizes those too.
Ref<Node> createWordLabel(const std::string& word) {
    return MavoUtil::createLabel(word, kWordFontSize, {}, kBoldFont, Color::Black);
}

}  // namespace quiz
