/*
 * Builds a card with a letter to trace on its front and a picture with a word on its back, and
 * turns it over when the tracing is finished. drawCardWithProblem lays out both sides in one of
 * two sizes. The trace field's end starts FlipToBack, whose animation drives setTurn; finishTurn
 * then flashes the word, has the text spoken and tells the owner.
 */
#include "games/tracing/lettertracingcard/Card.h"

#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "engine/ui/ImageView.h"
#include "games/tracing/lettertracingcard/MainDepot.h"
#include "locale/VoiceMoldManager.h"
#include "toolkit/Fonts.h"
#include "toolkit/Labels.h"
#include "toolkit/Motions.h"

namespace zavedorovu::lettertracingcard {
namespace {

using tracefield::TraceField;

constexpr auto kSmallCardFrontImage = "/tracing-3_image_card-small_front.png";
constexpr auto kSmallCardShadowImage = "/tracing-3_image_card-small_shadow.png";
constexpr auto kSmallCardBackImage = "/tracing-3_image_card-small_back.png";
constexpr auto kSmallMaskImage = "/tracing-3_image_mask_small.png";
constexpr auto kLargeCardFrontImage = "/tracing-3_image_card-large_front.png";
constexpr auto kLargeCardShadowImage = "/tracing-3_image_card-large_shadow.png";
constexpr auto kLargeCardBackImage = "/tracing-3_image_card-large_back.png";
constexpr auto kLargeMaskImage = "/tracing-3_image_mask_large.png";

// From the card's top to the middle of its picture.
constexpr float kSmallWindowDrop = 400;
constexpr float kLargeWindowDrop = 480;

constexpr float kFieldShare = 0.8f;  // of the card's size
// The field sits 65 below the card's middle.
constexpr Vec2 kFieldOffset{0, -65};
// The picture is scaled for an area 50 larger than the mask in both directions, 25 beyond it on a
// side, so that no gap shows at the window's edge.
constexpr Size kPictureOverhang{50, 50};
constexpr float kWordSize = 160;
constexpr float kWordDrop = 300;  // from the card's middle to the word's top
// Both sides together.
constexpr float kWordMargins = 100;

constexpr Color kInk{81, 53, 24};
constexpr Color kWordBrown = kInk.withAlpha(229);
// A deep red, so that the flashing word still stands at 4.5:1 on the card's cream.
constexpr Color kWordRed = Color{200, 0, 0}.withAlpha(229);

// With the turn and the pause after it, 1.5 seconds pass between the end of the tracing and the
// spoken word.
constexpr Seconds kPauseBeforeTurn = 0.3f;
constexpr Seconds kTurnTime = 0.6f;
constexpr Seconds kPauseAfterTurn = 0.6f;
constexpr float kHalfTurn = 180;
constexpr float kPulseScale = 1.1f;
constexpr Seconds kPulseGrowTime = 0.2f;
constexpr Seconds kPulseHoldTime = 0.2f;
constexpr Seconds kPulseShrinkTime = 0.1f;

tracefield::TraceFieldStyle cardStyle() {
    // Faint beside what is traced, but at 3:1 on the card, so that the letter to trace is seen.
    constexpr Color kFaint = kInk.withAlpha(145);
    return tracefield::TraceFieldStyle::guided({.width = 100,
                                                .coming = kFaint,
                                                .current = kFaint,
                                                .ink = kInk,
                                                .guideWidth = 12,
                                                .guide = {250, 243, 218}});
}

// A picture that cannot be made is replaced by the empty image. If that fails too the result is
// null, which addBack allows for.
Ref<Sprite> createPicture(const std::string& imageName) {
    const Ref<Sprite> picture = Sprite::create(MainDepot().asset("/Images/" + imageName));
    return picture ? picture : Sprite::create(MainDepot().asset("/emptyImage.png"));
}

}  // namespace

// What differs between the small and the large card: four pictures and the height of the window on
// the back.
struct Card::Format {
    const char* front;
    const char* shadow;
    const char* back;
    const char* mask;
    float windowDrop;

    // Declared here and defined below, because a struct is still incomplete inside its own body
    // and cannot hold initialised constants of its own type there.
    static const Format kSmall, kLarge;
};

constexpr Card::Format Card::Format::kSmall{kSmallCardFrontImage, kSmallCardShadowImage,
                                            kSmallCardBackImage, kSmallMaskImage, kSmallWindowDrop};
constexpr Card::Format Card::Format::kLarge{kLargeCardFrontImage, kLargeCardShadowImage,
                                            kLargeCardBackImage, kLargeMaskImage, kLargeWindowDrop};

// The order matters: the front gives the card its size and carries the trace field, and the back
// must exist before the word is fitted to its width.
void Card::drawCardWithProblem(const Problem& problem) {
    const Format& format = problem.needsLargeCard() ? Format::kLarge : Format::kSmall;
    speechText = problem.speechText;
    addFront(format);
    addTraceField(problem.traceText);
    addBack(format, problem.imageName);
    addWord(problem.wordText);
}

void Card::addFront(const Format& format) {
    const MainDepot depot;
    addIfAny(Sprite::create(depot.asset(format.shadow)), {.anchor = Anchor::BottomLeft});
    const auto front = ui::ImageView::create(depot.asset(format.front));
    front->setTouchEnabled(true);
    frontImage = add(front, {.anchor = Anchor::BottomLeft});
    // The card takes the size of its front picture. addTraceField works from that size, so it has
    // to be set by then.
    setContentSize(front->contentSize());
}

void Card::addTraceField(const std::string& traceText) {
    // On a card of 1000 by 1400 the field is 800 by 1120, with its middle at (500, 635).
    traceField = frontImage->add(TraceField::createOnPaper(cardStyle()),
                                 {.at = middle() + kFieldOffset,
                                  .anchor = Anchor::Middle,
                                  .size = contentSize() * kFieldShare});
    traceField->OnTouchEnded = [this](TraceField*) {
        if (onTraceTouchEnded) onTraceTouchEnded();
    };
    traceField->OnTraceWorkFinished = [this](TraceField*) { FlipToBack(); };
    traceField->assignWork(traceText);
}

// The back is seen from behind, so its picture and its word are mirrored to read right.
void Card::addBack(const Format& format, const std::string& imageName) {
    const MainDepot depot;
    // Hidden until the turn is past its half, when setTurn swaps the two sides.
    backImage = add(ui::ImageView::create(depot.asset(format.back)),
                    {.anchor = Anchor::BottomLeft, .visible = false});

    const Ref<Sprite> mask = Sprite::create(depot.asset(format.mask));
    const Size covered = mask->contentSize() + kPictureOverhang;
    Node* window =
        backImage->add(ClippingNode::create(mask, {.alphaThreshold = 0.5f}),
                       {.at = {backImage->width() / 2, backImage->height() - format.windowDrop}});
    // Mirrors the window and with it the picture inside.
    window->setScale(-1, 1);
    if (const Ref<Sprite> picture = createPicture(imageName)) {
        window->add(picture,
                    {.scale = picture->contentSize().scaleToCover(covered), .name = "picture"});
    }
}

void Card::addWord(const std::string& wordText) {
    const auto word = MavoUtil::createLabel(wordText, kWordSize, {}, kSystemFont, kWordBrown);
    // Narrow enough to keep clear of the rim also at the height of its pulse.
    const float room = (backImage->width() - kWordMargins) / kPulseScale;
    // A word that fits keeps its full size. On a back 1200 wide the room is (1200 - 100) / 1.1 =
    // 1000, so a word 1250 wide is scaled by 0.8; at the height of the pulse it is 1100 wide and
    // leaves 50 on either side.
    const float scale = word->width() > room ? room / word->width() : 1;
    // The minus mirrors the word; both directions are otherwise scaled alike, so the letters keep
    // their shape.
    word->setScale(-scale, scale);
    // The place is that of the word's middle, hence the half height: a word 200 high that is not
    // scaled down goes 400 below the card's middle, with its top at 300.
    wordLabel =
        backImage->add(word, {.at = backImage->middle() - Vec2(0, kWordDrop + word->height() / 2)});
}

void Card::FlipToBack() {
    const Action turn = tween(kTurnTime, 0, kHalfTurn, [this](float degrees) { setTurn(degrees); });
    run(sequence(wait(kPauseBeforeTurn), easeInOut(turn, kGentleEase), wait(kPauseAfterTurn),
                 [this] { finishTurn(); }));
}

void Card::setTurn(float degrees) {
    setRotation3D({0, degrees, 0});
    // At 90 degrees the card is seen edge-on, so the sides change places unnoticed. The test is
    // for any angle beyond that, since the steps of the tween need not hit 90 exactly; repeating
    // the swap changes nothing.
    if (degrees > kHalfTurn / 2) {
        frontImage->setVisible(false);
        backImage->setVisible(true);
    }
}

void Card::finishTurn() {
    // The pulse multiplies the word's resting scale instead of setting a plain 1.1, which would
    // undo both the mirroring and the fitting. A word at (-0.8, 0.8) grows to (-0.88, 0.88) and
    // comes back.
    const Vec2 rest{wordLabel->scaleX(), wordLabel->scaleY()};
    wordLabel->setTextColor(kWordRed);
    wordLabel->run(sequence(scaleTo(kPulseGrowTime, rest.x * kPulseScale, rest.y * kPulseScale),
                            wait(kPulseHoldTime), scaleTo(kPulseShrinkTime, rest.x, rest.y),
                            [this] { wordLabel->setTextColor(kWordBrown); }));
    VoiceMoldManager::shared().speak(speechText);
    // Set before the owner is told, so that the handler already finds the card flipped. The
    // handler runs at once, while the word's half second of pulsing is still under way.
    flipped = true;
    if (onFlipFinished) onFlipFinished();
}

}  // namespace zavedorovu::lettertracingcard
