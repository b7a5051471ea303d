// The sums under the board, the spoken fact at the end of a board, and the celebration.
#include <cmath>

#include "base/Palette.h"
#include "engine/Actions.h"
#include "engine/CharMapLabel.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "games/placevalue/multiplicationboard/MultiplicationBoardScene.h"
#include "games/placevalue/multiplicationboard/MultiplicationBoardSpace.h"
#include "games/placevalue/multiplicationboard/Rules.h"
#include "locale/CommonSound.h"
#include "toolkit/Fonts.h"
#include "toolkit/ShiningParticles.h"

using namespace MultiplicationBoardSceneSpace;
using namespace zavedorovu::multiplicationboard;

namespace {

constexpr float kExpressionSize = 120;
// The fact's "X" is written smaller than the numbers and centred on their middle, so that it reads
// as the sign of times rather than as the letter.
constexpr float kTimesSize = 92;  // its letters at the least size of text
constexpr float kCaptionSize = 110;
constexpr float kFlyerSize = kSmallestTextSize;  // it grows to the size of the fact on its way
// The line of the sums, with their slate 64 high either side of it, so that the slate stands whole
// under the foot of the window's frame, at 204: 80 high about 140, its top lay under the frame,
// which cut it flat.
constexpr float kRowY = 124;
constexpr int kPreviewOpacity = 102;

constexpr Seconds kFactDelay = 1.0f;
constexpr Seconds kCelebrationAfterFact = 0;
constexpr Seconds kCaptionAfterCelebration = 0.5f;
constexpr Seconds kCaptionShownFor = 1.5f;
constexpr Seconds kCaptionFade = 0.5f;
constexpr Seconds kFlightTime = 0.5f;
constexpr Seconds kGrowTime = 0.2f;
constexpr Seconds kGlideTime = 0.3f;
constexpr float kGlideEase = 0.3f;
constexpr Seconds kPopTime = 0.2f;
constexpr float kPopScale = 1.5f;
constexpr Seconds kRowFade = 0.5f;
constexpr Seconds kFlashStep = 0.1f;
constexpr int kFlashesPerLamp = 5;
constexpr int kCaptionZ = 5500;
constexpr int kParticlesZ = 5000;

// Outlined, so that the yellow and the green read on the light shelf.
constexpr TextOutline kOutline{.color = palette::kInk, .width = 6};

// The sums are written on a slate of the window's night, on which their yellow and green stand
// out: on the sand of the floor they were too pale to read.
constexpr Color kSlate{20, 28, 66};
constexpr float kSlateRadius = 64;   // half its height
constexpr float kSlatePadding = 40;  // beyond the first and the last sign

void addSlate(Node& row) {
    float left = 0;
    float right = 0;
    bool any = false;
    for (const Ref<Node>& label : row.children()) {
        const Rect box = label->boundingBox();
        left = any ? std::min(left, box.minX()) : box.minX();
        right = any ? std::max(right, box.maxX()) : box.maxX();
        any = true;
    }
    if (!any) return;
    const float from = left - kSlatePadding + kSlateRadius;
    const float to = std::max(from, right + kSlatePadding - kSlateRadius);
    row.add(create<DrawNode>(), {.z = -1, .name = "slate"})
        ->drawSegment({from, 0}, {to, 0}, kSlateRadius, kSlate);
}

TextStyle style(Color colour, float size = kExpressionSize) {
    return {.font = arialFont, .size = size, .color = colour, .outline = kOutline};
}

float widthOf(const std::string& text) {
    return measureText(text, style(yellowColor)).width;
}

}  // namespace

// Room is kept for the whole sum, so that its left end stays put while terms are added.
void MultiplicationBoardScene::makeExpression(bool showPicked, bool showSum) {
    _expressionNode->removeAllChildren();
    const int a = _multiplicand;
    const int b = _multiplier;
    const std::string term = std::to_string(a);
    const float gap = termGap(b);
    float room = std::trunc(float(b) * widthOf(term));
    room = std::trunc(room + float(b) * widthOf("+") - 1);
    room = std::trunc(room + widthOf(std::to_string(a * b)));
    room = std::trunc(room + widthOf("="));
    _expressionNode->setContentSize({float(2 * b + 1) * gap + room, 1});

    const int terms = _snappedCount + (showPicked ? 1 : 0);
    const auto opacityOf = [&](int index) {
        return showPicked && index == terms - 1 ? kPreviewOpacity : kOpaque;
    };
    float x = 0;
    const auto put = [&](const std::string& text, Color colour, int opacity) {
        Label* label =
            _expressionNode->add(Label::create(text, style(colour)),
                                 {.at = {x, 0}, .anchor = Anchor::MiddleLeft, .opacity = opacity});
        x = std::trunc(x + gap + label->width());
    };
    for (int i = 0; i < terms; ++i) {
        put(term, yellowColor, opacityOf(i));
        if (i != terms - 1) put("+", greenColor, opacityOf(i + 1));
    }
    if (showSum && _snappedCount > 1) {
        put("=", greenColor, kOpaque);
        put(std::to_string(a * _snappedCount), yellowColor, kOpaque);
    }
    addSlate(*_expressionNode);
    _expressionNode->setAnchor(Anchor::Middle);
    _expressionNode->setPosition({_gameNode->width() / 2, kRowY});
}

void MultiplicationBoardScene::makeCompleteExpression() {
    _expressionNode->removeAllChildren();
    const int a = _multiplicand;
    const int b = _multiplier;
    const std::array<std::pair<const char*, std::string>, 5> parts{{
        {"expMultiplicand", std::to_string(a)},
        {"expX", "X"},
        {"expMultiplier", std::to_string(b)},
        {"expEqual", "="},
        {"expResult", std::to_string(a * b)},
    }};
    float total = 0;
    for (const auto& [name, text] : parts) total += widthOf(text);
    _expressionNode->setContentSize({std::trunc(2 * total), 1});

    float x = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto& [name, text] = parts[i];
        const bool isNumber = i % 2 == 0;
        const float size = name == std::string_view("expX") ? kTimesSize : kExpressionSize;
        Label* label = _expressionNode->add(
            Label::create(text, style(isNumber ? yellowColor : greenColor, size)),
            {.at = {x, 0}, .anchor = Anchor::MiddleLeft, .visible = false, .name = name});
        x = std::trunc(x + 2 * label->width());
    }
    addSlate(*_expressionNode);
    _expressionNode->setAnchor(Anchor::Middle);
    _expressionNode->setPosition({_gameNode->width() / 2, kRowY});
}

Seconds MultiplicationBoardScene::getCompleteExpressionAniTime() const {
    return factTime({.multiplicand = numberDuration(_multiplicand),
                     .times = _durations.getDuration("times.m4a"),
                     .multiplier = numberDuration(_multiplier),
                     .equals = _durations.getDuration("equals.m4a"),
                     .product = numberDuration(_multiplicand * _multiplier)});
}

// After the last string: the fact is said, the lamps flash, and a caption closes the board.
void MultiplicationBoardScene::runCompletion() {
    const Seconds fact = getCompleteExpressionAniTime();
    run(sequence(
        wait(kFactDelay), [this] { run(sayFact()); }, wait(fact + kCelebrationAfterFact),
        [this] { celebrate(); }, wait(kCaptionAfterCelebration), [this] { showCaption(); },
        wait(kCaptionShownFor),
        [this] {
            stopParticle();
            if (Node* caption = _gameNode->child("lastExpression")) {
                caption->run(fadeOut(kCaptionFade));
            }
            onBoardComplete();
        }));
}

// The board's own numbers and sign fly down into the fact, which pops up as it is said. Each
// step waits half its voice, so the voices run into each other a little.
Action MultiplicationBoardScene::sayFact() {
    makeCompleteExpression();
    const int a = _multiplicand;
    const int b = _multiplier;
    const auto half = [](Seconds voice) { return voice / 2; };
    return sequence({
        flyIntoExpression("boardMultiplicand" + std::to_string(a), "expMultiplicand"),
        wait(kFlightTime),
        showExpressionLabel("expMultiplicand", CommonSound::cardinalNumber(a)),
        wait(half(numberDuration(a))),
        flyIntoExpression("boardX", "expX"),
        wait(kFlightTime),
        showExpressionLabel("expX", CommonSound::times()),
        wait(half(_durations.getDuration("times.m4a"))),
        flyIntoExpression("boardMultiplier" + std::to_string(b), "expMultiplier"),
        wait(kFlightTime),
        showExpressionLabel("expMultiplier", CommonSound::cardinalNumber(b)),
        wait(half(numberDuration(b))),
        showExpressionLabel("expEqual", CommonSound::equals()),
        wait(half(_durations.getDuration("equals.m4a"))),
        [this] { flyResult(); },
        wait(kFlightTime),
        showExpressionLabel("expResult", CommonSound::cardinalNumber(a * b)),
        wait(half(numberDuration(a * b))),
    });
}

namespace {

Action flight(float scale, Vec2 target) {
    return sequence(scaleTo(kGrowTime, scale),
                    together(easeOut(moveTo(kGlideTime, target), kGlideEase),
                             easeOut(fadeOut(kGlideTime), kGlideEase)));
}

}  // namespace

Action MultiplicationBoardScene::flyIntoExpression(const std::string& boardName,
                                                   const std::string& labelName) {
    return [this, boardName, labelName] {
        Node* sign = _gameNode->child(boardName);
        Node* label = _expressionNode->child(labelName);
        if (!sign || !label) return;
        const Vec2 target = _expressionNode->position() - Vec2(_expressionNode->width() / 2, 0) +
                            Vec2(label->position().x, 0);
        setAnchorInPlace(*sign, Anchor::Middle);
        sign->run(flight(label->height() / sign->height(), target));
        // The column's plain number takes the place of the one that flew, so that the header
        // still counts every column.
        const std::string multiplier = std::to_string(_multiplier);
        if (boardName == "boardMultiplier" + multiplier) {
            if (Node* plain = _gameNode->child("boardColumn" + multiplier)) {
                plain->setOpacity(0);
                plain->setVisible(true);
                plain->run(fadeIn(kGlideTime));
            }
        }
    };
}

Action MultiplicationBoardScene::showExpressionLabel(const std::string& name, SoundEffect voice) {
    return [this, name, voice] {
        Node* label = _expressionNode->child(name);
        if (!label) return;
        setAnchorInPlace(*label, Anchor::Middle);
        label->setVisible(true);
        label->run(sequence(scaleTo(kPopTime, kPopScale), scaleTo(kPopTime, 1)));
        voice.play();
    };
}

// The product leaves the number plate of the last string.
void MultiplicationBoardScene::flyResult() {
    MultiplicationBoardPiece* last = nullptr;
    for (MultiplicationBoardPiece* bulb : _bulbs) {
        if (!last || bulb->position().x > last->position().x) last = bulb;
    }
    Node* label = _expressionNode->child("expResult");
    if (!last || !label) return;
    last->hideNumber();
    // From the plate where the total was shown.
    const Vec2 from = last->numberPosition();
    Label* flyer = _gameNode->add(
        Label::create(std::to_string(_multiplicand * _multiplier), style(yellowColor, kFlyerSize)),
        {.at = from});
    const Vec2 target = _expressionNode->position() - Vec2(_expressionNode->width() / 2, 0) +
                        Vec2(label->position().x, 0);
    flyer->run(flight(label->height() / flyer->height(), target));
}

void MultiplicationBoardScene::celebrate() {
    solveEffect().play();
    startParticle();
    for (MultiplicationBoardPiece* bulb : _bulbs) bulb->hideNumberBack();
    const int lamps = _multiplier * _multiplicand;
    for (int k = 0; k < kFlashesPerLamp * lamps; ++k) {
        const int drawn = randomInt(0, lamps - 1);
        _bulbs.at(std::size_t(drawn / _multiplicand))
            ->flashLamp(drawn % _multiplicand, kFlashStep * float(k), kFlashStep * float(k + 1),
                        [this] { playOnLampSound(); });
    }
    for (const Ref<Node>& label : _expressionNode->children()) label->run(fadeOut(kRowFade));
}

void MultiplicationBoardScene::showCaption() {
    const std::string text =
        fmt::format("{} x {} = {}", _multiplicand, _multiplier, _multiplicand * _multiplier);
    _gameNode
        ->add(Label::create(text, style(Color::Black, kCaptionSize)),
              {.at = {_gameNode->width() / 2, kRowY},
               .opacity = 0,
               .z = kCaptionZ,
               .name = "lastExpression"})
        ->run(fadeIn(kCaptionFade));
}

// A board ends once, whichever way its last string came to hang.
void MultiplicationBoardScene::onBoardComplete() {
    if (std::exchange(boardDone_, true)) return;
    frame_.progress->setCurrent(_currentProblem + 1, true);
    ++_currentProblem;
    if (_currentProblem < int(_problems.size())) {
        run(sequence(wait(1.0f), [this] { showBoard(_currentProblem); }));
    } else {
        completeGameAfter(1.5f);
    }
}

void MultiplicationBoardScene::createShiningParticle() {
    _particleNode = _gameNode->add(createShiningParticles({.total = 120, .spread = Vec2(300, 100)}),
                                   {.at = _gameNode->toLocal(toWorld(middle())), .z = kParticlesZ});
}

void MultiplicationBoardScene::startParticle() {
    _particleNode->setPosition(_expressionNode->position());
    startShining(*_particleNode);
}

void MultiplicationBoardScene::stopParticle() {
    stopShining(*_particleNode);
}

void MultiplicationBoardScene::playOnLampSound() const {
    onlampEffect(randomInt(1, kLampSounds)).play();
}
