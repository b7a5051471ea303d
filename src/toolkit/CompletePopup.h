// The popup that ends a game: a star medal, a cheer, a word of praise and a done button. From the
// moment that it is shown, also during its delay, no touch reaches the game. Most games show it
// through `completeGameAfter` of "GameFrame.h".
#pragma once

#include <functional>
#include <string>

#include "engine/Label.h"

namespace CompletePopupNS {

// The praise in the host's language.
std::string labelText();

}  // namespace CompletePopupNS

class CompletePopup : public Node {
public:
    static constexpr int kTag = 9876;

    // Whether the running scene has one.
    static bool isUp();
    // Has them decoded and kept, so that no popup waits for them.
    static void preloadPictures();
    // Where the done button stands once the popup has come in, in window coordinates, so that
    // what a game shows at its end can keep clear of it.
    static Rect doneButtonArea();

    void init();

    // Adds the popup to the running scene. `callback` runs once, as the dismissal begins.
    void show(Seconds delay, std::function<void()> callback);
    void dismiss();
    void setTitleText(std::string text) { title_->setText(std::move(text)); }

private:
    void addOrnament(std::string_view name, const Placement& placement, Action motion = {});
    void addMedal();
    void addSparkles();
    void addDoneButton();
    void onKeyReleased(Key key);
    void accept();

    Node* dimLayer_ = nullptr;
    Node* panel_ = nullptr;
    Label* title_ = nullptr;
    std::function<void()> callback_;
    bool isDismissed_ = false;
};
