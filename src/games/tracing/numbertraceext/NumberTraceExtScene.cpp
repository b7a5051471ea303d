/*
 * Runs a level as a series of consecutive numbers, each shown as a picture and traced on paper.
 * currentWork, counted from 0, is the state that the rest derives from: the number, the paper, the
 * highlighted entry in the bar, the picture and the index in the answer log. Finishing a trace
 * leads through handleSuccess to a timed step that raises currentWork, rebuilds those parts and
 * speaks the new number. After the last number the game is completed instead.
 */
#include "games/tracing/numbertraceext/NumberTraceExtScene.h"

#include <array>

#include "base/ContentError.h"
#include "engine/Actions.h"
#include "games/tracing/numbertraceext/MainDepot.h"
#include "games/tracing/numbertraceext/NumberObjects.h"
#include "locale/LanguageManager.h"
#include "toolkit/Fonts.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Labels.h"
#include "toolkit/video/SignLanguageVideoPlayer.h"
#include "tracing/TraceAnswers.h"

namespace zavedorovu::numbertraceext {
namespace {

using tracefield::TraceField;
using enum NumberObjectType;

struct Level {
    NumberObjectType objects;
    int startNumber;
};

// Level 1 is the first row, and a level counts up by one from its start number. A kLevelCount
// above the number of rows would still compile, and would add levels of sticks that start at 0.
constexpr std::array<Level, NumberTraceExtScene::kLevelCount> kLevelTable{{
    {Stick, 1},
    {Block, 1},
    {Stick, 11},
    {Block, 11},
    {Stick, 21},
    {Block, 21},
    {Block, 31},
    {Block, 41},
    {Block, 51},
    {Block, 61},
    {Block, 71},
    {Block, 81},
    {Block, 91},
    {Block, 101},
}};

constexpr int kHundred = 100;

constexpr float kGuideBottom = 50;
// Both are anchored at the middle of their bottom edge, so with the paper at 50 the field starts
// at -140, below the window's edge.
constexpr Vec2 kTraceFieldOffset{0, -190};  // from the paper
constexpr float kFieldToGuide = 1.25f;

constexpr auto kBarImage = "progress-bar_bg";
// From the window's top: the numbers' line boxes, which reach above the bar's middle, keep 16
// pixels from it in every window.
constexpr float kNumberListDrop = 52;
// The bar's top stands this far above the origin of the number list.
constexpr float kBarRise = 25;
constexpr float kGapBelowBar = 10;
constexpr float kBarEndMargin = 120;
constexpr float kBarNumberDrop = 10;

struct NumberLook {
    float fontSize;
    Color color;
};
constexpr NumberLook kCurrentNumberLook{93, {227, 214, 191}};
// The other numbers are dimmer than the current one, but not so see-through that they stand below
// 4.5:1 on the dark bar, and no smaller than the least size of text.
constexpr NumberLook kOtherNumberLook{kSmallestTextSize, {207, 190, 158, 180}};

constexpr Seconds kHundredSpokenTime = 0.85f;
constexpr Seconds kPauseBetweenNumbers = 0.9f;
constexpr Seconds kPauseAfterSignClip = 0.01f;
constexpr Seconds kPopupDelay = 1.0f;

// The single check of the level's range. Since currentNumber goes through here, a bad level throws
// while onStart is building the scene.
const Level& levelRow(int level) {
    if (level < 1 || level > int(kLevelTable.size())) throw ContentError("no level {}", level);
    return kLevelTable[level - 1];
}

tracefield::TraceFieldStyle paperStyle() {
    // The strokes still to trace stand at 3:1 on the paper, so that the number to trace is seen.
    return tracefield::TraceFieldStyle::guided({.width = 100,
                                                .coming = {165, 145, 105},
                                                .current = {205, 120, 40},
                                                .ink = {81, 53, 24},
                                                .guideWidth = 12,
                                                .guide = {250, 243, 218}});
}

}  // namespace

// In level 3, currentWork 4 gives 11 + 4 = 15.
int NumberTraceExtScene::currentNumber() const {
    return levelRow(currentLevel).startNumber + currentWork;
}

void NumberTraceExtScene::onStart() {
    answerLog = {.game = "NumberTraceExt", .level = currentLevel};
    // Must come before initProblem, which fills the list, the object area and the trace field that
    // are made here.
    initUI();
    initProblem();
}

void NumberTraceExtScene::initUI() {
    const MainDepot depot;
    const Size window = MainDepot::windowSize();
    add(depot.createBackgroundSprite());
    // The object area and the trace field are measured from the guide, so it has to exist before
    // them.
    refreshGuide();

    // The bar itself is only made in refreshNumberList, so its lower edge is worked out from a
    // spare sprite and the same drop and rise. In a window 1000 high, a bar of 80 ends at 1000 -
    // 52 + 25 - 80 = 893. A change to the bar's placement there must be repeated here.
    const float barBottom =
        window.height - kNumberListDrop + kBarRise - depot.sprite(kBarImage)->height();
    const float areaTop = barBottom - kGapBelowBar;
    objectArea =
        add(create<Node>(), {.at = {window.width / 2, areaTop},
                             .anchor = Anchor::MiddleTop,
                             .size = {window.width, areaTop - guide->boundingBox().maxY()}});
    numberList = add(create<Node>(), {.at = {window.width / 2, window.height - kNumberListDrop}});
    addBackButton(*this)->setOnClick([this] { handleFail(); });
    addTraceField();
}

void NumberTraceExtScene::addTraceField() {
    // Position and size come from the first number's guide and stay for the whole level. The guide
    // is replaced for each number and so added after the field; the z of 1 keeps the field above
    // it.
    traceField =
        add(TraceField::createOnPaper(paperStyle()), {.at = guide->position() + kTraceFieldOffset,
                                                      .anchor = Anchor::MiddleBottom,
                                                      .size = guide->contentSize() * kFieldToGuide,
                                                      .z = 1});
    // currentWork is read when the event comes, not when the handler is set, so these two handlers
    // serve every number of the level.
    traceField->OnTouchEnded = [this](TraceField*) { recordWorkMiddle(answerLog, currentWork); };
    traceField->OnTraceWorkFinished = [this](TraceField*) {
        recordWorkEnd(answerLog, currentWork);
        // Its cursor would stay on the end of the number, where nothing is left to trace, and
        // on the last one under the closing popup. The next number's field shows it again.
        traceField->Enabled.update(false);
        handleSuccess();
    };
}

void NumberTraceExtScene::initProblem() {
    refreshGuide();
    refreshNumberList();
    refreshNumberObjects();
    traceField->clear();
    traceField->assignWork(std::to_string(currentNumber()));
}

// Up to 99 the first paper is used, and from 100 on the second, whatever their names say. The old
// guide is removed first, as this runs again for each number.
void NumberTraceExtScene::refreshGuide() {
    const char* paper = currentNumber() < kHundred ? "paper-until40" : "paper-until200";
    if (guide) guide->removeFromParent();
    guide = add(MainDepot().sprite(paper), {.at = {MainDepot::windowSize().width / 2, kGuideBottom},
                                            .anchor = Anchor::MiddleBottom});
}

void NumberTraceExtScene::refreshNumberList() {
    numberList->removeAllChildren();
    Node* bar = numberList->add(
        MainDepot().sprite(kBarImage),
        {.at = {0, kBarRise}, .anchor = Anchor::MiddleTop, .name = "BarBackground"});
    // The first and last numbers stand 120 from the bar's ends, with one gap fewer than there are
    // numbers between them. kWorksInLevel must therefore be at least 2, or this divides by zero.
    const float step = (bar->width() - 2 * kBarEndMargin) / (kWorksInLevel - 1);
    for (int work = 0; work < kWorksInLevel; ++work) {
        const NumberLook& look = work == currentWork ? kCurrentNumberLook : kOtherNumberLook;
        const std::string text = std::to_string(levelRow(currentLevel).startNumber + work);
        bar->add(
            MavoUtil::createLabel(text, look.fontSize, {}, MainDepot::defaultFont(), look.color),
            {.at = {kBarEndMargin + work * step, bar->height() / 2 - kBarNumberDrop}});
    }
}

void NumberTraceExtScene::refreshNumberObjects() {
    objectArea->removeAllChildren();
    objectArea->add(
        getNumberObjectNode(currentNumber(), levelRow(currentLevel).objects, objectArea->height()),
        {.at = objectArea->middle(), .anchor = Anchor::Middle});
}

void NumberTraceExtScene::playNumberSound(int number) {
    MainDepot().soundForNumber(number).play();
}

// Above 100 the number is spoken in two parts: 115 plays 100, then 15. The second part starts
// after a fixed time, not when the first clip ends, so a longer recording needs a longer wait.
// This works up to 199, as 200 would leave a remainder of 0, below the range of the sounds.
void NumberTraceExtScene::playCurrentNumberSound() {
    const int number = currentNumber();
    if (number <= kHundred) return playNumberSound(number);
    run(sequence([this] { playNumberSound(kHundred); }, wait(kHundredSpokenTime),
                 [this, number] { playNumberSound(number % kHundred); }));
}

void NumberTraceExtScene::handleSuccess() {
    // The last number skips the sound and the clip below and goes straight to the delayed
    // completion.
    if (currentWork >= kWorksInLevel - 1) return completeGameAfter(kPopupDelay, onSuccess);

    MainDepot::soundForTraceEnd().play();
    if (LanguageManager::getInstance().isSignLanguageMode()) {
        // Here the next number waits for the clip's callback, so only a token pause follows.
        SignLanguageVideoPlayer::playVideoIfSignLanguageMode(
            this, SignLanguageVideoPlayer::kGeneralClip,
            [this] { showNextNumberAfter(kPauseAfterSignClip); });
    } else {
        showNextNumberAfter(kPauseBetweenNumbers);
    }
}

void NumberTraceExtScene::showNextNumberAfter(Seconds delay) {
    // currentWork rises only after the wait, so until then it still names the finished number. It
    // must rise before the two calls below, which both work from it.
    run(sequence(wait(delay), [this] {
        ++currentWork;
        initProblem();
        playCurrentNumberSound();
    }));
}

// Reached from the back button; without a callback, nothing happens.
void NumberTraceExtScene::handleFail() {
    if (onFail) onFail();
}

}  // namespace zavedorovu::numbertraceext
