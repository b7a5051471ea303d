/*
 * Writes the bonus's word at the caption's place and lays the letter over its beginning in a
 * darker brown. A change of either text rebuilds both labels, since the letter's place is taken
 * from the word's box.
 */
#include "games/tracing/lettertrace/BonusNode.h"

#include "games/tracing/lettertrace/MainDepot.h"
#include "toolkit/Fonts.h"

namespace zavedorovu::lettertrace {
namespace {

constexpr float kFontSize = 500;

Ref<Label> createCaption(const std::string& text, Color color) {
    return Label::create(text, {.font = kFormalFont, .size = kFontSize, .color = color});
}

}  // namespace

void BonusNode::clear() {
    clearInternals();
    refreshPlayer();
    updateTextNodes();
}

void BonusNode::clearInternals() {
    WordText.callback = LetterText.callback = [this](const std::string&) { updateTextNodes(); };
}

void BonusNode::updateTextNodes() {
    if (wordLabel) wordLabel->removeFromParent();
    if (letterLabel) letterLabel->removeFromParent();
    wordLabel = add(createCaption(WordText.value, kTextBrown),
                    {.at = kCaptionFoot, .anchor = Anchor::MiddleBottom, .z = 1});
    // The word has to be added first: the lower left corner of its box is where the letter starts.
    // Both have the same font and size, so the letter falls on its like in the word.
    letterLabel =
        add(createCaption(LetterText.value, kDarkBrown), {.at = wordLabel->boundingBox().origin,
                                                          .anchor = Anchor::BottomLeft,
                                                          .z = 2,
                                                          .name = "letter"});
}

}  // namespace zavedorovu::lettertrace
