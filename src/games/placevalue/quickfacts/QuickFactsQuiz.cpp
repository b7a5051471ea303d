// The facts of quick facts in their column and on the gauge, the gems that answer them, and what
// a right or a wrong gem does.
#include <cmath>

#include "core/CCAppController.h"
#include "engine/Actions.h"
#include "games/placevalue/quickfacts/QuickFactsScene.h"
#include "games/placevalue/quickfacts/QuickFactsSpace.h"

using namespace QuickFactsSceneSpace;
using namespace zavedorovu::quickfacts;

namespace {

constexpr float kLineTop = 1070;
constexpr float kLinePitch = 172;
constexpr Seconds kColumnWait = 0.25f, kColumnMove = 0.5f, kGaugeStep = 0.25f;
constexpr Seconds kQuickFade = 0.15f;
constexpr float kColumnEase = 2;
constexpr int kCopyOpacity = 204;
constexpr int kCopyZ = 10;
constexpr Seconds kLiftWait = 0.3f, kLiftTime = 0.3f;

constexpr float kGemsLeft = 0.609f * 2560;
constexpr float kGemsTop = 0.475f * 1800;
constexpr int kColumns = 3;

// Used where there is no debug slider: the percentage of kEffectCycle that passes before the facts
// move on.
constexpr int kUsualPausePercent = 25;
constexpr Seconds kEffectCycle = 1;  // the bursts of a right answer are this long
constexpr Seconds kAfterLastFact = 0.1f;
constexpr Seconds kWrongPause = 1.2f;
constexpr Seconds kDropTime = 0.2f;
constexpr float kDrop = 10;
constexpr int kEffects = 5;
constexpr Vec2 kFarAway{-10000, 10000};
constexpr float kEffectScale = 2.1f;
constexpr int kEffectZ = 9;

}  // namespace

void QuickFactsScene::createQuiz() {
    quizIndex = 0;
    comboCount = 0;
    // The labels are plain pointers to children of quizNode, so the list is emptied before the
    // nodes go.
    quizLabels.clear();
    quizNode->removeAllChildren();
    if (workSheetTestLabel) {
        workSheetTestLabel->setText(
            fmt::format("WorkSheetTestMode : {}/{}", workSheet, workSheets.size()));
    }
    for (Problem& fact : quizzes) {
        fact.operatorSign = shownOperator(fact.operatorSign);
        auto* line = quizNode->add(create<QuizLabel>(), {.z = 4});
        line->setQuizData(fact.firstNumber, fact.operatorSign, fact.secondNumber, "?");
        quizLabels.push_back(line);
    }
}

Vec2 QuickFactsScene::gaugePoint() const {
    // The gauge lies in gameNode while the facts lie in quizNode, which has its own scale, so the
    // point goes through world space. It needs gaugeClipper, which onCompleteLevel sets to null
    // once the game is over.
    return quizNode->toLocal(gameNode->toWorld(gaugeClipper->position()));
}

// The next five facts move up a line and fade by their place; the current one goes on the gauge.
void QuickFactsScene::showQuiz() {
    frame_.progress->setCurrent(quizIndex + 1, false);
    const Vec2 gauge = gaugePoint();
    const float bottom = gameNode->boundingBox().minY();
    const auto lineY = [&](int line) { return kLineTop - kLinePitch * float(line) + bottom; };
    for (int line = 0; line < MAX_QUIZ_LINE && quizIndex + line < int(quizLabels.size()); ++line) {
        QuizLabel* label = quizLabels[std::size_t(quizIndex + line)];
        label->setPosition({gauge.x, lineY(line)});
        if (line > 0) {
            // Turns a percentage into an opacity out of 255, cut to a whole number: 50 would give
            // 127.
            const int opacity = int(std::trunc(fadeLevelForQuiz[std::size_t(line)] * 0.01 * 255));
            label->run(sequence(
                wait(kColumnWait),
                together(easeOut(moveTo(kColumnMove, {gauge.x, lineY(line - 1)}), kColumnEase),
                         fadeTo(kColumnMove, opacity))));
            continue;
        }
        const float half = gaugeClipper->boundingBox().size.height / 2;
        // The current fact fades out on its way to half a gauge height below the gauge's centre,
        // then fades in as it rises to the centre. The callback stands beside the second move, not
        // after it, so the dark copy is made about 0.5 s after showQuiz and rises together with
        // the fact.
        label->run(
            sequence(wait(kColumnWait),
                     together(easeOut(moveTo(kGaugeStep, {gauge.x, gauge.y - half}), kColumnEase),
                              fadeTo(kQuickFade, 0)),
                     together(easeOut(moveTo(kGaugeStep, gauge), kColumnEase),
                              fadeTo(kQuickFade, kOpaque), [this, label] {
                                  label->setColor(quizColorBackGauge);
                                  onAttachQuiz(false);
                              })));
    }
    // The last fact's copy has faded by about 0.3 s, before onAttachQuiz empties the gauge. It
    // removes itself only at the end of its sequence, so the children do not change under this
    // loop.
    for (const Ref<Node>& copy : gaugeSprite->children()) {
        copy->run(sequence(
            wait(kColumnWait),
            together(easeOut(moveBy(kColumnMove, {0, kLinePitch}), kColumnEase), fadeTo(0.05f, 0)),
            removeSelf()));
    }
}

// A dark copy of the current fact rises onto the gauge.
void QuickFactsScene::onAttachQuiz(bool) {
    gaugeSprite->removeAllChildren();
    const QuizLabel& card = *quizLabels.at(std::size_t(quizIndex));
    // As a child of gaugeSprite the copy is cut off with it by the time bar. Where the bar has
    // covered the gauge, the card in quizNode shows through instead, so the fact stays readable in
    // both colours.
    auto* copy = gaugeSprite->add(create<QuizLabel>(), {.z = kCopyZ});
    copy->setQuizData(card.firstNumber(), card.operatorSign(), card.secondNumber(), card.answer());
    const Vec2 centre = gaugeSprite->middle();
    copy->apply({.at = {centre.x, 0}, .opacity = 0, .color = quizColorFrontGauge});
    copy->run(sequence(together(easeOut(moveTo(kGaugeStep, centre), kColumnEase),
                                fadeTo(kQuickFade, kCopyOpacity)),
                       wait(0.1f), [copy] { copy->setColor(quizColorFrontGauge); }));
}

void QuickFactsScene::disappearQuiz() {
    // Reads quizIndex, so it has to run before onCompleteLevel counts it up.
    QuizLabel* card = quizLabels.at(std::size_t(quizIndex));
    const float top = 0.897f * gameSize.height * gameNode->scale();
    card->run(sequence(wait(kLiftWait),
                       together(easeOut(moveTo(kLiftTime, {gaugePoint().x, top}), kColumnEase),
                                fadeTo(0.01f, 0))));
}

void QuickFactsScene::createExample() {
    exampleNode->removeAllChildren();
    answerPieces.clear();
    const std::vector<std::string>& choices = quiz().examples;
    // Counts full rows only, and serves just the height of the top row: 7 choices give 2.
    const int rows = int(choices.size()) / kColumns;
    const float fit = gameNode->scale();
    for (int k = 0; k < int(choices.size()); ++k) {
        auto* piece = exampleNode->add(create<QuizAnswerPiece>());
        piece->pieceIndex = k;
        piece->setTexture(comboCount);
        piece->setNumber(choices[std::size_t(k)]);
        piece->setScale(0);
        const Size gem = piece->contentSize();
        // With 9 gems rows is 3 and the top row starts one row pitch above the base height, which
        // puts the middle row on it; 15 gems start two pitches above.
        float top = kGemsTop * fit + 5 + float(rows / 2) * (gem.height + GEM_PADDING_ROW);
        if (rows % 2 == 0 && rows > 0) top -= gem.height - GEM_PADDING_ROW;
        // Fewer gems than a row holds stand in the middle of the columns, not at their left.
        const float pitch = gem.width + GEM_PADDING_COL;
        // Two gems move in by half a pitch and a single one by a whole pitch; from three on the
        // indent is 0.
        const float indent = float(std::max(0, kColumns - int(choices.size()))) * pitch / 2;
        piece->setPosition({kGemsLeft + indent + float(k % kColumns) * pitch,
                            top - float(k / kColumns) * (gem.height + GEM_PADDING_ROW)});
        piece->onSelect = [this, piece] { onSelect(*piece); };
        answerPieces.push_back(piece);
    }
}

void QuickFactsScene::showExample() {
    for (int i = 0; i < int(answerPieces.size()); ++i) {
        QuizAnswerPiece* piece = answerPieces[std::size_t(i)];
        // Gems appear in a wave from the top left: index 7, in row 2 and column 1, waits 0.25 +
        // 0.05 + 0.025 = 0.325 s.
        const Seconds delay = 0.25f + 0.025f * float(i / kColumns) + 0.025f * float(i % kColumns);
        // A gem takes touches only once it has fully appeared.
        piece->run(sequence(getActionAppear(delay, 0.2f), [piece] {
            piece->touchEnabled = true;
            showGemEffect().play();
        }));
    }
}

void QuickFactsScene::onSelect(QuizAnswerPiece& piece) {
    // The log entry is made here and not in onRight or onWrong, because onTimeOut writes its own
    // entry before it calls onWrong, and onSkip leaves none.
    answerLog_.record(quizIndex, piece.numberText, quiz().answer);
    if (isRightAnswer(piece.numberText)) {
        onRight(piece);
    } else {
        onWrong(piece);
    }
}

// The right gem goes, its neighbours with it, then the rest, each with its burst of light.
void QuickFactsScene::onRight(QuizAnswerPiece& piece) {
    // The sounds are numbered 0 to 4, so a higher combo keeps the last one.
    rightEffect(std::min(comboCount, 4)).play();
    timeBar->stopAllActions();
    // Also cancels a start that is still waiting, so a quick answer cannot be followed by a
    // running clock.
    stopTimer();
    const int tapped = piece.pieceIndex;
    piece.PlayActionRight(comboCount);
    playRightEffect(tapped, piece);
    const auto isNeighbour = [tapped](int other) {
        // Compares columns and rows apart, so the end of one row is no neighbour of the start of
        // the next: for gem 0 the neighbours are 1, 3 and 4.
        return std::abs(other % kColumns - tapped % kColumns) <= 1 &&
               std::abs(other / kColumns - tapped / kColumns) <= 1;
    };
    for (QuizAnswerPiece* other : answerPieces) {
        if (other == &piece || other->finished) continue;
        const int index = other->pieceIndex;
        const bool near = isNeighbour(index);
        // With gem 4 tapped, 0 to 3 go after 0.05 s, 5 to 8 after 0.1 s and the rest after 0.15 s.
        const Seconds goes = !near ? 0.15f : index < tapped ? 0.05f : 0.1f;
        if (near) other->finished = true;
        // Only gems that could still be tapped get a burst. This reads touchEnabled, so the loop
        // that clears it must come afterwards.
        if (other->touchEnabled) {
            run(sequence(wait(0.05f),
                         [this, other] { playRightEffect(other->pieceIndex, *other); }));
        }
        other->run(sequence(wait(goes), [other, this] { other->PlayActionRight(comboCount); }));
    }
    for (QuizAnswerPiece* each : answerPieces) each->touchEnabled = false;
    quizLabels.at(std::size_t(quizIndex))->actionAnswer(quiz().answer);
    // The card and its dark copy both take the answer, since either may be the one seen at a given
    // spot.
    for (const Ref<Node>& child : gaugeSprite->children()) {
        if (auto* copy = dynamic_cast<QuizLabel*>(child.get())) copy->actionAnswer(quiz().answer);
    }

    const float share = float(lifeTimeSlider ? lifeTimeSlider->percent() : kUsualPausePercent);
    if (isExistNextQuiz()) {
        // At the usual 25 percent the facts move on after 0.25 s and the remaining 0.75 s is
        // handed to onCompleteLevel as the wait before the next gems. The old gems are removed
        // only then, so their bursts get the whole cycle.
        const Seconds before = kEffectCycle * share / 100;
        const float rest = kEffectCycle * (100 - share) / 100;
        run(sequence(wait(before), [this, rest] { onCompleteLevel(rest); }));
    } else {
        run(sequence(wait(kEffectCycle + kAfterLastFact), [this] { onCompleteLevel(0); }));
    }
}

// Reached from a tap and also from onTimeOut, which passes a random wrong gem, so running out of
// time can cost the combo too.
void QuickFactsScene::onWrong(QuizAnswerPiece& piece) {
    comboCount = 0;
    wrongEffect().play();
    stopTimer();
    timeBar->stopAllActions();
    gaugeSprite->run(together(moveBy(kDropTime, {0, -kDrop}), fadeOut(kDropTime)));
    for (const Ref<Node>& child : gaugeSprite->children()) {
        // The children move up by as much as the gauge moves down, so the copy seems to stay in
        // place while the gauge sinks away.
        child->run(together(moveBy(kDropTime, {0, kDrop}), fadeOut(kDropTime)));
    }
    for (QuizAnswerPiece* each : answerPieces) {
        // Touches stay off until onBreakTime turns them on again for the gems that are not
        // finished.
        each->touchEnabled = false;
        if (each != &piece) each->run(getActionShake(0.1f, 5));
    }
    // The card is made fully visible because it alone shows the fact while gauge and copy are
    // faded.
    quizLabels.at(std::size_t(quizIndex))->apply({.opacity = kOpaque, .color = quizColorBackGauge});
    piece.PlayActionBreak();
    run(sequence(wait(kWrongPause), [this] {
        // The gauge is put back first; onBreakTime then waits its own delay before startTimer sets
        // the fact's real time.
        showComboGauge();
        onBreakTime();
    }));
}

// A developer's shortcut: the middle gem counts as right, whatever it holds, without a record.
void QuickFactsScene::onSkip() {
    if (answerPieces.empty()) return;
    QuizAnswerPiece* middle = answerPieces[answerPieces.size() / 2];
    // An untouchable gem means the set is still appearing or has just been answered, so a repeated
    // press does nothing.
    if (middle->touchEnabled) onRight(*middle);
}

void QuickFactsScene::showComboGauge() {
    const std::string file = picture(fmt::format("gauge_{}.png", comboCount));
    gaugeSprite->setPicture(file);
    // Equal values make update work out 100 - 100 = 0 percent used while the clock is stopped,
    // which uncovers the whole gauge. Leaving the old values would keep it partly covered until
    // startTimer.
    remainTime = limitTime = 1;
    timeBar->setPicture(file);
    timeBar->setPercent(100);
    // Undoes the sinking and fading of onWrong for the gauge, and the loop below does so for the
    // copy.
    gaugeSprite->apply({.at = gaugeSprite->contentSize().middle(), .opacity = kOpaque});
    for (const Ref<Node>& child : gaugeSprite->children()) {
        child->apply({.at = gaugeSprite->contentSize().middle(), .opacity = kCopyOpacity});
    }
}

// Made once and only moved and restarted, so that a right answer makes no particle system.
void QuickFactsScene::createRightEffect() {
    for (auto& row : rightEffects) {
        for (int k = 1; k <= kEffects; ++k) {
            const auto path = picture(fmt::format("effects/code_effect/quick-facts_0{}.plist", k));
            // Each row belongs to one gem index and holds one system for each effect file, so
            // bursts of several gems can run side by side. A file that gives no system leaves a
            // null here, which playRightEffect passes over.
            ParticleSystem* system =
                gameNode->addIfAny(ParticleSystem::create(path),
                                   {.at = kFarAway, .scale = kEffectScale, .z = kEffectZ});
            if (system) system->restart();
            row[std::size_t(k - 1)] = system;
        }
    }
}

// The bursts grow with the combo: the first file alone at first, the last two at the top.
void QuickFactsScene::playRightEffect(int row, QuizAnswerPiece& piece) {
    // Combo 0 plays column 0, combo 2 columns 0 to 2 and combo 4 columns 2 to 4; from there the
    // last column stays 4.
    const int first = std::max(0, comboCount - 2);
    const int last = std::min(comboCount, kEffects - 1);
    // The gem and the systems have different parents, so its place goes through world space.
    const Vec2 at = gameNode->toLocal(piece.parent()->toWorld(piece.position()));
    for (int column = first; column <= last; ++column) {
        ParticleSystem* system = rightEffects.at(std::size_t(row)).at(std::size_t(column));
        if (!system) continue;
        system->setPosition(at);
        // Later columns start sooner: column 0 waits 0.2 s, column 2 0.1 s and column 4 next to
        // nothing.
        system->run(sequence(wait(0.2f - 0.05f * float(column)), [system] { system->restart(); }));
    }
}
