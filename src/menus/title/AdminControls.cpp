#include "menus/title/AdminControls.h"

#include "core/NativeAlert.h"
#include "core/UserManager.h"
#include "engine/NineSlice.h"
#include "host/Host.h"
#include "menus/common/MenuParts.h"
#include "menus/common/Navigation.h"
#include "menus/title/MainScene.h"
#include "toolkit/Labels.h"
#include "toolkit/Reach.h"

namespace {

constexpr auto kNotice =
    "You are in admin mode: please use the features below to access all of Tarsa School’s "
    "content. Select “Add Coins” to access the tools section.";
// The notice and the keys stand on a board along the window's lower margin, in the least size of
// text: at 50, at the top of the window, the notice stood 21 pixels high at 1024 x 768 and its keys
// lay over the literacy coop at 1920 x 1080, which shows less of the sky.
constexpr auto kBoard = "MainScene/for-manager_board.png";
constexpr float kBoardWidth = 2200;
constexpr Size kNoticeBox{2000, 0};
constexpr float kFontSize = kSmallestTextSize;
// Within the board, from its top down: the notice, then the keys' row.
constexpr float kBoardPadding = 50;
constexpr float kButtonsGap = 20;
constexpr float kButtonsHeight = 150;

constexpr float kButtonSpacing = 480;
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
    const Ref<Label> notice =
        MavoUtil::createLabel(kNotice, kFontSize, kNoticeBox, kBoldFont, Color::Black);
    const float height = 2 * kBoardPadding + notice->height() + kButtonsGap + kButtonsHeight;
    board_ = add(create<Node>(), {.at = {width() / 2, windowMarginInWorld()},
                                  .anchor = Anchor::MiddleBottom,
                                  .size = {kBoardWidth, height}});
    board_->addIfAny(NineSlice::create(kBoard, {.size = board_->contentSize()}),
                     {.at = board_->middle()});
    // Its lines end well short of their box: the paragraph stands in the middle of the board, not
    // against its left side.
    const float offCentre = notice->textRect().midX() - notice->width() / 2;
    board_->add(notice, {.at = {kBoardWidth / 2 - offCentre, height - kBoardPadding},
                         .anchor = Anchor::MiddleTop});
    addButton("Reset", -1, [this] { reset(); });
    addCoinsButton_ = addButton("Add coins", 0, [this] { addCoins(); });
    addButton("Open all", 1, [this] { openAll(); });
}

ui::Button* AdminControls::addButton(const std::string& caption, int column,
                                     std::function<void()> action) {
    ui::Button* button = board_->add(
        ui::Button::create("MainScene/for-manager_button_normal.png",
                           "MainScene/for-manager_button_touch.png"),
        {.at = {kBoardWidth / 2 + column * kButtonSpacing, kBoardPadding + kButtonsHeight / 2}});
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
