#include "toolkit/ToolKey.h"

namespace {

constexpr auto kNormalPicture = "Common/Controls/tool_key_normal.png";
constexpr auto kPressedPicture = "Common/Controls/tool_key_pressed.png";
constexpr int kSlabZ = -3;  // behind the button's own face and title

// Round the title, in its text size: the slab's sides and its lower edge.
constexpr float kSidePadding = 0.3f;
constexpr float kHeightShare = 1.5f;
// The slab's lower edge, which its face stands on and sinks onto while pressed.
constexpr float kEdge = 14;
constexpr float kPressedSink = 10;

}  // namespace

void ToolKey::init(std::string title, Look look) {
    look_ = look;
    setPressZoom(0);
    if (const auto slab = NineSlice::create(kNormalPicture)) {
        slab_ = add(slab, {.z = kSlabZ});
    } else {
        setPressZoom(0.1f);
    }
    setTitle(std::move(title), {.font = kBoldFont, .size = look.textSize, .color = Color::White});
    fit();
}

void ToolKey::retitle(std::string title) {
    setTitle(std::move(title));
    fit();
}

void ToolKey::setLeastWidth(float width) {
    look_.leastWidth = width;
    fit();
}

void ToolKey::fit() {
    if (!slab_) return;
    const Size title = titleLabel().contentSize();
    const Size size{std::max(title.width + 2 * kSidePadding * look_.textSize, look_.leastWidth),
                    kHeightShare * look_.textSize + kEdge};
    setContentSize(size);
    slab_->apply({.at = middle(), .size = size});
    refreshLook();
}

void ToolKey::refreshLook() {
    Button::refreshLook();
    if (!slab_) return;
    const bool isPressed = isHighlighted();
    slab_->setPicture(isPressed ? kPressedPicture : kNormalPicture);
    titleLabel().setPosition(middle() + Vec2{0, (kEdge - (isPressed ? kPressedSink : 0)) / 2});
}

ToolKey* addToolKey(Node& parent, std::string title, const Placement& placement,
                    std::function<void()> onClick, ToolKey::Look look) {
    ToolKey* key = parent.add(create<ToolKey>(std::move(title), look), placement);
    key->setOnClick(std::move(onClick));
    return key;
}
