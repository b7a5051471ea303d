/*
 * Plays the digital quiz through its buttons, both for the automatic player and for the tests that
 * borrow its gestures. A round waits until the answers take taps, picks a button by the answer it
 * would give, taps it and waits for the stage to be replaced. The round ends when waitForAnswers
 * returns null, because the quiz is gone or the complete popup is up. No state is kept between
 * calls: nodes are searched for afresh.
 */
#include "games/digitalquiz/DigitalQuizPlayer.h"

#include "engine/Stage.h"
#include "games/digitalquiz/AnswerStages.h"
#include "toolkit/CompletePopup.h"

namespace digitalquiz_player {
namespace {

// What a button would give as its answer.
std::string answerOf(Node& button) {
    if (auto* text = dynamic_cast<AnswerTextButton*>(&button)) return text->text.value;
    if (auto* picture = dynamic_cast<LargeImageButton*>(&button)) return picture->imageName.value;
    return {};
}

bool isLive(Node& button) {
    if (auto* text = dynamic_cast<AnswerTextButton*>(&button)) return text->enabled.value;
    if (auto* picture = dynamic_cast<LargeImageButton*>(&button)) return picture->enabled.value;
    return false;
}

std::vector<Node*> answerButtons() {
    std::vector<Node*> buttons;
    // Searching all nodes once keeps both kinds of button in a single list, in the order in which
    // they are found.
    for (Node* node : findAll<Node>()) {
        if (dynamic_cast<AnswerTextButton*>(node) || dynamic_cast<LargeImageButton*>(node)) {
            buttons.push_back(node);
        }
    }
    return buttons;
}

bool isFunStage(const DigitalQuizScene& quiz) {
    return dynamic_cast<const FunStage*>(quiz.stageNode) != nullptr;
}

void play(Rig& rig, Manner manner) {
    rig.waitFor<DigitalQuizScene>();
    rig.waitUntil(
        [] {
            return find<EraseDataConfirmPopup>() || !answerButtons().empty() ||
                   CompletePopup::isUp();
        },
        "a problem or the popup");
    if (find<EraseDataConfirmPopup>()) {
        // A test without the choice to resume has been finished and can only be cancelled. One
        // that was merely begun is erased, so that play starts from its first problem.
        const bool isFinished = !findNamed(EraseDataConfirmPopup::kResumeTitle);
        choose(rig, isFinished ? EraseDataConfirmPopup::kCancelTitle
                               : EraseDataConfirmPopup::kEraseTitle);
        if (isFinished) return;
    }
    while (DigitalQuizScene* quiz = waitForAnswers(rig)) {
        const std::string& right = quiz->problem.value.answer;
        Node* wrong = isFunStage(*quiz) ? nullptr : wrongAnswerButton(right);
        // Without a wrong button, as on a fun stage, the right one is taken even when erring. Each
        // problem gets one tap, since answer waits until the quiz has moved on.
        Node* button = manner == Manner::ErrFirst && wrong ? wrong : answerButton(right);
        if (!button) throw Stuck("no button gives the answer " + right);
        answer(rig, *quiz, *button);
    }
}

// The back key does nothing in the quiz: an adult leaves by the button in the corner.
void leave(Rig& rig) {
    if (Node* corner = find<HiddenBackButton>(); corner && !CompletePopup::isUp()) {
        rig.tap(corner);
    } else {
        rig.back();
    }
}

// Finished, the test ends the app rather than the play.
const Player player({.name = "DigitalQuiz",
                     .play = play,
                     .endsAsQuit = [](auto&&) { return true; },
                     .leave = leave,
                     .savesAnswersUnder = "DigitalQuiz_SavedState_",
                     .endsTheApp = true,
                     // The dots that a dots stage asks the child to count, and the picture
                     // that closes a part of the test.
                     .piecesToSee = {"Sprite dot", "Sprite picture"}});

}  // namespace

DigitalQuizScene* waitForAnswers(Rig& rig) {
    DigitalQuizScene* quiz = nullptr;
    rig.waitUntil(
        [&] {
            quiz = find<DigitalQuizScene>();
            if (!quiz || CompletePopup::isUp()) return true;
            const auto buttons = answerButtons();
            // The stage must have faded in fully. The check for no buttons is needed because
            // all_of is true for an empty list.
            return quiz->stageNode->opacity() == 255 && !buttons.empty() &&
                   std::ranges::all_of(buttons, [](Node* b) { return isLive(*b); });
        },
        "the answers to take taps");
    return quiz && !CompletePopup::isUp() ? quiz : nullptr;
}

Node* answerButton(const std::string& answer) {
    const auto buttons = answerButtons();
    // A fun stage asks nothing, so its first button serves whatever answer is wanted.
    if (const DigitalQuizScene* quiz = find<DigitalQuizScene>(); quiz && isFunStage(*quiz)) {
        return buttons.empty() ? nullptr : buttons.front();
    }
    for (Node* button : buttons) {
        if (answerOf(*button) == answer) return button;
    }
    return nullptr;
}

Node* wrongAnswerButton(const std::string& answer) {
    for (Node* button : answerButtons()) {
        if (answerOf(*button) != answer) return button;
    }
    return nullptr;
}

void answer(Rig& rig, DigitalQuizScene& quiz, Node& button) {
    // Taken before the tap, since the tap may replace the stage. The weak pointer turns null once
    // the old stage is destroyed; after the last problem the popup ends the wait instead.
    const Weak<Node> stage(quiz.stageNode);
    rig.tap(button);
    rig.waitUntil([&] { return !stage || CompletePopup::isUp(); }, "the next problem");
}

void choose(Rig& rig, const std::string& title) {
    rig.waitUntil([&] { return findNamed(title); }, title);
    rig.tap(findNamed(title));
    rig.waitUntil([&] { return !find<EraseDataConfirmPopup>() || !findNamed(title); },
                  "the popup to go");
}

}  // namespace digitalquiz_player
