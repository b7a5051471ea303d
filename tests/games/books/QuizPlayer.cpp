/*
 * Plays a quiz through by gestures, page after page, until the scene says it is finished. For each
 * page the current problem's kind picks the gestures: taps and matching lines are made here, while
 * slots and tracing go to the shared gesture helpers. The scene's own problem data tells which
 * answers are right, and the scene's page turns mark where one problem ends and the next may
 * begin. The player registered here offers every set of every book that has a quiz.
 */
#include "games/books/QuizPlayer.h"

#include "base/MavoUtil.h"
#include "games/books/quiz/ProblemData.h"
#include "toolkit/CardGesture.h"
#include "toolkit/quiz/ChoiceJudge.h"
#include "tracing/TraceGesture.h"

using namespace ComprehensionTest;

namespace quiz_player {
namespace {

void choose(Rig& rig, const ComprehensionProblem& problem, Manner manner) {
    const auto data = MultipleChoices::ProblemData::parse(problem);
    const quiz::ChoiceJudge judge(data.answers, data.correctAnswers);
    const auto tapAll = [&](bool right) {
        for (const std::string& id : data.answers) {
            if (judge.isCorrect(id) == right) rig.tap(answer(id));
        }
    };
    // Wrong answers have to come first, because the last right one solves the problem and turns
    // the page.
    if (manner == Manner::ErrFirst) tapAll(/*right=*/false);
    tapAll(/*right=*/true);
}

// Every other line is drawn from right to left.
void match(Rig& rig, Manner manner) {
    // Looks the item up afresh for each line, and stops the play with a message if the page has no
    // such item.
    const auto dot = [](Side side, int key) {
        const ColumnObject* object = columnObject(side, key);
        if (!object) throw Stuck(fmt::format("no item {} to match", key));
        return object->getDotPosition();
    };
    // Both columns are counted together, so six objects make three pairs. A single pair has no
    // wrong partner to try, hence the check for more than one.
    const int pairs = int(findAll<ColumnObject>().size()) / 2;
    if (manner == Manner::ErrFirst && pairs > 1) rig.drag(dot(Side::Left, 1), dot(Side::Right, 2));
    for (int key = 1; key <= pairs; ++key) {
        Vec2 from = dot(Side::Left, key);
        Vec2 to = dot(Side::Right, key);
        // Partners share a key, so swapping the ends changes only the direction: 1 goes left to
        // right, 2 right to left.
        if (key % 2 == 0) std::swap(from, to);
        rig.drag(from, to);
    }
}

void play(Rig& rig, Manner manner) {
    const auto& quiz = rig.waitFor<ComprehensionScene>();
    while (!quiz.isFinished()) solvePage(rig, manner);
}

std::vector<PlayableLevel> everySet() {
    std::vector<PlayableLevel> levels;
    for (const std::string& book : ComprehensionScene::booksWithQuiz()) {
        for (int set = 1; set <= ComprehensionScene::getNumSet(book); ++set) {
            // Only the last part of the book's path names the level, so "a/b/en_cat" becomes
            // "en_cat".
            levels.push_back({set, MavoUtil::split(book, '/').back()});
        }
    }
    return levels;
}

// A question may come with a picture to look at, and a sentence with gaps with its illustration.
// The cards to fill the gaps with and to put in order wait in a tray, which shows whole.
const Player player({.name = "Comprehension",
                     .play = play,
                     .levels = everySet,
                     .piecesToSee = {"NineSlice questionPicture", "Sprite illustration",
                                     "NineSlice tray"}});

}  // namespace

quiz::AnswerItem* answer(const std::string& id) {
    return findIf<quiz::AnswerItem>([&](const auto& item) { return item.getId() == id; });
}

// Objects hold their key as text, so the number is converted before comparing. The result is null
// when nothing on the page fits, which match() checks for.
ColumnObject* columnObject(Side side, int key) {
    return findIf<ColumnObject>([&](const ColumnObject& object) {
        return object.side == side && object.key == std::to_string(key);
    });
}

void solvePage(Rig& rig, Manner manner) {
    const auto& quiz = rig.waitFor<ComprehensionScene>();
    // A page takes no touch while the one before still curls away, and solvePage returns just as
    // that begins. So a second call first waits out the turn that the first one set off.
    rig.waitUntil([&] { return !quiz.isTurningPage(); }, "the page to have turned");
    const ComprehensionProblem& problem = quiz.problems().at(quiz.getCurrentProblem());
    using Kind = ComprehensionProblem::Kind;
    switch (problem.kind()) {
        case Kind::Matching:
            match(rig, manner);
            break;
        case Kind::FillTheBlanks:
        case Kind::Reordering:
            gesture::fillSlots(rig, rig.waitFor<quiz::SlotBoard>(), manner);
            break;
        case Kind::MultipleChoices:
            choose(rig, problem, manner);
            break;
        case Kind::Tracing:
            gesture::traceAll(rig, rig.waitFor<gesture::TraceSurface>(), manner);
            break;
        case Kind::Unknown:
            // Fails at once with the kind's name, rather than waiting below for a page turn that
            // no gesture would bring.
            throw Stuck("no such kind of problem: " + problem.subgame);
    }
    // The turning page is the proof that the gestures solved the problem; if they did not, the
    // play gets stuck here under this description.
    rig.waitUntil([&] { return quiz.isTurningPage(); }, "the problem to be solved");
}

}  // namespace quiz_player
