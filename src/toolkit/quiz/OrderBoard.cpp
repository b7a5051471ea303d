#include "toolkit/quiz/OrderBoard.h"

#include <algorithm>
#include <numeric>

#include "base/Random.h"
#include "core/NativeAlert.h"
#include "toolkit/DottedRect.h"
#include "toolkit/Fonts.h"
#include "toolkit/Labels.h"

namespace quiz {

// Where the sentences lie: the column of slots and the cards waiting in the tray.
struct SentenceRows {
    Size card;  // before `scale`
    float firstSlotMiddle = 0;
    float slotStep = 0;  // in the column, before `scale`
    float lowestCardMiddle = 0;
    float cardPitch = 0;          // between a waiting card and the next above it
    float arrowScale = 1;         // of the arrows between the slots, in the column
    float scale = 1;              // of the column of slots and of the cards
    bool reachesTheEdge = false;  // the cards wait down to just above the screen's edge
};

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
constexpr float kTextScatter = 200;  // to either side
constexpr float kNumberFontSize = kSmallestTextSize;
constexpr float kNumberShift = -80;
constexpr float kArrowShift = -90;

// Up to four sentences lie one above the other from just above the screen's edge, and the rim of
// the tray that a page frames, up to just under the tray's upper rim, as far apart as that room
// lets them, in cards as low as lets them lie apart. Their slots hang from a little below the
// instruction's band.
constexpr int kSentencesAtFullSize = 4;
constexpr float kLowestTextBottom = 76;  // where a story panel slid over it hides it whole
constexpr float kHighestTextTop = 624;
constexpr float kTextGapInTray = 10;  // at the least, between two sentences waiting in the tray
constexpr float kFirstSlotMiddle = 1270;
constexpr float kTextSpacing = 20;

SentenceRows spreadRows(int count) {
    const Size full = TextBlock::wordBlockSize;
    const float apart = (kHighestTextTop - kLowestTextBottom) / float(count) - kTextGapInTray;
    // In whole dots, so that the slots' outlines fill them.
    const float height = DottedRect::evenLengthWithin(std::min(full.height, apart));
    const float pitch =
        count > 1 ? (kHighestTextTop - kLowestTextBottom - height) / float(count - 1) : 0;
    return {.card = {full.width, height},
            .firstSlotMiddle = kFirstSlotMiddle,
            .slotStep = height + kTextSpacing,
            .lowestCardMiddle = kLowestTextBottom + height / 2,
            .cardPitch = pitch};
}

// More share the room below the band with their slots: the slots hang from just under it, and the
// cards wait in the tray's hollow, from a little above its lower rim up to just under its upper
// one, each card over no more than the lower edge of the one above it.
constexpr float kCrowdedSlotsTop = 1385;
constexpr float kCrowdedSlotGap = 8;
constexpr float kCrowdedLowestBottom = 56;
constexpr float kCrowdedPileBelowSlots = 12;
// Where that would make the cards smaller than this share of their size, they wait from just above
// the screen's edge instead, and the tray runs below it.
constexpr float kLeastCrowdedScale = 0.9f;
constexpr float kLowestBottomAtTheEdge = 8;

// As high as `height` in the board, no lower than a card that shows its letters whole, and smaller
// than that card where that is too high. Made smaller, a card is as wide in the board as at its
// size, so that its sentence, which takes that width less the margins, is no smaller than it must.
SentenceRows crowdedRowsOf(int count, float height, float lowestBottom) {
    const float scale = std::min(1.0f, height / TextBlock::leastHeight());
    const Size card = Size{TextBlock::wordBlockSize.width, height} / scale;
    const float slotStep = card.height + kCrowdedSlotGap;
    const float slotsBottom =
        kCrowdedSlotsTop - scale * (slotStep * float(count) - kCrowdedSlotGap);
    const float pileTop = std::min(kHighestTextTop, slotsBottom - kCrowdedPileBelowSlots);
    return {.card = card,
            .firstSlotMiddle = kCrowdedSlotsTop - height / 2,
            .slotStep = slotStep,
            .lowestCardMiddle = lowestBottom + height / 2,
            .cardPitch = (pileTop - lowestBottom - height) / float(count - 1),
            .arrowScale = card.height / TextBlock::wordBlockSize.height,
            .scale = scale,
            .reachesTheEdge = lowestBottom < kCrowdedLowestBottom};
}

// The cards and slots are as high as lets each waiting card cover no more than the lower edge of
// the one above it, which keeps as much room below that one's letters as its face keeps above
// them. Lower than a card that shows its letters whole, they are that card made smaller, as
// little as lets them fit: six to 0.96 in the tray's hollow, and seven, the most that a problem
// holds, to 0.9 from the screen's edge. Their words stay above the counting game's smallest
// label there, which the least size of the games' text exceeds by more.
SentenceRows crowdedRows(int count) {
    const auto fitting = [count](float lowestBottom) {
        float height = TextBlock::wordBlockSize.height;
        SentenceRows rows = crowdedRowsOf(count, height, lowestBottom);
        while (height > 1 && height - rows.cardPitch > TextBlock::kLowerEdge * rows.scale) {
            rows = crowdedRowsOf(count, --height, lowestBottom);
        }
        return rows;
    };
    const SentenceRows inTheTray = fitting(kCrowdedLowestBottom);
    return inTheTray.scale >= kLeastCrowdedScale ? inTheTray : fitting(kLowestBottomAtTheEdge);
}

SentenceRows sentenceRows(int count) {
    return count > kSentencesAtFullSize ? crowdedRows(count) : spreadRows(count);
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

void OrderBoard::drawTextBlocks() {
    const SentenceRows rows = sentenceRows(count());
    reachesTheEdge_ = rows.reachesTheEdge;
    createTextSlots(rows);
    for (int index = 0; index < count(); ++index) createTextBlock(index, items_[index], rows);
    // Each waiting card lies over the one above it, whose lower edge it may cover.
    for (auto card = cards().rbegin(); card != cards().rend(); ++card) (*card)->bringToFront();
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

void OrderBoard::createTextSlots(const SentenceRows& rows) {
    const Size block = rows.card;
    Node* column = add(create<Node>(), {.at = {width() / 2, rows.firstSlotMiddle},
                                        .anchor = Anchor::MiddleTop,
                                        .size = {block.width, rows.slotStep * float(count())},
                                        .scale = rows.scale});
    for (int index = 0; index < count(); ++index) {
        Block* slot = column->add(
            create<TextBlock>(),
            {.at = {block.width / 2, column->height() - rows.slotStep * index}, .size = block});
        slot->initAsSlot(items_[index]);
        slots_.push_back(slot);
        slot->add(MavoUtil::createLabel(std::to_string(index + 1), kNumberFontSize, {}, kBoldFont,
                                        kCardInk),
                  {.at = {kNumberShift, block.height / 2}, .anchor = Anchor::MiddleLeft});
        if (index + 1 == count()) continue;
        slot->add(Sprite::create(assets_.orderFolder + "comprehensive_arrow_down.png"),
                  {.at = {kArrowShift, 0}, .anchor = Anchor::MiddleLeft, .scale = rows.arrowScale});
    }
}

void OrderBoard::createImageBlock(const std::string& name, float middle) {
    const Ref<ImageBlock> card = create<ImageBlock>();
    card->initAsBlock(assets_, name);
    addCard(card, {.at = {middle, randomFloat(kImageLowestMiddle, kImageArea.maxY())}});
}

void OrderBoard::createTextBlock(int index, const std::string& text, const SentenceRows& rows) {
    const Ref<TextBlock> card = create<TextBlock>();
    card->setContentSize(rows.card);
    card->initAsBlock(assets_, text);
    const Vec2 place{kTextArea.midX() + randomFloat(-kTextScatter, kTextScatter),
                     rows.lowestCardMiddle + rows.cardPitch * float(index)};
    addCard(card, {.at = place, .scale = rows.scale});
}

}  // namespace quiz
