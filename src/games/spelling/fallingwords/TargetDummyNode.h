// The copy that takes the place of a word that was hit. It pops when the firefly gets there: the
// word rises and fades, and small bubbles fly apart.
#pragma once

#include <functional>
#include <vector>

#include "games/spelling/fallingwords/WordBubble.h"

namespace zavedorovu::doravira {

class TargetDummyNode : public WordBubble {
public:
    void init();

    // Run by each of the small bubbles, for as long as the owner has not removed the node.
    std::function<void(TargetDummyNode&)> OnScatterEnd;

private:
    void clearInternals();
    void refreshChildNodes();
    void addScatterBubble();

    std::vector<Sprite*> ScatterBubbles;
};

}  // namespace zavedorovu::doravira
