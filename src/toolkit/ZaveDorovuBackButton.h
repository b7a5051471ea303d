// The back arrow of games and menus. A tap on it, or the back key, quits the screen through the
// launcher. `addBackButton` of "GameFrame.h" puts one in its usual corner.
#pragma once

#include <functional>

#include "engine/ui/Button.h"

class ZaveDorovuBackButton : public ui::Button {
public:
    static constexpr char kArrow[] = "Common/Controls/back_arrow_inactive.png";
    static constexpr char kPressedArrow[] = "Common/Controls/back_arrow_active.png";

    // Plays the back sound and quits, once until a back button next enters the stage.
    static void popGameScene();
    // Lets the next `popGameScene` quit again. A back button does this as it enters; a screen
    // that quits without one does it itself.
    static void allowQuit();

    void init();

    // The owner's own step before the quit. (A click handler runs after it, and only for a tap.)
    std::function<void()> onBack;
    // Of the back that `onBack` is taking: whether the back key took it rather than a tap.
    bool isByKey() const { return isByKey_; }

protected:
    void onEnter() override;

private:
    void onTouched(TouchPhase phase);
    void onKeyReleased(Key key);
    void goBack(bool byKey);

    bool isByKey_ = false;
};
