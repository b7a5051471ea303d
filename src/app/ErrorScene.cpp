#include "app/ErrorScene.h"

#include "engine/Label.h"
#include "locale/LanguageManager.h"
#include "toolkit/GameFrame.h"

namespace {

constexpr auto kFont = "fonts/Aileron-Regular.otf";
constexpr float kFontSize = 200;

}  // namespace

void ErrorScene::init() {
    addBackButton(*this);
    add(Label::create(localized("Error"), {.font = kFont, .size = kFontSize}), {.at = middle()});
}
