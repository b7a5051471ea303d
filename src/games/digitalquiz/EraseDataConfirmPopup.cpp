#include "games/digitalquiz/EraseDataConfirmPopup.h"

#include <fmt/format.h>

#include "base/Palette.h"
#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "games/digitalquiz/MainDepot.h"
#include "toolkit/Fonts.h"
#include "toolkit/NodeScopeGuard.h"

namespace zavedorovu::digitalquiz {
namespace {

// The popup dims the test, as the school's popups dim what lies under them, and holds its
// message and choices on a sheet of paper.
constexpr int kDimOpacity = 150;
constexpr char kPaper[] = "/ChildNodes/Digital-Quiz_image_popup.png";
constexpr char kChoice[] = "/ChildNodes/Digital-Quiz_button_choice_{}.png";
constexpr char kSmallChoice[] = "/ChildNodes/Digital-Quiz_button_cancel_{}.png";
constexpr float kMessageHeight = 4.0f / 6;  // of the popup
// Higher than the half-sixth above "[Resume]" that its rule gives, where the two keys stood 8
// pixels apart at 1024 x 768: a finger that meant to resume must not erase a run.
constexpr float kEraseHeight = 2.8f / 6;
constexpr float kResumeHeight = 2.0f / 6;
constexpr float kCancelHeight = 1.0f / 6;
// "[Cancel]" is smaller than the other two, so that it is not pressed by chance, and still as
// large as the least text of the games.
constexpr float kChoiceFontSize = 96;
constexpr float kCancelFontSize = kSmallestTextSize;
constexpr float kTitleRise = 6;  // above the middle of a choice, whose lower edge is thicker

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
    add(ColorLayer::create(palette::kInk.withAlpha(kDimOpacity)),
        {.at = windowArea.origin, .size = windowArea.size});
    addIfAny(Sprite::create(depot.asset(kPaper)), {.at = size.middle()});

    const std::string message =
        eraseMessage(classroom.value, studentNumber.value, lastProblemLabel.value, finished.value);
    add(Label::create(message, {.font = depot.defaultFont(),
                                .size = depot.defaultFontSize(),
                                .color = depot.defaultFontColor(),
                                .align = Align::Center}),
        {.at = {size.width / 2, size.height * kMessageHeight}, .anchor = Anchor::Middle});

    if (!finished.value) {
        addChoice(kEraseTitle, false, kEraseHeight, onEraseAndRestart);
        addChoice(kResumeTitle, false, kResumeHeight, onResume);
    }
    addChoice(kCancelTitle, true, kCancelHeight, onCancel);
}

void EraseDataConfirmPopup::addChoice(const std::string& title, bool isSmall, float heightShare,
                                      std::function<void()>& callback) {
    const MainDepot depot;
    const char* picture = isSmall ? kSmallChoice : kChoice;
    const Ref<ui::Button> button =
        ui::Button::create(depot.asset(fmt::format(fmt::runtime(picture), "normal")),
                           depot.asset(fmt::format(fmt::runtime(picture), "touch")));
    button->setPressZoom(0);
    button->setName(title);
    button->add(Label::create(title, {.font = depot.defaultFont(),
                                      .size = isSmall ? kCancelFontSize : kChoiceFontSize,
                                      .color = depot.defaultFontColor()}),
                {.at = button->contentSize().middle() + Vec2{0, kTitleRise}});
    button->setOnClick([this, &callback] {
        const NodeScopeGuard guard(this);
        if (callback) callback();
    });
    add(button, {.at = {width() / 2, heightShare * height()}, .anchor = Anchor::Middle});
}

}  // namespace zavedorovu::digitalquiz
