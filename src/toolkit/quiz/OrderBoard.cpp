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
// Where the pictures' middles lie, but no lower than keeps them on the tray's felt and no further
// out than keeps them within the tray's rim.
constexpr Rect kImageArea{380, 0, 1800, 450};
// The card's shadow reaches below it, over the tray's lower rim.
constexpr float kImageLowestAboveFloor = 24;
constexpr float kTrayRim = 24;
constexpr Vec2 kImageRowCentre{1280, 1050};
constexpr float kImageSpacing = 100;  // at the most, between two slots
constexpr float kImageGap = 24;       // at the least, between two pictures side by side in the tray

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
// Above the tray's floor, where a story panel slid over it hides it whole.
constexpr float kLowestTextAboveFloor = 60;
// Under the top of the tray's picture, which rises where they wait higher.
constexpr float kHighestTextTop = 624;
constexpr float kTextGapInTray = 8;  // at the least, between two sentences in the crowded tray
constexpr float kFirstSlotMiddle = 1270;
constexpr float kTextSpacing = 20;

SentenceRows spreadRows(int count, float width, const TrayRoom& tray) {
    const Size full = TextBlock::wordBlockSize;
    const float lowest = tray.floor + kLowestTextAboveFloor;
    const float room = tray.sentencesTop - lowest;
    const float apart = room / float(count) - tray.sentenceGap;
    // In whole dots, so that the slots' outlines fill them.
    const float height = DottedRect::evenLengthWithin(std::min(full.height, apart));
    const float pitch = count > 1 ? (room - height) / float(count - 1) : 0;
    return {.card = {width, height},
            .firstSlotMiddle = kFirstSlotMiddle,
            .slotStep = height + kTextSpacing,
            .lowestCardMiddle = lowest + height / 2,
            .cardPitch = pitch};
}

// More share the room below the band with their slots: the slots hang from just under it, and the
// cards wait below them, from a little above the tray's lower rim, each a little apart from the
// next, the tray rising as high as they do. Cards and slots are as high as that room lets them
// be: five keep their size, and six and seven are a card that shows its letters whole made
// smaller, as little as lets them stand apart.
constexpr float kCrowdedSlotsTop = 1385;
constexpr float kCrowdedSlotGap = 12;
constexpr float kCrowdedLowestAboveFloor = 40;
// From the lowest slot to the highest card waiting: a gap, and the tray's upper rim, which stands
// 28 above the cards in the book quiz's tray and 36 in the levelled quiz's.
constexpr float kCrowdedPileBelowSlots = 8 + 36;
// Where the tray's hollow would make the cards smaller than this share of their size, they wait
// from just above the screen's edge instead, and the tray runs below it.
constexpr float kLeastCrowdedScale = 0.85f;
constexpr float kLowestBottomAtTheEdge = 8;

// Made smaller, a card is as wide in the board as at its size, so that its sentence, which takes
// that width less the margins, is no smaller than it must.
SentenceRows crowdedRowsFrom(int count, float width, float lowestBottom, const TrayRoom& tray) {
    const float gaps = float(count - 1) * (kCrowdedSlotGap + kTextGapInTray);
    const float room = kCrowdedSlotsTop - kCrowdedPileBelowSlots - lowestBottom - gaps;
    const float height = std::min(TextBlock::wordBlockSize.height, room / float(2 * count));
    const float scale = std::min(1.0f, height / TextBlock::leastHeight());
    const Size card = Size{width, height} / scale;
    const float slotsBottom =
        kCrowdedSlotsTop - float(count) * height - float(count - 1) * kCrowdedSlotGap;
    const float pileTop = slotsBottom - kCrowdedPileBelowSlots;
    return {.card = card,
            .firstSlotMiddle = kCrowdedSlotsTop - height / 2,
            .slotStep = (height + kCrowdedSlotGap) / scale,
            .lowestCardMiddle = lowestBottom + height / 2,
            .cardPitch = (pileTop - lowestBottom - height) / float(count - 1),
            .arrowScale = card.height / TextBlock::wordBlockSize.height,
            .scale = scale,
            .reachesTheEdge = lowestBottom < tray.floor + kCrowdedLowestAboveFloor};
}

SentenceRows crowdedRows(int count, float width, const TrayRoom& tray) {
    const SentenceRows inTheTray =
        crowdedRowsFrom(count, width, tray.floor + kCrowdedLowestAboveFloor, tray);
    return inTheTray.scale >= kLeastCrowdedScale
               ? inTheTray
               : crowdedRowsFrom(count, width, kLowestBottomAtTheEdge, tray);
}

// As wide as the longest sentence needs, within the tray's rims.
float cardWidthFor(const std::vector<std::string>& sentences) {
    float width = TextBlock::wordBlockSize.width;
    for (const std::string& sentence : sentences) {
        width = std::max(width, TextBlock::widthFor(sentence));
    }
    return std::min(width, kTray.size.width - 2 * kTrayRim);
}

SentenceRows sentenceRows(const std::vector<std::string>& sentences, const TrayRoom& tray) {
    const int count = int(sentences.size());
    const float width = cardWidthFor(sentences);
    return count > kSentencesAtFullSize ? crowdedRows(count, width, tray)
                                        : spreadRows(count, width, tray);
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
    // A tray that runs below the screen's edge has its felt there too.
    TrayFelt felt = assets_.trayFelt(
        {.depth = kTrayDepth, .rise = trayRise_, .runsOffTheEdge = reachesTheEdge_});
    felt.bottom = std::max(felt.bottom, kLowestBottomAtTheEdge);
    rule_.restsOn = felt;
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
    const SentenceRows rows = sentenceRows(items_, assets_.trayRoom);
    reachesTheEdge_ = rows.reachesTheEdge;
    const float highestTop = rows.lowestCardMiddle + rows.cardPitch * float(count() - 1) +
                             rows.card.height * rows.scale / 2;
    trayRise_ = std::max(0.0f, highestTop - kHighestTextTop);
    createTextSlots(rows);
    for (int index = 0; index < count(); ++index) createTextBlock(index, items_[index], rows);
}

// The row stands in the middle of the board, as wide as the tray at the most, so that the outer
// slots line up with the tray's sides rather than stand out beyond them, towards the window's.
void OrderBoard::createImageSlots() {
    constexpr Size kBlock = ImageBlock::wordBlockSize;
    const float gaps = float(std::max(count() - 1, 1));
    const float spacing =
        std::clamp((kTray.size.width - kBlock.width * float(count())) / gaps, 0.0f, kImageSpacing);
    const float step = kBlock.width + spacing;
    Node* row = add(create<Node>(), {.at = kImageRowCentre,
                                     .anchor = Anchor::Middle,
                                     .size = {step * float(count()) - spacing, kBlock.height}});
    for (int index = 0; index < count(); ++index) {
        Block* slot =
            row->add(create<ImageBlock>(), {.at = kBlock.middle() + Vec2{step * float(index), 0}});
        slot->initAsSlot(items_[index]);
        slots_.push_back(slot);
        if (index == 0) continue;
        row->add(Sprite::create(assets_.orderFolder + "fenlow_comprehention_quiz.png"),
                 {.at = {step * float(index) - spacing / 2, kBlock.height / 2}});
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
    const float lowest =
        assets_.trayRoom.floor + kImageLowestAboveFloor + ImageBlock::wordBlockSize.height / 2;
    addCard(card, {.at = {middle, randomFloat(lowest, kImageArea.maxY())}});
}

void OrderBoard::createTextBlock(int index, const std::string& text, const SentenceRows& rows) {
    const Ref<TextBlock> card = create<TextBlock>();
    card->setContentSize(rows.card);
    card->initAsBlock(assets_, text);
    // Aside at random, as far as the tray's rims let a wide card go.
    const float room = (kTray.size.width - 2 * kTrayRim - rows.card.width * rows.scale) / 2;
    const float scatter = std::clamp(room, 0.0f, kTextScatter);
    const Vec2 place{kTextArea.midX() + randomFloat(-scatter, scatter),
                     rows.lowestCardMiddle + rows.cardPitch * float(index)};
    addCard(card, {.at = place, .scale = rows.scale});
}

}  // namespace quiz
