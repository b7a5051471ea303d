/*
 * Shows one of up to three pictures on a single face sprite, with a title label in front of it
 * once there is one. A new normal picture, title or size goes through layOut(), which settles the
 * size, centres both children and ends in refreshLook(). That method picks the picture, the
 * greyness and the zoom from the widget's current state.
 */
#include "engine/ui/Button.h"

#include "engine/Actions.h"

namespace ui {
namespace {

constexpr int kFaceZ = -2;
constexpr int kTitleZ = -1;
constexpr Seconds kZoomTime = 0.05f;
constexpr int kZoomTag = -2;

void zoom(Node& part, float scale) {
    // A zoom still under way would go on changing the scale. The way back to 1 is a jump, not an
    // action.
    part.stopActions(kZoomTag);
    if (scale == 1) {
        part.setScale(1);
    } else {
        part.run(scaleTo(kZoomTime, scale), kZoomTag);
    }
}

}  // namespace

Ref<Button> Button::create(std::string_view normal, std::string_view pressed,
                           std::string_view disabled) {
    const auto button = create<Button>();
    return button->setPictures(normal, pressed, disabled) ? button : nullptr;
}

Ref<Button> Button::createWithTitle(std::string title, TextStyle style) {
    const auto button = create<Button>();
    button->setTitle(std::move(title), std::move(style));
    return button;
}

Button::Button() : face_(create<Sprite>()) {
    add(face_, {.z = kFaceZ});
    setTouchEnabled(true);
}

// The frame cache goes before files. A missing picture keeps its name but has no frame, which is
// how setNormalPicture() tells it from one that wasn't asked for.
Button::Picture Button::load(std::string_view name) {
    if (name.empty()) return {};
    if (const auto frame = frameCache().find(name)) return {std::string(name), frame};
    const auto sprite = Sprite::create(name);
    return {std::string(name), sprite ? sprite->frame() : nullptr};
}

bool Button::setPictures(std::string_view normal, std::string_view pressed,
                         std::string_view disabled) {
    // These two come first because setNormalPicture() refreshes the look, which depends on all
    // three.
    pressed_ = load(pressed);
    disabled_ = load(disabled);
    return setNormalPicture(normal);
}

bool Button::setNormalPicture(std::string_view picture) {
    normal_ = load(picture);
    layOut();
    return picture.empty() || normal_.frame;
}

void Button::setDisabledPicture(std::string_view picture) {
    disabled_ = load(picture);
    refreshLook();
}

Label& Button::titleLabel() {
    if (!title_) title_ = add(Label::create({}), {.at = middle(), .z = kTitleZ});
    return *title_;
}

void Button::setTitle(std::string title) {
    titleLabel().setText(std::move(title));
    layOut();
}

void Button::setTitle(std::string title, TextStyle style) {
    style.align = Align::Center;
    titleLabel().setStyle(std::move(style));
    setTitle(std::move(title));
}

void Button::setContentSize(Size size) {
    // From now on layOut() leaves the size alone, whatever picture or title follows.
    hasOwnSize_ = true;
    Widget::setContentSize(size);
    layOut();
}

void Button::layOut() {
    if (!hasOwnSize_) {
        const Size titleSize = title_ ? title_->contentSize() : Size{};
        // Calls the base class, as the override would take this for a size set from outside and
        // call layOut() again.
        Widget::setContentSize(normal_.frame ? normal_.frame->size : titleSize);
    }
    face_->setPosition(middle());
    if (title_) title_->setPosition(middle());
    refreshLook();
}

void Button::refreshLook() {
    const bool isPressed = isBright() && isHighlighted();
    const Picture& wanted = !isBright() ? disabled_ : isPressed ? pressed_ : normal_;
    // A state without a picture of its own falls back to the normal one.
    if (!face_->setFrame(wanted.frame ? wanted.frame : normal_.frame)) face_->clearPicture();
    if (hasOwnSize_) face_->setContentSize(contentSize());
    face_->setGrey(!isBright() && !disabled_.frame);

    // A zoom of 0.1 gives a scale of 1.1.
    const float scale = isPressed && !pressed_.frame ? 1 + pressZoom_ : 1;
    zoom(*face_, scale);
    if (title_) zoom(*title_, scale);
}

}  // namespace ui
