/*
 * Assembles a day badge from a glow, a picture, a number and a dark shade for presses. A subclass
 * calls addPicture() before addNumber(), because the shade is cut from the badge's picture.
 */
#include "menus/day/DayBadge.h"

#include "toolkit/Fonts.h"
#include "toolkit/Labels.h"

namespace {

constexpr float kNumberSize = kSmallestTextSize;
constexpr int kShadeOpacity = 64;

}  // namespace

void DayBadge::addPicture(const Ref<Sprite>& picture, const std::string& glow, float raise) {
    // The size is set first, since middle() on the next line depends on it.
    apply({.anchor = Anchor::Middle, .size = picture->contentSize()});
    const Vec2 centre = middle() + Vec2{0, raise};
    glowSprite_ = add(Sprite::create(glow), {.at = centre, .visible = false, .name = "glow"});
    badgeSprite_ = add(picture, {.at = centre});
}

void DayBadge::addNumber(int day, const std::string& font, Vec2 position) {
    numberLabel_ =
        add(MavoUtil::createLabel(std::to_string(day), kNumberSize, {}, font, kNumberColor),
            {.at = position, .anchor = Anchor::Middle});
    // Reusing the picture's own frame gives the shade the same outline, so only the badge darkens
    // and not a rectangle around it.
    pressShade_ = add(Sprite::createFromFrame(badgeSprite_->frame()), {.anchor = Anchor::BottomLeft,
                                                                       .opacity = kShadeOpacity,
                                                                       .color = Color::Black,
                                                                       .visible = false,
                                                                       .name = "pressShade"});
}

// Earlier motions are stopped first, so repeated calls do not pile up on one glow.
void DayBadge::setGlowing(Sprite& glow, bool isGlowing, const Action& motion) {
    glow.stopAllActions();
    glow.setVisible(isGlowing);
    if (isGlowing) glow.run(motion);
}
