#include "menus/common/PasswordPrompt.h"

#include "core/NativeAlert.h"
#include "engine/ui/Button.h"
#include "host/Host.h"
#include "menus/common/MenuParts.h"
#include "menus/common/Navigation.h"
#include "toolkit/TextButton.h"

namespace {

constexpr Size kSize{500, 500};
constexpr Vec2 kFieldPosition{250, 350};
constexpr Vec2 kCancelPosition{125, 150};
constexpr Vec2 kConfirmPosition{375, 150};
const TextStyle kLettering{.font = kBoldFont, .size = 50};

}  // namespace

void PasswordPrompt::showOver(Node& screen, Request request) {
    create<PasswordPrompt>(&screen, std::move(request))->show(&screen, /*animated=*/true);
}

void PasswordPrompt::init(Node* screen, Request request) {
    PopupBase::init(screen, kSize);
    onAccepted_ = std::move(request.onAccepted);
    field_ = add(ui::TextField::create(
                     {.placeholder = request.placeholder, .style = kLettering, .masked = true}),
                 {.at = kFieldPosition});
    addTextButton(*this, "Cancel", kLettering, {.at = kCancelPosition},
                  [this] { dismiss(/*animated=*/true); });
    addTextButton(*this, request.confirmTitle, kLettering, {.at = kConfirmPosition},
                  [this] { checkPassword(); });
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
