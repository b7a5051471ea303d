#include "toolkit/quiz/OrderBoard.h"

#include <algorithm>
#include <numeric>

#include "base/Random.h"
#include "core/NativeAlert.h"
#include "toolkit/DottedRect.h"
#include "toolkit/Fonts.h"
#include "toolkit/Labels.h"

namespace quiz {
namespace {

constexpr Rect kTray{186, 0, 2188, 612};

constexpr float kImageCatchRadius = 300;
// Where the pictures' middles lie, but no lower than keeps them whole above the screen's edge and
// no further out than keeps them within the tray's rim.
constexpr Rect kImageArea{380, 0, 1800, 450};
constexpr float kImageLowestMiddle = ImageBlock::wordBlockSize.height / 2 + 20;
constexpr float kTrayRim = 24;
constexpr Vec2 kImageRowCentre{1280, 1050};
constexpr float kImageSpacing = 100;
constexpr float kImageGap = 24;  // at the least, between two pictures side by side in the tray
constexpr float kSeparatorShift = -45;  // from the left edge of the slot that follows it

constexpr float kTextCatchRadius = 100;
constexpr Rect kTextArea{280, 0, 2000, 500};
// The sentences lie one above the other from just above the screen's edge, and the rim of the
// tray that a page frames, up to just under the tray's upper rim, as far apart as that room lets
// them.
constexpr float kLowestTextBottom = 76;  // where a story panel slid over it hides it whole
constexpr float kHighestTextTop = 624;
constexpr float kTextScatter = 200;  // to either side
constexpr float kTextSpacing = 20;
constexpr float kTextGapInTray = 10;  // at the least, between two sentences waiting in the tray
constexpr int kSentencesAtFullSize = 4;
// The first slot keeps a little below the instruction's band.
constexpr float kTopOffset = -530;
constexpr float kCrowdedTopOffset = -500;
constexpr float kNumberFontSize = kSmallestTextSize;
constexpr float kNumberShift = -80;
constexpr float kArrowShift = -90;

// A sentence's card or slot. More than four share the room of four in lower cards, and four are
// as low as lets them lie apart in the tray, where they lay on each other's lower edge. Each is
// as high as its dotted outline is without growing: grown to whole dots, an outline reached up to
// the slot above.
Size textBlockSize(float scale, int count) {
    const Size full = TextBlock::wordBlockSize;
    const float apart = (kHighestTextTop - kLowestTextBottom) / float(count) - kTextGapInTray;
    const float height =
        count > kSentencesAtFullSize ? full.height * scale : std::min(full.height, apart);
    return {full.width, DottedRect::evenLengthWithin(height)};
}

}  // namespace

OrderBoard::OrderBoard(Assets assets, std::vector<std::string> items, bool isTextType)
    : SlotBoard(std::move(assets)), items_(std::move(items)) {
    rule_ = {.catchRadius = isTextType ? kTextCatchRadius : kImageCatchRadius, .tray = kTray};
    if (items_.empty()) {
        NativeAlert::show("Error", "There are no items", "OK");
    } else if (isTextType) {
        drawTextBlocks();
    } else {
        drawImageBlocks();
    }
}

void OrderBoard::drawImageBlocks() {
    createImageSlots();
    const std::vector<float> middles = spreadImageBlocks();
    for (int index = 0; index < count(); ++index) createImageBlock(items_[index], middles[index]);
}

// The pictures lie side by side across the scatter area, in random order and with random room
// between them, a little apart at the least, so that none hides or touches another, as long as
// the area is wide enough for all.
std::vector<float> OrderBoard::spreadImageBlocks() const {
    const float width = ImageBlock::wordBlockSize.width;
    const float from = std::max(kImageArea.minX() - width / 2, kTray.minX() + kTrayRim);
    const float to = std::min(kImageArea.maxX() + width / 2, kTray.maxX() - kTrayRim);
    const float room = to - from - (width + kImageGap) * float(count()) + kImageGap;
    std::vector<float> shares(count() + 1);
    for (float& share : shares) share = randomFloat(0, 1);
    const float total = std::accumulate(shares.begin(), shares.end(), 0.0f);

    std::vector<float> middles;
    float left = from;
    for (int index = 0; index < count(); ++index) {
        left += room * shares[index] / total;
        middles.push_back(left + width / 2);
        left += width + kImageGap;
    }
    return shuffled(middles);
}

// More sentences than four share the room of four: their cards and slots are lower, their words
// as large.
void OrderBoard::drawTextBlocks() {
    const bool isCrowded = count() > kSentencesAtFullSize;
    const float scale = isCrowded ? float(kSentencesAtFullSize) / count() : 1;
    createTextSlots(isCrowded ? kCrowdedTopOffset : kTopOffset, scale);
    for (int index = 0; index < count(); ++index) createTextBlock(index, items_[index], scale);
}

void OrderBoard::createImageSlots() {
    constexpr Size kBlock = ImageBlock::wordBlockSize;
    constexpr float kStep = kBlock.width + kImageSpacing;
    Node* row = add(create<Node>(), {.at = kImageRowCentre,
                                     .anchor = Anchor::Middle,
                                     .size = {kStep * count(), kBlock.height}});
    for (int index = 0; index < count(); ++index) {
        Block* slot =
            row->add(create<ImageBlock>(), {.at = kBlock.middle() + Vec2{kStep * index, 0}});
        slot->initAsSlot(items_[index]);
        slots_.push_back(slot);
        if (index == 0) continue;
        row->add(Sprite::create(assets_.orderFolder + "fenlow_comprehention_quiz.png"),
                 {.at = {kStep * index + kSeparatorShift, kBlock.height / 2}});
    }
}

void OrderBoard::createTextSlots(float topOffset, float scale) {
    const Size block = textBlockSize(scale, count());
    const float step = block.height + kTextSpacing * scale;
    Node* column = add(create<Node>(), {.at = {width() / 2, height() + topOffset},
                                        .anchor = Anchor::MiddleTop,
                                        .size = {block.width, step * float(count())}});
    for (int index = 0; index < count(); ++index) {
        Block* slot =
            column->add(create<TextBlock>(),
                        {.at = {block.width / 2, column->height() - step * index}, .size = block});
        slot->initAsSlot(items_[index]);
        slots_.push_back(slot);
        slot->add(MavoUtil::createLabel(std::to_string(index + 1), kNumberFontSize, {}, kBoldFont,
                                        kCardInk),
                  {.at = {kNumberShift, block.height / 2}, .anchor = Anchor::MiddleLeft});
        if (index + 1 == count()) continue;
        slot->add(Sprite::create(assets_.orderFolder + "comprehensive_arrow_down.png"),
                  {.at = {kArrowShift, 0}, .anchor = Anchor::MiddleLeft, .scale = scale});
    }
}

void OrderBoard::createImageBlock(const std::string& name, float middle) {
    const Ref<ImageBlock> card = create<ImageBlock>();
    card->initAsBlock(assets_, name);
    addCard(card, {.at = {middle, randomFloat(kImageLowestMiddle, kImageArea.maxY())}});
}

void OrderBoard::createTextBlock(int index, const std::string& text, float scale) {
    const Ref<TextBlock> card = create<TextBlock>();
    card->setContentSize(textBlockSize(scale, count()));
    card->initAsBlock(assets_, text);
    const float lowest = kLowestTextBottom + card->height() / 2;
    const float highest = kHighestTextTop - card->height() / 2;
    const float pitch = count() > 1 ? (highest - lowest) / float(count() - 1) : 0;
    const Vec2 place{kTextArea.midX() + randomFloat(-kTextScatter, kTextScatter),
                     lowest + pitch * float(index)};
    addCard(card, {.at = place});
}

}  // namespace quiz
