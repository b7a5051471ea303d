/*
 * Lays out the heading and the two teaser buttons from the node's size at that moment, so clear()
 * has to run again once the node has been given its size. A change of either problem rebuilds both
 * buttons and their words, and makes the node ready for a new choice.
 */
#include "games/tracing/wordtrace/TrailerNode.h"

#include "games/tracing/wordtrace/MainDepot.h"
#include "toolkit/NodeScopeGuard.h"

namespace zavedorovu::wordtrace {
namespace {

constexpr float kNextLabelDrop = 258;  // from the top of the game
constexpr float kButtonDrop = 684;
constexpr float kWordGap = 10;

void removeIfAny(Node* node) {
    if (node) node->removeFromParent();
}

}  // namespace

void TrailerNode::clear() {
    clearInternals();
    refreshNextLabel();
    refreshNextButton();
}

void TrailerNode::clearInternals() {
    // Updating A and then B rebuilds twice; the first pass still shows B's former word.
    problemA.callback = problemB.callback = [this](const Problem&) { refreshNextButton(); };
}

void TrailerNode::refreshNextLabel() {
    removeIfAny(nextLabel);
    nextLabel = add(MainDepot::createNextLabel(),
                    {.at = {width() / 2, height() - kNextLabelDrop}, .anchor = Anchor::MiddleTop});
}

// Three equal gaps across the game, and each word just below its button.
void TrailerNode::refreshNextButton() {
    chosen = false;
    for (Node* old : std::initializer_list<Node*>{buttonA_, buttonB_, labelA, labelB})
        removeIfAny(old);
    const MainDepot depot;
    const float top = height() - kButtonDrop;
    const auto place = [&](const Chain<Problem>& problem, bool isLeft, ui::Button*& button,
                           Label*& label) {
        const Ref<ui::Button> made = depot.createNextButton(problem.value.teaserImage);
        const float bw = made->width();
        // With a width of 2000 and buttons 500 wide, the gap is about 333 and the middles fall at
        // 583 and 1417.
        const float gap = (width() - 2 * bw) / 3;
        const float x = isLeft ? bw / 2 + gap : width() - gap - bw / 2;
        // The reference is to the member problemA or problemB, so it outlives this call, and a tap
        // reads the value held then.
        made->setOnClick([this, &problem] { choose(problem); });
        button = add(made, {.at = {x, top}, .anchor = Anchor::MiddleTop});
        label = add(MainDepot::createNextButtonLabel(problem.value.word),
                    {.at = {x, top - button->height() - kWordGap}, .anchor = Anchor::MiddleTop});
    };
    place(problemA, /*isLeft=*/true, buttonA_, labelA);
    place(problemB, /*isLeft=*/false, buttonB_, labelB);
}

void TrailerNode::choose(const Chain<Problem>& problem) {
    const NodeScopeGuard guard(this);
    if (chosen) return;
    // Set before the callback runs, so a tap on the other button cannot choose again.
    chosen = true;
    if (onNextProblemChosen) onNextProblemChosen(*this, problem.value);
}

}  // namespace zavedorovu::wordtrace
