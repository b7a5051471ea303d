#include "menus/common/Navigation.h"

#include "core/Screens.h"
#include "engine/Stage.h"

namespace {

constexpr Seconds kMenuFadeTime = 0.8f;

}  // namespace

bool canNavigate() {
    return !stage().isEnding() && !stage().isChangePending();
}

void pushMenu(const Ref<Scene>& scene, const std::string& name) {
    scene->setName(name);
    stage().push(screens().withTouchLogger(scene), kMenuFadeTime);
}

void pushDayBoard(const std::string& /*levelID*/) {
    pushMenu(screens().error(), "DailyScene2");  // TODO: the day board
}

void pushGameBoard() {
    pushMenu(screens().error(), "GameSelectScene");  // TODO: the game board
}
