/*
 * Lays out the back button and, at the scene's middle, one large label whose text goes through
 * localized().
 */
#include "app/ErrorScene.h"

#include "engine/Label.h"
#include "locale/LanguageManager.h"
#include "toolkit/Fonts.h"
#include "toolkit/GameFrame.h"

namespace {

constexpr float kFontSize = 200;

}  // namespace

void ErrorScene::init() {
    addBackButton(*this);
    add(Label::create(localized("Error"), {.font = kFormalFont, .size = kFontSize}),
        {.at = middle()});
}
