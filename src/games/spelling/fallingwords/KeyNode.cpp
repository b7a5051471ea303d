#include "games/spelling/fallingwords/KeyNode.h"

#include "games/spelling/fallingwords/DoraViraDepot.h"

namespace zavedorovu::doravira {
namespace {

constexpr float kFontSize = 88;
// Darker than the first orange and tan, so that every title stands at 4.5:1 on its key: the tan of
// a key that the level does not use still shows it as out of play.
constexpr Color kVowelColor{190, 60, 0};
constexpr Color kPlainColor{74, 70, 67};
constexpr Color kDisabledColor{96, 64, 40};

std::string picture(std::string_view state) {
    return DoraViraDepot().asset(fmt::format("/KeyNode/keyboard_{}.png", state));
}

}  // namespace

void KeyNode::init() {
    clearInternals();
    refreshChildNodes();
}

void KeyNode::clearInternals() {
    setContentSize(defaultSize());
    TitleText.callback = [this](const std::string&) { refreshChildNodes(); };
    Enabled.callback = [this](bool enabled) {
        button_->setEnabled(enabled);
        updateTitleColor();
    };
}

void KeyNode::refreshChildNodes() {
    removeAllChildren();
    button_ = add(ui::Button::create(picture("default"), picture("correct"), picture("disabled")),
                  {.at = {0, 0}, .anchor = Anchor::BottomLeft, .size = defaultSize()});
    button_->setTitle(TitleText.value,
                      {.font = DoraViraDepot::defaultFontFace(), .size = kFontSize});
    button_->setOnTouch([this](TouchPhase phase) { handleTouch(phase); });
}

bool KeyNode::special() const {
    const std::string& title = TitleText.value;
    return title.size() == 1 && title.find_first_of("aeiou") == 0;
}

void KeyNode::release() {
    button_->setHighlighted(false);
}

void KeyNode::updateTitleColor() {
    const Color enabledColor = special() ? kVowelColor : kPlainColor;
    button_->setTitleColor(Enabled.value ? enabledColor : kDisabledColor);
}

void KeyNode::handleTouch(TouchPhase phase) {
    if (phase != TouchPhase::Began || !Enabled.value || !TouchEnabled.value) return;
    if (OnKeyPressed) OnKeyPressed(*this);
}

}  // namespace zavedorovu::doravira
