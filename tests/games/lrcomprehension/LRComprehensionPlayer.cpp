/*
 * Plays a worksheet page by page until the scene is finished. For each page solvePage looks at the
 * row's type and either taps answers or drags cards into slots, after moving aside a story that
 * lies open. It returns as soon as the page begins to turn, and the next call waits for that turn
 * to end, so calls can follow each other directly.
 */
#include "games/lrcomprehension/LRComprehensionPlayer.h"

#include "base/MavoUtil.h"
#include "games/lrcomprehension/LRViews.h"
#include "toolkit/CardGesture.h"
#include "toolkit/quiz/AnswerItems.h"
#include "toolkit/quiz/ChoiceJudge.h"

namespace lrcomprehension_player {
namespace {

void choose(Rig& rig, const LRProblem& row, Manner manner) {
    const std::vector<std::string> answers = choicesOf(row);
    const quiz::ChoiceJudge judge(answers, {MavoUtil::trim(row.answer)});
    // Taps the answers that the judge finds right, or those it finds wrong, in the order of the
    // row's choices. With "a hen" right out of "a hen" and "a dog", ErrFirst taps "a dog" and then
    // "a hen".
    const auto tapAll = [&](bool right) {
        for (const std::string& id : answers) {
            if (judge.isCorrect(id) != right) continue;
            const auto* item =
                findIf<quiz::AnswerItem>([&](const auto& item) { return item.getId() == id; });
            if (!item) throw Stuck("no answer '" + id + "'");
            rig.tap(*item);
        }
    };
    if (manner == Manner::ErrFirst) tapAll(/*right=*/false);
    tapAll(/*right=*/true);
}

// A story comes in over the page after it, and a child may have slid it aside already, or opened
// it again: once it has come to rest, it is closed wherever it stands open.
void setTheStoryAside(Rig& rig, const LRComprehensionScene& scene) {
    const LRGuideView& story = *scene.guideView;
    rig.waitUntil([&] { return story.isVisible() && story.actionCount() == 0; }, "the story");
    if (!scene.isGuideOpen()) return;
    rig.tap(*story.closeButton);
    // The panel must be at rest before the answers are touched, as it slides across the page.
    rig.waitUntil([&] { return story.actionCount() == 0; }, "the story aside");
}

void play(Rig& rig, Manner manner) {
    const auto& scene = rig.waitFor<LRComprehensionScene>();
    // solvePage takes the current row with at(), which throws on an empty list.
    rig.waitUntil([&] { return !scene.getProblems().empty(); }, "a worksheet");
    while (!scene.isFinished()) solvePage(rig, manner);
}

// A story to listen to shows its picture on the panel.
const Player player({.name = "LRComprehension", .play = play, .piecesToSee = {"Sprite listening"}});

}  // namespace

void solvePage(Rig& rig, Manner manner) {
    const auto& scene = rig.waitFor<LRComprehensionScene>();
    rig.waitUntil([&] { return !scene.isTurningPage(); }, "the page to have turned");
    const int page = scene.getCurrentProblem();
    const LRProblem& row = *scene.getProblems().at(std::size_t(page));
    if (row.type != lrtype::kTitle) {
        if (scene.guideView) setTheStoryAside(rig, scene);
        switch (row.type) {
            case lrtype::kListeningAllInOne:
            case lrtype::kReadingAllInOne:
            case lrtype::kMultipleChoices:
                choose(rig, row, manner);
                break;
            case lrtype::kFillInTheBlank:
            case lrtype::kOrdering:
                gesture::fillSlots(rig, rig.waitFor<quiz::SlotBoard>(), manner);
                break;
            default:
                throw Stuck(fmt::format("no page for a row of type {}", row.type));
        }
    }
    // Either sign will do, as the turn may be over between two looks. The number is compared with
    // the old one, not with the next: a story shares its question's page, so a title at 0 can lead
    // to 2.
    rig.waitUntil([&] { return scene.isTurningPage() || scene.getCurrentProblem() != page; },
                  "the page to turn");
}

}  // namespace lrcomprehension_player
