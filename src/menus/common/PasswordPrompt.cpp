#include "menus/common/PasswordPrompt.h"

#include <algorithm>

#include "base/Palette.h"
#include "core/NativeAlert.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "host/Host.h"
#include "menus/common/MenuParts.h"
#include "menus/common/Navigation.h"
#include "toolkit/Fonts.h"
#include "toolkit/TextButton.h"

namespace {

const std::string kFolder = "Common/Controls/PasswordPrompt/";

constexpr Size kSize{500, 500};
constexpr Vec2 kFieldPosition{250, 350};
constexpr Vec2 kCancelPosition{125, 150};
constexpr Vec2 kConfirmPosition{375, 150};

// The typing starts a little in from the field's rounded left end.
constexpr Size kTypingBox{500, 90};
// A key's face stands above its lower edge, and sinks onto it while pressed.
constexpr Vec2 kCaptionLift{0, 6};
constexpr Vec2 kPressedCaptionLift{0, -3};

const TextStyle kLettering{.font = kBoldFont, .size = 50};
const TextStyle kTyping{.font = kBoldFont, .size = 50, .color = palette::kInk};

// Without its pictures a key is still its title, and works.
ui::Button* addKey(Node& prompt, const std::string& role, const std::string& title, Vec2 position,
                   std::function<void()> onClick) {
    const Ref<ui::Button> key = ui::Button::create(kFolder + "key_" + role + "_normal.png",
                                                   kFolder + "key_" + role + "_pressed.png");
    if (!key) return addTextButton(prompt, title, kLettering, {.at = position}, onClick);

    key->setPressZoom(0);
    Label* caption =
        key->add(Label::create(title, kLettering), {.at = key->middle() + kCaptionLift});
    key->setOnTouch([key = key.get(), caption](TouchPhase) {
        caption->setPosition(key->middle() +
                             (key->isHighlighted() ? kPressedCaptionLift : kCaptionLift));
    });
    key->setOnClick(std::move(onClick));
    return prompt.add(key, {.at = position});
}

}  // namespace

// Over all that the screen holds, a developer's panel too, so that nothing is touched behind it.
void PasswordPrompt::showOver(Node& screen, Request request) {
    const Ref<PasswordPrompt> prompt = create<PasswordPrompt>(&screen, std::move(request));
    const auto topmost = std::ranges::max_element(screen.children(), {}, &Node::zOrder);
    if (topmost != screen.children().end()) prompt->z = (*topmost)->zOrder() + 1;
    prompt->show(&screen, /*animated=*/true);
    // An adult types at once, without a tap on the field first.
    prompt->field_->startEditing();
}

void PasswordPrompt::init(Node* screen, Request request) {
    PopupBase::init(screen, kSize);
    // Drawn larger than its places and sizes, so that its words stand at the least size of text.
    setScale(kSmallestTextSize / kLettering.size);
    onAccepted_ = std::move(request.onAccepted);

    addIfAny(Sprite::create(kFolder + "board.png"), {.at = middle()});
    addIfAny(Sprite::create(kFolder + "field.png"), {.at = kFieldPosition});
    field_ =
        add(ui::EditBox::create(
                kTypingBox, {.placeholder = request.placeholder, .style = kTyping, .masked = true}),
            {.at = kFieldPosition});
    field_->setOnReturn([this] { checkPassword(); });
    addKey(*this, "cancel", "Cancel", kCancelPosition, [this] { dismiss(/*animated=*/true); });
    addKey(*this, "confirm", request.confirmTitle, kConfirmPosition, [this] { checkPassword(); });
}

void PasswordPrompt::checkPassword() {
    if (!canNavigate()) return;
    if (field_->text() != host().managerSettings().password) {
        NativeAlert::show("Wrong Password!", "");
        return;
    }
    dismiss(/*animated=*/false);
    onAccepted_();
}
