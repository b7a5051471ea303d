#include "games/spelling/fallingwords/WordBubble.h"

#include "base/Random.h"
#include "games/spelling/fallingwords/DoraViraDepot.h"
#include "toolkit/Fonts.h"

namespace zavedorovu::doravira {
namespace {

constexpr int kPictures = 5;
// The least size of text, not 75, which reads too small at the window's scale.
constexpr float kFontSize = kSmallestTextSize;

}  // namespace

Sprite* WordBubble::addBubble() {
    const auto picture = fmt::format("/TargetTextNode/bubble_{}.png", randomInt(1, kPictures));
    return add(Sprite::create(DoraViraDepot().asset(picture)), {.at = middle()});
}

void WordBubble::addTitleLabel() {
    const TextStyle style{
        .font = DoraViraDepot::defaultFontFace(), .size = kFontSize, .color = Color::White};
    TitleLabel = add(Label::create(TitleText.value, style), {.at = middle(), .name = "word"});
}

}  // namespace zavedorovu::doravira
