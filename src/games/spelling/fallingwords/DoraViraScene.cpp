#include "games/spelling/fallingwords/DoraViraScene.h"

#include <algorithm>
#include <cmath>
#include "base/Angles.h"
#include "base/Random.h"
#include "engine/Actions.h"
#include "toolkit/Fonts.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Reach.h"

namespace zavedorovu::doravira {
namespace {

constexpr char kNoWord[] = "None";  // the correct answer in the record of a miss

constexpr int kRocketZ = -1;
constexpr Vec2 kClockCorner = kGameSize.at(Anchor::TopRight) - Vec2{300, 50};
constexpr Vec2 kCounterCorner = kGameSize.at(Anchor::TopRight) - Vec2{100, 50};
constexpr float kClockFontSize = 30;  // the clock keeps time unseen
constexpr float kCounterFontSize = kSmallestTextSize;

constexpr Size kBubbleSize = WordBubble::defaultSize();
constexpr float kUprightPhase =
    0.75f * kFullTurn;  // no sway, so that a bubble lands where it should
constexpr int kMostSways = 3;
constexpr float kLeastSwayRatio = 0.02f;
constexpr float kMostSwayRatio = 0.06f;
constexpr float kBubbleRoom = 1.2f * kBubbleSize.width;  // apart, with room for both to sway

constexpr Seconds kHitWordTime = 0.3f;  // for which a word stays on the line after its hit
constexpr int kHitWordTag = 1;
constexpr Seconds kPraiseDelay = 1;

std::string inQuotes(const std::string& text) {
    return fmt::format("'{}'", text);
}

}  // namespace

void DoraViraScene::init(int levelID, Worksheet sheet) {
    Sheet = std::move(sheet);
    answerLog_ = {.game = "DoraVira", .level = levelID};
    clearInternals();
    refreshChildNodes();
    everyFrame([this](Seconds frameTime) { update(frameTime); });
}

void DoraViraScene::onEntranceFinished() {
    prepareTheWork();
    beginTheWork();
}

void DoraViraScene::clearInternals() {
    DoraViraDepot().preloadSoundEffects();
    Clock.callback = [this](Seconds time) { ClockLabel->setText(clockText(time)); };
    HitCount.callback = TargetHitCount.callback = [this](int) { handleCountValueUpdated(); };
    WordRegenClock.callback = [this](Seconds) { handleWordRegenClockValueUpdated(); };
}

void DoraViraScene::refreshChildNodes() {
    removeAllChildren();
    TargetTextNodes.clear();
    TargetDummyNodes.clear();

    add(DoraViraDepot().createBackgroundNode());
    GameNode = add(DoraViraDepot::createGameNode());
    BackButton = addBackButton(*this);
    BackButton->setOnClick([this] { handleFail(); });
    addTypingDesk();
    addLabels();
}

// The keyboard, the typed text on it, and the firefly on that.
void DoraViraScene::addTypingDesk() {
    Vec2 top = kGameSize.at(Anchor::MiddleBottom);
    Keyboard = GameNode->add(create<KeyboardNode>(), {.at = top, .anchor = Anchor::MiddleBottom});
    Keyboard->EnabledSymbols.follow(EnabledSymbols);
    Keyboard->OnKeyPressed = [this](KeyboardNode&, std::string key) { handleKeyPressed(key); };

    top.y += Keyboard->height();
    TextLine = GameNode->add(create<ActiveTextNode>(), {.at = top, .anchor = Anchor::MiddleBottom});
    TextLine->ActiveText.follow(ActiveText);
    TextLine->BadText.follow(BadText);

    top.y += TextLine->height();
    Rocket = GameNode->add(create<RocketNode>(), {.anchor = Anchor::Middle, .z = kRocketZ});
    Rocket->HomePosition.update(top);
    Rocket->OnArrival = [](RocketNode& rocket) { rocket.HomePosition.announce(); };
}

void DoraViraScene::addLabels() {
    const std::string font = DoraViraDepot::defaultFontFace();
    ClockLabel = GameNode->add(Label::create("00:00.00", {.font = font, .size = kClockFontSize}),
                               {.at = kClockCorner, .anchor = Anchor::TopLeft, .visible = false});
    CounterLabel =
        GameNode->add(Label::create(counterText(), {.font = font, .size = kCounterFontSize}),
                      {.at = kCounterCorner, .anchor = Anchor::TopRight});
}

std::string DoraViraScene::counterText() const {
    return fmt::format("{} / {}", HitCount.value, TargetHitCount.value);
}

void DoraViraScene::prepareTheWork() {
    TargetHitCount.update(Sheet.TargetHitCount);
    TargetFallingDuration.update(Sheet.TargetFallingDuration);
    WordRegenCooltime.update(Sheet.WordRegenCooltime);
    EnabledSymbols.update(Sheet.EnabledSymbols);
    Words.update(Sheet.Words);
}

void DoraViraScene::beginTheWork() {
    const Seconds cooltime = Sheet.WordRegenCooltime;
    WordRegenClock.update(std::max(0.0f, std::min(cooltime, cooltime - Sheet.PreludeDuration)));
    Running.update(!isWon());
}

void DoraViraScene::update(Seconds frameTime) {
    if (!Running.value) return;
    Clock.update(Clock.value + frameTime);
    WordRegenClock.update(WordRegenClock.value + frameTime);
}

void DoraViraScene::handleCountValueUpdated() {
    CounterLabel->setText(counterText());
    if (isWon()) handleSuccess();
}

void DoraViraScene::handleWordRegenClockValueUpdated() {
    if (!Running.value || WordRegenClock.value <= WordRegenCooltime.value) return;
    appendNewTargetTextNode();
    WordRegenClock.update(0);
}

WordList DoraViraScene::fallingWords() const {
    WordList words;
    for (const TargetTextNode* target : TargetTextNodes) words.push_back(target->TitleText.value);
    return words;
}

void DoraViraScene::appendNewTargetTextNode() {
    const std::string word = drawWord(Words.value, fallingWords());
    if (word.empty()) return;

    const float x = birthX();
    TargetTextNode* target = GameNode->add(create<TargetTextNode>());
    target->apply({.at = {x, birthY()}, .anchor = Anchor::MiddleBottom});
    target->swellIn();
    TargetTextNodes.push_back(target);

    target->Running.follow(Running);
    target->TitleText.update(word);
    target->ActiveText.follow(ActiveText);
    target->StartPosition.update(target->position());
    target->StopPosition.update({x, Keyboard->height()});
    target->StartPhase.update(randomFloat(0, kFullTurn));
    target->StopPhase.update(randomInt(1, kMostSways) * kFullTurn + kUprightPhase);
    target->SwayRatio.update(randomFloat(kLeastSwayRatio, kMostSwayRatio));
    target->FallingDuration.follow(TargetFallingDuration);
    target->OnTextMatch = [this](TargetTextNode& hit) { handleTextMatch(hit); };
    target->OnTimeOver = [this](TargetTextNode& landed) { handleTimeOver(landed); };
}

// A new bubble comes whole into the sky, at the top of what the window shows of it, clear of the
// margin along the window's edge: where the window reaches above the game, as at 4:3, higher than
// the game's own top. Its word can be read, and typed, from the moment that it comes.
float DoraViraScene::birthY() const {
    return reachableArea(*GameNode).maxY() - kBubbleSize.height;
}

// A random place across the sky, of those that keep the new bubble clear of the ones that have
// not yet fallen their own height; where none does, the one with the most room.
float DoraViraScene::birthX() const {
    const auto [low, high] = birthSpan();
    const float y = birthY();
    std::vector<float> near;
    for (const TargetTextNode* other : TargetTextNodes) {
        if (y - other->position().y < kBubbleSize.height) near.push_back(other->position().x);
    }
    std::ranges::sort(near);

    // The stretches of the span that lie far enough from every near bubble, end to end.
    std::vector<std::pair<float, float>> clear;
    float from = low, length = 0;
    for (const float x : near) {
        const float to = std::min(x - kBubbleRoom, high);
        if (to > from) clear.emplace_back(from, to);
        from = std::max(from, x + kBubbleRoom);
    }
    if (high > from) clear.emplace_back(from, high);
    for (const auto& [start, end] : clear) length += end - start;
    if (length <= 0) return roomiestX(near, low, high);
    float along = randomFloat(0, length);
    for (const auto& [start, end] : clear) {
        if (along <= end - start) return start + along;
        along -= end - start;
    }
    return clear.back().second;
}

// Of the span's ends and the middles between neighbours, the one farthest from them all.
float DoraViraScene::roomiestX(const std::vector<float>& near, float low, float high) {
    const auto room = [&](float x) {
        float least = kGameSize.width;
        for (const float other : near) least = std::min(least, std::abs(other - x));
        return least;
    };
    float best = low;
    const auto consider = [&](float x) {
        if (room(x) > room(best)) best = x;
    };
    consider(high);
    for (std::size_t i = 1; i < near.size(); ++i) consider((near[i - 1] + near[i]) / 2);
    return best;
}

// The middles that keep a swaying bubble whole in the window, clear of the margin along its
// sides, and beside, not under, the back arrow and the counter, by which it comes at the top of
// the sky.
std::pair<float, float> DoraViraScene::birthSpan() const {
    const float reach = kBubbleSize.width / 2 +
                        kMostSwayRatio * Vec2(kBubbleSize.width, kBubbleSize.height).length();
    const Rect window = reachableArea(*GameNode);
    const float low = std::max({window.minX(), 0.0f, boxInGame(*BackButton).maxX()}) + reach;
    const float high =
        std::min({window.maxX(), kGameSize.width, boxInGame(*CounterLabel).minX()}) - reach;
    return {low, std::max(low, high)};
}

Rect DoraViraScene::boxInGame(const Node& node) const {
    const Rect box = node.worldBox();
    const Vec2 low = GameNode->toLocal(box.origin);
    const Vec2 high = GameNode->toLocal(box.at(Anchor::TopRight));
    return {low, Size{high.x - low.x, high.y - low.y}};
}

void DoraViraScene::appendNewTargetDummyNode(Vec2 position, const std::string& text) {
    TargetDummyNode* dummy =
        GameNode->add(create<TargetDummyNode>(), {.at = position, .anchor = Anchor::MiddleBottom});
    dummy->TitleText.update(text);
    dummy->OnScatterEnd = [this](TargetDummyNode& popped) {
        std::erase(TargetDummyNodes, &popped);
        popped.removeFromParent();
    };
    TargetDummyNodes.push_back(dummy);
}

void DoraViraScene::removeTarget(TargetTextNode& target) {
    target.OnTextMatch = nullptr;  // it hears the typed text until the end of the frame
    std::erase(TargetTextNodes, &target);
    target.removeFromParent();
}

void DoraViraScene::handleKeyPressed(const std::string& symbol) {
    clearHitWord();
    ActiveText.update(ActiveText.value + symbol);
    refreshActiveTextForSanity();
}

// Only the show: the judgement that follows counts the hit.
void DoraViraScene::handleTextMatch(const TargetTextNode& target) {
    Rocket->TargetPosition.update(target.position() + Vec2{0, kBubbleSize.height / 2});
    appendNewTargetDummyNode(target.position(), target.TitleText.value);
}

void DoraViraScene::handleTimeOver(TargetTextNode& target) {
    DoraViraDepot().soundForTargetDeath().play();
    removeTarget(target);
    clearHitWord();
    refreshActiveTextForSanity();
}

// A word that has been hit lingers on the line, but must not be judged again.
void DoraViraScene::clearHitWord() {
    if (!hasAction(kHitWordTag)) return;
    stopActions(kHitWordTag);
    ActiveText.update("");
}

void DoraViraScene::refreshActiveTextForSanity() {
    const Verdict verdict = judge(ActiveText.value, fallingWords());
    switch (verdict.kind) {
        case Verdict::Hit:
            return handleHit(*TargetTextNodes[verdict.wordIndex]);
        case Verdict::OnTheWay:
            return DoraViraDepot().soundForKeyInput().play();
        case Verdict::Miss:
            return handleMiss();
    }
}

void DoraViraScene::handleHit(TargetTextNode& target) {
    const DoraViraDepot depot;
    const std::string& word = target.TitleText.value;
    answerLog_.record(HitCount.value, inQuotes(ActiveText.value), inQuotes(word));

    depot.soundForKeyInput().play();
    const SoundEffect voice = depot.soundForWord(word);
    (voice ? voice : depot.soundForTextHit(DoraViraDepot::kAnyHitSound)).play();

    HitCount.update(HitCount.value + 1);
    run(sequence(wait(kHitWordTime), [this] { ActiveText.update(""); }), kHitWordTag);
    removeTarget(target);
}

void DoraViraScene::handleMiss() {
    answerLog_.record(HitCount.value, inQuotes(ActiveText.value), kNoWord);
    DoraViraDepot().soundForTextMiss().play();
    BadText.update(ActiveText.value);
    ActiveText.update("");
}

void DoraViraScene::handleSuccess() {
    Running.update(false);
    Keyboard->releaseKeys();  // the last key pressed is not lifted before the popup
    completeGameAfter(kPraiseDelay, OnSuccess);
}

void DoraViraScene::handleFail() {
    if (OnFail) OnFail();
}

}  // namespace zavedorovu::doravira
