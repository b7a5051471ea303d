// The title, at the bottom of the stack of menus: two coops on a meadow, one for each course. It
// opens with an intro, guides a new child to the literacy coop, and hides the way to debug mode.
#pragma once

#include <string>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "menus/common/Scenery.h"
#include "toolkit/CoinTab.h"

namespace MainSceneSpace {

// What outlives a title scene.
struct State {
    bool showIntro = true;
    bool isDemo = true;  // review mode, as last read from the store
};
State& state();

}  // namespace MainSceneSpace

class MainScene : public Layer {
public:
    static Ref<Scene> createScene();
    // Goes to a new title by way of the loading screen.
    static void replaceRunningScene();

    // Opens every level and clears all its days but the last, which makes every day available.
    static void openAllLevels();
    static void preloadLogo();
    // Loads the creatures of the open levels.
    static void manageCache();
    static void shakeCoop(Node* coop, int times);

    void init();
    // At every entry, and when the app returns to the foreground.
    void resume() override;

    void zoomCoop(Node* coop);
    void setDisableTouchEventForCoopGuide(bool disable);
    void confirmDebug();

protected:
    void onEnter() override;
    void onExitStarted() override { touchLocked_ = true; }

private:
    ui::Button* addCoop(const char* picture, Vec2 position);
    void fitLeavesAbove();
    ui::Button* addLeaves(const Leaves& leaves);
    void hearTapsWithinReach(ui::Button& leaves, char tap);
    void addExit();
    void placeSignLanguageNotice(bool isReviewBoardShown);

    void undoZoomAndShakes();
    void playIntro();
    void flyLogo();
    void slideLeavesIn();
    void startGuide();
    void continueGuide();
    void onCoopTapped(Node* coop);

    Scenery* scenery_ = nullptr;
    Node* leavesArea_ = nullptr;
    ui::Button* leftLeaves_ = nullptr;
    ui::Button* rightLeaves_ = nullptr;
    ui::Button* mathCoop_ = nullptr;
    ui::Button* literacyCoop_ = nullptr;
    ui::Button* exitButton_ = nullptr;
    Sprite* coopHighlight_ = nullptr;
    CoinTab* coinTab_ = nullptr;
    Node* adminControls_ = nullptr;
    Label* signLanguageLabel_ = nullptr;

    std::string leafTaps_;  // "l" and "r", since the last entry
    Node* promptCoop_ = nullptr;
    bool touchLocked_ = false;
};
