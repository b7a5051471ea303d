// The tappable picture of one day, with its number, a glow behind it and a shade while it is
// pressed. Each day board has a kind of its own, which says what the picture shows.
#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"

class DayBadge : public Node {
public:
    static constexpr Color kNumberColor{49, 16, 0};

    virtual void setTouched(bool pressed) { pressShade_->setVisible(pressed); }
    const std::string& picture() const { return badgeSprite_->picture(); }

protected:
    // The badge takes the size of `picture`, which lies `raise` above its middle.
    void addPicture(const Ref<Sprite>& picture, const std::string& glow, float raise);
    // Adds the number, and over all the shade.
    void addNumber(int day, const std::string& font, Vec2 position);

    // Shows a glow and runs `motion` on it, or hides it and leaves it still.
    static void setGlowing(Sprite& glow, bool isGlowing, const Action& motion = {});

    Sprite* badgeSprite_ = nullptr;
    Sprite* glowSprite_ = nullptr;
    Label* numberLabel_ = nullptr;

private:
    Sprite* pressShade_ = nullptr;
};
