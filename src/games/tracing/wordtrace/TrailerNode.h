// What comes between two words: "Next", and two teaser buttons, each with its word below it. The
// first tap on either chooses the next word.
#pragma once

#include <functional>

#include "base/Chain.h"
#include "engine/Label.h"
#include "engine/ui/Button.h"
#include "games/tracing/wordtrace/LevelData.h"

namespace zavedorovu::wordtrace {

class TrailerNode : public Node {
public:
    void init() { clear(); }
    void clear();

    Chain<Problem> problemA;
    Chain<Problem> problemB;
    std::function<void(TrailerNode&, Problem)> onNextProblemChosen;

    ui::Button* buttonA() const { return buttonA_; }
    ui::Button* buttonB() const { return buttonB_; }

private:
    void clearInternals();
    void refreshNextLabel();
    void refreshNextButton();
    void choose(const Chain<Problem>& problem);

    Label* nextLabel = nullptr;
    ui::Button* buttonA_ = nullptr;
    ui::Button* buttonB_ = nullptr;
    Label* labelA = nullptr;
    Label* labelB = nullptr;
    bool chosen = false;
};

}  // namespace zavedorovu::wordtrace
