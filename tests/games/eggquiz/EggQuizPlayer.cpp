#include "games/eggquiz/EggQuizPlayer.h"

#include "core/FishTest.h"
#include "engine/ui/Button.h"
#include "games/eggquiz/views/PlayArea.h"
#include "games/eggquiz/widgets/NumberPad.h"
#include "toolkit/PopupBase.h"

namespace eggquiz_player {

using namespace EggQuiz;

namespace {

// A child takes the next card once the tray shows it again: the copy left at home waits 0.3 s
// and fades in over 0.5 s.
constexpr Seconds kTrayRefillTime = 0.8f;
constexpr std::size_t kProblemsThatAllowAMistake = 5;

char otherDigit(char digit) {
    return digit == '9' ? '8' : char(digit + 1);
}

void typeNumber(Rig& rig, std::string number, bool rightly) {
    if (!rightly) number.back() = otherDigit(number.back());
    for (const char digit : number) tapKeys(rig, {digit - '0'});
    tapKeys(rig, {NumberPad::kEnterKey});
}

void fillSlots(Rig& rig, const std::vector<Slot*>& slots, bool rightly) {
    Texts texts;
    for (const Slot* slot : slots) texts.push_back(slot->getAnswer());
    if (!rightly && texts.front() == texts.back()) {  // only digits come twice, or alone
        texts.back() = std::string(1, otherDigit(texts.back().front()));
    } else if (!rightly) {
        std::swap(texts.front(), texts.back());
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A hand may have filled it already.
        if (slots[i]->button() && slots[i]->button()->text() == texts[i]) continue;
        if (i > 0) rig.wait(kTrayRefillTime);
        rig.drag(trayCard(texts[i]), *slots[i]);
    }
}

void tapCard(Rig& rig, const std::string& correctAnswer, bool rightly) {
    const auto isRight = [&](const PushButton* card) {
        std::string text = card->text();
        std::ranges::replace(text, '\n', '_');
        return text == correctAnswer;
    };
    const std::vector<PushButton*> cards = findAll<PushButton>();
    if (std::ranges::count_if(cards, isRight) != 1) {
        throw Stuck("not exactly one card says " + correctAnswer);
    }
    const bool canErr = std::ssize(cards) > 1;  // a table may offer the answer alone
    rig.tap(findIf<PushButton>(
        [&](const PushButton& card) { return isRight(&card) == (rightly || !canErr); }));
}

// A problem cannot be tried again, so erring means one mistake that the pass mark forgives.
void play(Rig& rig, Manner manner) {
    const bool canErr = rig.waitFor<EggQuizScene>().problems().size() >= kProblemsThatAllowAMistake;
    answerAll(rig, manner == Manner::ErrFirst && canErr ? 1 : 0);
    dismissResult(rig);
}

bool isFishTest(const PlayableLevel& level) {
    return level.parameter.starts_with(kFishTestPrefix);
}

// The acorns, dots and pictures that a problem asks the child to count.
const Player math({.name = "EggQuizMath",
                   .play = play,
                   .endsAsQuit = isFishTest,
                   .piecesToSee = {"Sprite thing"}});
// The pictures that a problem asks about, or that a story's steps show.
const Player literacy({.name = "EggQuizLiteracy",
                       .play = play,
                       .endsAsQuit = isFishTest,
                       .piecesToSee = {"Sprite picture"}});

}  // namespace

const Problem& waitForProblem(Rig& rig) {
    const auto& quiz = rig.waitFor<EggQuizScene>();
    const auto& area = rig.waitFor<PlayArea>();
    rig.waitUntil([&] { return quiz.currentProblem() && area.opacity() == kOpaque; }, "a problem");
    return *quiz.currentProblem();
}

DragButton& trayCard(const std::string& text) {
    auto* found = findIf<DragButton>(
        [&](const DragButton& card) { return card.isInTray() && card.text() == text; });
    if (!found) throw Stuck("no card in the tray says " + text);
    return *found;
}

void tapKeys(Rig& rig, const std::vector<int>& keys) {
    for (const int key : keys) {
        rig.tap(findIf<ui::Button>([key](const Node& button) { return button.tag() == key; },
                                   find<NumberPad>()));
    }
}

void answer(Rig& rig, bool rightly) {
    const std::string correctAnswer = correctAnswerOf(waitForProblem(rig));
    if (find<NumberPad>()) {
        typeNumber(rig, correctAnswer, rightly);
    } else if (find<Slot>()) {
        fillSlots(rig, find<PlayArea>()->slots(), rightly);
    } else {
        tapCard(rig, correctAnswer, rightly);
    }
    if (find<EggQuizScene>()->currentProblem()) throw Stuck("the answer was not taken");
}

// Until the result shows: a hand may have answered some already.
void answerAll(Rig& rig, std::size_t wrongCount) {
    const auto& quiz = rig.waitFor<EggQuizScene>();
    const auto& area = rig.waitFor<PlayArea>();
    // Returns at once after the last answer, before the result comes.
    for (std::size_t i = 0; i < quiz.problems().size(); ++i) {
        const auto isAsked = [&] { return quiz.currentProblem() && area.opacity() == kOpaque; };
        rig.waitUntil([&] { return isAsked() || find<PopupBase>(); }, "a problem or the result");
        if (!isAsked()) return;
        answer(rig, i >= wrongCount);
    }
}

void dismissResult(Rig& rig) {
    const auto* button = find<ui::Button>(&rig.waitFor<PopupBase>());
    if (!button) throw Stuck("the result popup has no button");
    rig.waitUntil([&] { return button->isEnabled(); }, "the result's button");
    rig.waitUntilStill(*button);
    rig.tellClosingPopupIsUp();
    rig.tap(button);
}

}  // namespace eggquiz_player
