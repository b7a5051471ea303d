#include "games/tracing/wordtrace/BonusNode.h"

#include "games/tracing/wordtrace/MainDepot.h"

namespace zavedorovu::wordtrace {

void BonusNode::clear() {
    clearInternals();
    refreshPlayer();
    refreshTextNodes();
}

void BonusNode::clearInternals() {
    text.callback = [this](const std::string&) { refreshTextNodes(); };
}

void BonusNode::refreshTextNodes() {
    if (textLabel) textLabel->removeFromParent();
    textLabel = add(MainDepot::createBonusTextLabel(text.value),
                    {.at = kCaptionFoot, .anchor = Anchor::MiddleBottom});
}

}  // namespace zavedorovu::wordtrace
