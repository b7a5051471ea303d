/*
 * Pushes menus onto the stage and pops them, each with a fade. Neither way asks `canNavigate`
 * itself, so a caller that answers a tap has to ask first.
 */
#include "menus/common/Navigation.h"

#include "core/Screens.h"
#include "engine/Stage.h"
#include "menus/day/DailyScene2.h"
#include "menus/gameselect/GameSelectScene.h"

namespace {

constexpr Seconds kMenuFadeTime = 0.8f;
constexpr Seconds kReturnFadeTime = 0.5f;

constexpr auto kDayBoardName = "DailyScene2";
constexpr auto kGameBoardName = "GameSelectScene";

}  // namespace

bool canNavigate() {
    return !stage().isEnding() && !stage().isChangePending();
}

void pushMenu(const Ref<Scene>& scene, const std::string& name) {
    scene->setName(name);
    stage().push(screens().withTouchLogger(scene), kMenuFadeTime);
}

void popMenu() {
    stage().pop(kReturnFadeTime);
}

void pushDayBoard(const std::string& levelID) {
    stage().fitToWindow();
    const Ref<Scene> board =
        buildScreen(kDayBoardName, [&] { return DailyScene2::createScene(levelID); });
    // An empty `board` gives way to the error screen, which then goes by the day board's name.
    pushMenu(board ? board : screens().error(), kDayBoardName);
}

void pushGameBoard() {
    stage().fitToWindow();
    pushMenu(buildScreen(kGameBoardName, GameSelectScene::createScene), kGameBoardName);
}
