/*
 * Builds the quiz's controls as nodes around an engine button, and its dots around a sprite. In
 * the answer buttons and the speaker, init() first sets the chains' callbacks and then builds the
 * children, so that a later change of text, picture or enabled state reaches what is already on
 * screen. Taps go out through callbacks that the owner sets, an answer button passing its text or
 * picture name, while the touch handlers only change the look of the face.
 */
#include "games/digitalquiz/Buttons.h"

#include "games/digitalquiz/MainDepot.h"
#include "toolkit/BigLabel.h"
#include "toolkit/NodeScopeGuard.h"

namespace zavedorovu::digitalquiz {
namespace {

constexpr float kAnswerFontSize = 180;
constexpr float kFaceLift = 5;     // the text and picture sit a little above the middle
constexpr float kPressDrop = 10;   // and sink by this much while pressed
constexpr float kTextMargin = 40;  // at each side: a longer word is made smaller to fit
constexpr Color kPressedTint{204, 235, 255};
constexpr int kPressedOpacity = 127;

std::string answerPicture(AnswerSize kind, std::string_view state) {
    // Indexed by the enum's value, so the names must stand in the order of AnswerSize's members.
    static constexpr const char* kSizeNames[] = {"small", "medium", "large"};
    return MainDepot().asset(fmt::format("/AnswerButton/Digital-Quiz_button_answer_{}_{}.png",
                                         kSizeNames[int(kind)], state));
}

std::string speakerPicture(SoundButton::SizeKind kind, std::string_view state) {
    const char* size = kind == SoundButton::SizeKind::Small ? "small" : "large";
    return MainDepot().asset(
        fmt::format("/SoundButton/Digital-Quiz_button_sound_{}_{}.png", size, state));
}

// Puts the engine button into its holder, which takes its size.
ui::Button* hold(Node& holder, const Ref<ui::Button>& button) {
    holder.setContentSize(button->contentSize());  // a missing picture throws here
    return holder.add(button, {.at = button->contentSize().middle(), .anchor = Anchor::Middle});
}

Vec2 facePlace(const Node& holder) {
    return holder.contentSize().middle() + Vec2{0, kFaceLift};
}

// The pressed look follows the finger: down while it is on, back as it lifts or is cancelled.
template <class Holder>
void followPresses(ui::Button& button, Holder& holder) {
    button.setOnTouch([&holder](TouchPhase phase) {
        // Moved repeats while the finger slides, so handleButtonDown() may run many times in one
        // press; the holders therefore set a fixed place instead of stepping down from the current
        // one.
        if (phase == TouchPhase::Began || phase == TouchPhase::Moved) {
            holder.handleButtonDown();
        } else {
            holder.handleButtonUp();
        }
    });
}

}  // namespace

// Answer text

void AnswerTextButton::init(SizeKind kind) {
    sizeKind = kind;
    clearInternals();
    refreshChildNodes();
}

void AnswerTextButton::clearInternals() {
    setCascadeOpacity(true);
    text.callback = [this](const std::string&) { refreshText(); };
    enabled.callback = [this](bool isEnabled) {
        // The first enabled.update(true) comes from clearInternals(), before refreshChildNodes()
        // has made the inner button.
        if (!innerButton) return;
        innerButton->setEnabled(isEnabled);
        innerButton->setBright(true);  // held buttons keep their look
    };
    enabled.update(true);
}

void AnswerTextButton::refreshChildNodes() {
    removeAllChildren();
    const Ref<ui::Button> button =
        ui::Button::create(answerPicture(sizeKind, "normal"), answerPicture(sizeKind, "touch"));
    button->setOnClick([this] {
        const NodeScopeGuard guard(this);
        if (onAnswer) onAnswer(text.value);
    });
    followPresses(*button, *this);
    innerButton = hold(*this, button);
    // The old label has gone with removeAllChildren(), so refreshText() must not be left a pointer
    // to it. The button is held before this because the holder's size gives the label its place
    // and its room.
    textLabel = nullptr;
    refreshText();
}

void AnswerTextButton::refreshText() {
    if (textLabel) textLabel->removeFromParent();
    const MainDepot depot;
    textLabel = add(BigLabel::createWithTTF(text.value, depot.defaultFont(), kAnswerFontSize),
                    {.at = facePlace(*this),
                     .anchor = Anchor::Middle,
                     .opacity = 255,
                     .color = depot.defaultFontColor()});
    // With a holder 500 wide the room is 420, so a label of 600 is scaled by 0.7, while one of 400
    // keeps its size.
    const float room = width() - 2 * kTextMargin;
    if (textLabel->width() > room) textLabel->setScale(room / textLabel->width());
}

void AnswerTextButton::handleButtonDown() {
    if (!textLabel) return;
    // The drop is measured from the resting place: 10 below a point 5 above the middle puts the
    // pressed face 5 below the middle.
    textLabel->apply({.at = facePlace(*this) - Vec2{0, kPressDrop},
                      .opacity = kPressedOpacity,
                      .color = kPressedTint});
}

void AnswerTextButton::handleButtonUp() {
    if (!textLabel) return;
    textLabel->apply(
        {.at = facePlace(*this), .opacity = 255, .color = MainDepot::defaultFontColor()});
}

// Answer picture

void LargeImageButton::init() {
    clearInternals();
    refreshChildNodes();
}

void LargeImageButton::clearInternals() {
    setCascadeOpacity(true);
    imageName.callback = [this](const std::string&) { refreshPicture(); };
    enabled.callback = [this](bool isEnabled) {
        if (!innerButton) return;
        innerButton->setEnabled(isEnabled);
        innerButton->setBright(true);
    };
    enabled.update(true);
}

void LargeImageButton::refreshChildNodes() {
    removeAllChildren();
    constexpr AnswerSize kLarge = AnswerSize::Large;
    const Ref<ui::Button> button =
        ui::Button::create(answerPicture(kLarge, "normal"), answerPicture(kLarge, "touch"));
    button->setOnClick([this] {
        const NodeScopeGuard guard(this);
        if (onAnswer) onAnswer(imageName.value);
    });
    followPresses(*button, *this);
    innerButton = hold(*this, button);
    // Cleared before refreshPicture(), which would otherwise try to remove a sprite that
    // removeAllChildren() has already taken away.
    imageSprite = nullptr;
    refreshPicture();
}

void LargeImageButton::refreshPicture() {
    if (imageSprite) imageSprite->removeFromParent();
    imageSprite = nullptr;
    // With an empty name, or a picture that cannot be opened, the button stays bare but keeps its
    // click handler, which still gives imageName as the answer.
    if (!imageName.value.empty()) {
        if (const Ref<Sprite> picture = Sprite::create(MainDepot().imagePath(imageName.value))) {
            imageSprite = add(picture, {.at = facePlace(*this), .anchor = Anchor::Middle});
        }
    }
}

void LargeImageButton::handleButtonDown() {
    if (imageSprite) imageSprite->setPosition(facePlace(*this) - Vec2{0, kPressDrop});
}

void LargeImageButton::handleButtonUp() {
    if (imageSprite) imageSprite->setPosition(facePlace(*this));
}

// Speaker

void SoundButton::init(SizeKind kind) {
    sizeKind = kind;
    clearInternals();
    refreshChildNodes();
}

SoundButton::~SoundButton() {
    // The sound is stopped with its button, so that a stage taken down does not leave it playing.
    stop();
}

void SoundButton::clearInternals() {
    setCascadeOpacity(true);
    enabled.callback = [this](bool isEnabled) {
        // Unlike the answer buttons, the speaker does not ask to stay bright while it is disabled.
        if (innerButton) innerButton->setEnabled(isEnabled);
    };
    enabled.update(true);
}

void SoundButton::refreshChildNodes() {
    removeAllChildren();
    const Ref<ui::Button> button =
        ui::Button::create(speakerPicture(sizeKind, "normal"), speakerPicture(sizeKind, "touch"));
    button->setOnClick([this] {
        const NodeScopeGuard guard(this);
        // A tap reports through onPlay; code that calls play() itself gets no such report.
        play();
        if (onPlay) onPlay();
    });
    innerButton = hold(*this, button);
}

void SoundButton::play() {
    effect.stop();
    effect.play();
}

void SoundButton::stop() {
    effect.stop();
}

// Corner

void HiddenBackButton::init() {
    setCascadeOpacity(true);
    refreshChildNodes();
}

void HiddenBackButton::refreshChildNodes() {
    removeAllChildren();
    const Ref<ui::Button> button =
        ui::Button::create(MainDepot().asset("/ChildNodes/Digital-Quiz_button_back_normal.png"));
    button->setName("back");
    button->setOnClick([this] {
        const NodeScopeGuard guard(this);
        if (onTrigger) onTrigger();
    });
    hold(*this, button);
}

// Dot

void RedDot::init() {
    setCascadeOpacity(true);
    refreshChildNodes();
}

void RedDot::refreshChildNodes() {
    removeAllChildren();
    const Ref<Sprite> dot =
        Sprite::create(MainDepot().asset("/ChildNodes/Digital-Quiz_image_dot.png"));
    // A missing dot picture leaves an empty node, where hold() would throw for a button.
    if (!dot) return;
    setContentSize(dot->contentSize());
    add(dot, {.at = dot->contentSize().middle(), .anchor = Anchor::Middle, .name = "dot"});
}

}  // namespace zavedorovu::digitalquiz
