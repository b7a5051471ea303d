#include "menus/title/AdminControls.h"

#include "core/NativeAlert.h"
#include "core/UserManager.h"
#include "host/Host.h"
#include "menus/common/MenuParts.h"
#include "menus/common/Navigation.h"
#include "menus/title/MainScene.h"
#include "toolkit/Labels.h"

namespace {

constexpr auto kNotice =
    "You are in admin mode: please use the features below to access all of Tarsa School’s "
    "content. Select “Add Coins” to access the tools section.";
constexpr Size kNoticeBox{1300, 300};
constexpr float kFontSize = 50;

constexpr float kButtonDrop = 400;  // from the top of the window
constexpr float kButtonSpacing = 400;
constexpr Vec2 kCaptionLift{0, 10};
constexpr Vec2 kPressedCaptionLift{0, 5};

constexpr int kCoinsAdded = 100;

void startOverWithIntro() {
    MainSceneSpace::state().showIntro = true;
    MainScene::replaceRunningScene();
}

}  // namespace

void AdminControls::init(CoinTab* coinTab) {
    coinTab_ = coinTab;
    add(MavoUtil::createLabel(kNotice, kFontSize, kNoticeBox, kBoldFont, Color::Black),
        {.at = {width() / 2, height() - kNoticeBox.height / 2}});
    addButton("Reset", -1, [this] { reset(); });
    addCoinsButton_ = addButton("Add coins", 0, [this] { addCoins(); });
    addButton("Open all", 1, [this] { openAll(); });
}

ui::Button* AdminControls::addButton(const std::string& caption, int column,
                                     std::function<void()> action) {
    ui::Button* button =
        add(ui::Button::create("MainScene/for-manager_button_normal.png",
                               "MainScene/for-manager_button_touch.png"),
            {.at = {width() / 2 + column * kButtonSpacing, height() - kButtonDrop}});
    Label* label =
        button->add(MavoUtil::createLabel(caption, kFontSize, {}, kBoldFont, Color::Black),
                    {.at = button->middle() + kCaptionLift});
    button->setOnTouch([button, label, action](TouchPhase phase) {
        const Vec2 lift = button->isHighlighted() ? kPressedCaptionLift : kCaptionLift;
        label->setPosition(button->middle() + lift);
        if (phase == TouchPhase::Ended && canNavigate()) action();
    });
    return button;
}

void AdminControls::reset() {
    currentUser().resetStatus();
    currentUser().updateStars(0);
    coinTab_->updateCoinLabel();
    NativeAlert::show("User Progress Reset!", "");
    startOverWithIntro();
}

void AdminControls::addCoins() {
    coinTab_->updateCoinLabel();
    currentUser().updateStars(currentUser().getStars() + kCoinsAdded);
    coinTab_->setVisible(true);
    coinTab_->addCoin(kCoinsAdded, addCoinsButton_->position(), /*row=*/true);
}

void AdminControls::openAll() {
    MainScene::openAllLevels();
    host().setUnlockFishBowl(true);
    NativeAlert::show("Cirriculum unlocked!", "");
    currentUser().setGuideCoopStatus(GuideStatus::Finished);
    currentUser().setGuideDayStatus(GuideStatus::Finished);
    startOverWithIntro();
}
