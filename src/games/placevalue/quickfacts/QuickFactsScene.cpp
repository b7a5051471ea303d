#include "games/placevalue/quickfacts/QuickFactsScene.h"

#include <algorithm>
#include <cmath>

#include "base/MavoUtil.h"
#include "core/CCAppController.h"
#include "core/UserManager.h"
#include "engine/Actions.h"
#include "engine/Files.h"
#include "games/placevalue/quickfacts/QuickFactsSpace.h"
#include "locale/GameSoundManager.h"
#include "toolkit/TextButton.h"

using namespace QuickFactsSceneSpace;
using namespace zavedorovu::quickfacts;

namespace {

constexpr Vec2 kFrameFromMiddle{-571, -200};
constexpr Vec2 kGaugeFromMiddle{-571, 488};
constexpr int kFrameZ = 10;
constexpr int kExampleZ = 4;
constexpr int kQuizZ = 3;
constexpr int kGaugeZ = 5;
constexpr int kGaugeTrackZ = 2;  // under the fact, which shows on it where the time has run out
constexpr float kGaugeAlphaThreshold = 0.05f;
constexpr Seconds kUsualDelay = 0.5f;  // before the time runs, and before a fact is tried again
constexpr Seconds kShakeThenBreak = 0.5f;
constexpr Seconds kMusicFade = 1;
constexpr Seconds kPopupDelay = 1.5f;
// The first gems wait until the facts have risen into the column and the first has come onto the
// gauge, as later gems do: taken at once, the child's first tap fell while the facts were faint.
constexpr Seconds kFactsSettle = 0.75f;
constexpr int kStartTimerTag = 1;

constexpr float kDebugTextSize = 50;
constexpr float kSliderScale = 0.2f;
constexpr int kSliderZ = 999;
constexpr float kSliderGap = 20;  // between the skip key's slab and the slider below it
constexpr int kUsualPausePercent = 30;
constexpr int kUsualDelayPercent = 50;

}  // namespace

Ref<Scene> QuickFactsScene::createScene(const std::string& levelID) {
    const Ref<QuickFactsScene> game = create<QuickFactsScene>();
    game->setLevel(MavoUtil::stoi(levelID));
    return sceneWith(game);
}

void QuickFactsScene::init() {
    for (int level = 0; level < 5; ++level) rightEffect(level).preload();
    wrongEffect().preload();
    showGemEffect().preload();

    frame_ = addGameFrame(*this, {.background = picture("bg.png")});
    gameNode = frame_.gameNode;
    const float fit = gameNode->scale();
    const Vec2 centre = gameNode->contentSize().middle();
    gameNode->add(Sprite::create(picture("bg-frame.png")),
                  {.at = gameNode->toLocal(toWorld(middle() + kFrameFromMiddle)),
                   .scale = 1 / fit,
                   .z = kFrameZ});
    exampleNode = gameNode->add(
        create<Node>(),
        {.at = centre, .anchor = Anchor::Middle, .size = gameSize * fit, .z = kExampleZ});
    quizNode = gameNode->add(
        create<Node>(),
        {.at = centre, .anchor = Anchor::Middle, .size = gameSize, .scale = 1 / fit, .z = kQuizZ});
    addGauge();
    createRightEffect();
    everyFrame([this](Seconds frameTime) { update(frameTime); });
    if (CCAppController::isDebug()) addDebugTools();
}

// The gauge shows only inside its own shape, and only where the time bar has not yet covered it.
void QuickFactsScene::addGauge() {
    const Ref<Sprite> gauge = Sprite::create(picture("gauge_0.png"));
    const Size size = gauge->contentSize();
    const Ref<Sprite> shape = Sprite::create(picture("gauge_0.png"));
    shape->setPosition(size.middle());
    gaugeClipper = gameNode->add(ClippingNode::create(shape),
                                 {.at = gameNode->toLocal(toWorld(middle() + kGaugeFromMiddle)),
                                  .anchor = Anchor::Middle,
                                  .size = size,
                                  .scale = 1 / gameNode->scale(),
                                  .z = kGaugeZ});
    gameNode->add(
        Sprite::create(picture("gauge_track.png")),
        {.at = gaugeClipper->position(), .scale = gaugeClipper->scale(), .z = kGaugeTrackZ});
    timeBarHolder = create<Node>();
    timeBar = timeBarHolder->add(
        LoadingBar::create(picture("gauge_0.png"), 100, LoadingBar::Direction::Right),
        {.at = size.middle()});
    ClippingNode* uncovered = gaugeClipper->add(
        ClippingNode::create(timeBarHolder,
                             {.alphaThreshold = kGaugeAlphaThreshold, .inverted = true}),
        {.size = size});
    gaugeSprite = uncovered->add(gauge, {.at = size.middle()});
}

void QuickFactsScene::addDebugTools() {
    frame_.skipButton = addSkipButton(*this, [this] { onSkip(); });
    const Vec2 skip = frame_.skipButton->position();
    const TextStyle debugText{.font = debugFont, .size = kDebugTextSize};
    if (currentUser().playsAllWorksheets()) {
        workSheetTestLabel = add(Label::create("WorkSheetTest : 0/0", debugText),
                                 {.at = frame_.progress->position() - Vec2(0, 70)});
    }
    const auto slider = [&](int tag, int value, Vec2 at) {
        ui::Slider* made =
            addIfAny(ui::Slider::create(picture("gauge_5.png"), picture("gem_1.png"),
                                        picture("gem_1.png"), {}, picture("gauge_0.png")),
                     {.at = at,
                      .anchor = Anchor::TopRight,
                      .scale = kSliderScale,
                      .z = kSliderZ,
                      .tag = tag});
        if (made) made->setPercent(value);
        return made;
    };
    // 150 below the skip key's corner, or lower where its slab reaches further down.
    const float belowSkip = frame_.skipButton->boundingBox().minY() - kSliderGap;
    lifeTimeSlider =
        slider(1, kUsualPausePercent, {skip.x - 50, std::min(skip.y - 150, belowSkip)});
    if (lifeTimeSlider) {
        lifeTimeLabel = add(Label::create(std::to_string(kUsualPausePercent), debugText),
                            {.at = lifeTimeSlider->position() - Vec2(50, 70)});
        lifeTimeSlider->setOnChange([this](ui::Slider& changed) {
            lifeTimeLabel->setText(
                fmt::format("{:.0f}%", changed.percent() * 100.0 / changed.maxPercent()));
        });
    }
    const Vec2 gauge = toLocal(gaugeClipper->parent()->toWorld(gaugeClipper->position()));
    timeSlider = slider(2, kUsualDelayPercent, gauge + Vec2(0, 300));
    if (timeSlider) {
        timeLabel = add(Label::create("0.5 sec", debugText),
                        {.at = timeSlider->position() + Vec2(100, -10)});
        timeSlider->setOnChange([this](ui::Slider& changed) {
            timeLabel->setText(
                fmt::format("{:.1f} sec", double(changed.percent()) / changed.maxPercent()));
        });
    }
}

void QuickFactsScene::onEnter() {
    if (files::exists(bgmSound)) sounds().playBGM(bgmSound, true);
}

void QuickFactsScene::onExit() {
    sounds().fadeOutBGM(kMusicFade);
}

void QuickFactsScene::onStart() {
    loadData(answerLog_.level);
    selectWorkSheet();
    createQuiz();
    frame_.progress->setMax(int(quizLabels.size()), false);
    showQuiz();
    showComboGauge();
    run(sequence(wait(kFactsSettle), [this] { onNextQuiz(); }));
}

// The facts of the level in the order of their rows, and the worksheets in the order in which the
// table first names them.
void QuickFactsScene::loadData(int level) {
    levelRows.clear();
    const LevelData table = LevelData::defaultData();
    for (const auto& [id, sheet] : table.sheetsFor(currentLanguageTag(), level)) {
        for (const Problem& fact : sheet) levelRows.push_back(fact);
    }
    std::ranges::sort(levelRows, {}, &Problem::line);
    for (const Problem& fact : levelRows) {
        if (std::ranges::find(workSheets, fact.workSheet) == workSheets.end()) {
            workSheets.push_back(fact.workSheet);
        }
    }
}

// In a developer's test of every worksheet, each in turn; otherwise one at random.
void QuickFactsScene::selectWorkSheet() {
    const bool isTest = currentUser().playsAllWorksheets();
    const std::size_t index =
        isTest ? std::size_t(workSheetTestCount++) : randomIndex(workSheets.size());
    workSheet = workSheets.at(index);
    answerLog_.sheet = workSheet;
    quizzes.clear();
    for (const Problem& fact : levelRows) {
        if (fact.workSheet == workSheet) quizzes.push_back(fact);
    }
}

Seconds QuickFactsScene::breakDelay() const {
    return timeSlider ? float(timeSlider->percent()) * 0.01f : kUsualDelay;
}

void QuickFactsScene::onNextQuiz() {
    exampleNode->removeAllChildren();
    createExample();
    showExample();
    run(sequence(wait(breakDelay()), [this] { startTimer(); }), kStartTimerTag);
}

// An answer given before the time has started stops it from starting.
void QuickFactsScene::stopTimer() {
    stopActions(kStartTimerTag);
    timerState = 1;
}

void QuickFactsScene::startTimer() {
    remainTime = limitTime = quiz().timeLimit;
    timerState = 0;
}

// After a wrong gem or a time-out the same fact is tried again, with its whole time.
void QuickFactsScene::onBreakTime() {
    const Seconds delay = breakDelay();
    for (QuizAnswerPiece* piece : answerPieces) {
        piece->setTexture(0);
        if (piece->finished) continue;
        piece->run(sequence(wait(delay), [piece] { piece->touchEnabled = true; }));
    }
    run(sequence(wait(delay), [this] { startTimer(); }), kStartTimerTag);
}

void QuickFactsScene::onCompleteLevel(float delay) {
    disappearQuiz();
    ++quizIndex;
    comboCount = std::min(comboCount + 1, kHighestCombo);
    if (quizIndex < int(quizzes.size())) {
        showQuiz();
        showComboGauge();
        run(sequence(wait(delay), [this] { onNextQuiz(); }));
        return;
    }
    --quizIndex;  // the last fact stays the current one
    if (currentUser().playsAllWorksheets() && workSheetTestCount != int(workSheets.size())) {
        return onStart();
    }
    // The gauge goes with the last fact; the time no longer runs.
    gaugeClipper->removeFromParent();
    gaugeClipper = nullptr;
    gaugeSprite = nullptr;
    timerState = 1;
    quizNode->removeAllChildren();
    frame_.progress->setCurrent(quizIndex + 1, /*done=*/true);  // under the popup, all answered
    sounds().fadeOutBGM(kMusicFade);
    completeGameAfter(kPopupDelay);
}

void QuickFactsScene::update(Seconds frameTime) {
    if (!gaugeClipper) return;
    if (timerState == 0) {
        if (remainTime > 0) {
            remainTime -= frameTime;
        } else if (remainTime < 0) {
            return onTimeOut();
        } else {
            return;  // a fact without a time limit
        }
    }
    const float used = limitTime > 0 ? 100 - std::trunc(remainTime / limitTime * 100) : 100;
    timeBar->setPercent(std::clamp(used, 0.0f, 100.0f));
}

// The time ran out: a wrong gem breaks, as if it had been chosen. When none is left, the right
// one shakes, and the fact starts again with the combo kept.
void QuickFactsScene::onTimeOut() {
    timerState = 1;
    answerLog_.record(quizIndex, "timeout", quiz().answer);
    std::vector<QuizAnswerPiece*> wrong;
    for (QuizAnswerPiece* piece : answerPieces) {
        if (piece->touchEnabled && !isRightAnswer(piece->numberText)) wrong.push_back(piece);
    }
    if (!wrong.empty()) return onWrong(*randomElement(wrong));
    for (QuizAnswerPiece* piece : answerPieces) {
        if (!piece->touchEnabled) continue;
        piece->run(getActionShake(0.1f, 5));
        break;
    }
    run(sequence(wait(kShakeThenBreak), [this] {
        showComboGauge();
        onBreakTime();
    }));
}
