#include "games/digitalquiz/EraseDataConfirmPopup.h"

#include <fmt/format.h>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "games/digitalquiz/MainDepot.h"
#include "toolkit/NodeScopeGuard.h"

namespace zavedorovu::digitalquiz {
namespace {

constexpr char kBackground[] = "/Background/digitalquiz_background.png";
constexpr float kMessageHeight = 4.0f / 6;  // of the popup
constexpr float kEraseHeight = 2.5f / 6;
constexpr float kResumeHeight = 2.0f / 6;
constexpr float kCancelHeight = 1.0f / 6;
constexpr float kCancelScale = 0.5f;  // of the font size, so that it is not pressed by chance

}  // namespace

std::string eraseMessage(const std::string& classroom, int studentNumber,
                         const std::string& lastProblemLabel, bool finished) {
    return fmt::format("Warning: Data exists\n\nClass {}, Number {}\n{}", classroom, studentNumber,
                       finished ? "Finished!" : lastProblemLabel);
}

void EraseDataConfirmPopup::init() {
    setContentSize(MainDepot::gameSize());
    clearInternals();
    refreshChildNodes();
}

void EraseDataConfirmPopup::clearInternals() {
    setCascadeOpacity(true);
    const auto rebuild = [this](auto&&) { refreshChildNodes(); };
    classroom.callback = rebuild;
    studentNumber.callback = rebuild;
    lastProblemLabel.callback = rebuild;
    finished.callback = rebuild;
}

void EraseDataConfirmPopup::refreshChildNodes() {
    removeAllChildren();
    const Size size = contentSize();
    const MainDepot depot;
    Node* ground = add(create<Node>(), {.size = size});
    if (const Ref<Sprite> picture = Sprite::create(depot.asset(kBackground))) {
        picture->setBlend(Blend::Opaque);
        ground->add(picture, {.at = size.middle(),
                              .anchor = Anchor::Middle,
                              .scale = depot.scaleToCover(size, picture->contentSize())});
    }

    const std::string message =
        eraseMessage(classroom.value, studentNumber.value, lastProblemLabel.value, finished.value);
    add(Label::create(message, {.font = depot.defaultFont(),
                                .size = depot.defaultFontSize(),
                                .color = depot.defaultFontColor()}),
        {.at = {size.width / 2, size.height * kMessageHeight}, .anchor = Anchor::Middle});

    if (!finished.value) {
        addChoice(kEraseTitle, depot.defaultFontSize(), kEraseHeight, onEraseAndRestart);
        addChoice(kResumeTitle, depot.defaultFontSize(), kResumeHeight, onResume);
    }
    addChoice(kCancelTitle, depot.defaultFontSize() * kCancelScale, kCancelHeight, onCancel);
}

void EraseDataConfirmPopup::addChoice(const std::string& title, float fontSize, float heightShare,
                                      std::function<void()>& callback) {
    const MainDepot depot;
    const Ref<ui::Button> button = ui::Button::createWithTitle(
        title, {.font = depot.defaultFont(), .size = fontSize, .color = depot.defaultFontColor()});
    button->setName(title);
    button->setOnClick([this, &callback] {
        const NodeScopeGuard guard(this);
        if (callback) callback();
    });
    add(button, {.at = {width() / 2, heightShare * height()}, .anchor = Anchor::Middle});
}

}  // namespace zavedorovu::digitalquiz
