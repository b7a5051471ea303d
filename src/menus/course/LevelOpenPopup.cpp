#include "menus/course/LevelOpenPopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/CurriculumManager.h"
#include "core/UserManager.h"
#include "engine/Files.h"
#include "locale/GameSoundManager.h"
#include "locale/LanguageManager.h"
#include "locale/SoundEffect.h"
#include "menus/common/MenuParts.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Labels.h"
#include "toolkit/fish/Fish.h"

namespace {

const std::string kFolder = "CoopScene/LevelOpenPopup/";

constexpr Size kSize{1626, 1210};
constexpr Vec2 kThumbnailCorner{30, 906};
constexpr Vec2 kPanelPosition{813, 1110};
constexpr Vec2 kBubbleCorner{202, 748};
constexpr Vec2 kStartFoot{813, 114};
constexpr Vec2 kClosePosition{1522, 1070};

constexpr int kScreenshots = 3;
constexpr int kFirstLevelScreenshots = 2;
constexpr float kScreenshotsY = 330;
constexpr float kFirstOfThreeScreenshotsX = 178;
constexpr float kScreenshotSpacing = 427;
constexpr float kScreenshotWidth = 300;
constexpr Vec2 kScreenshotOffset{0, -14};

constexpr Vec2 kPaperOffset{0, -70};
constexpr Size kFishBox{528, 281};
constexpr float kFishDrop = 50;  // from the top of the paper

constexpr Color kCream{255, 249, 235};

// A text on a picture, placed from the picture's middle.
struct Caption {
    float fontSize;
    Vec2 offset;
    Color color = kCream;
    Align align = Align::Left;
    float width = 0;  // past which it is drawn narrower; none when 0
    Vec2 anchor = Anchor::Middle;
};

// The popup is drawn at up to 1.4 times its places, as large as keeps it within a 4:3 window's
// margins and below the coin tab, and its words are set larger still, at the least size of text
// at the popup's scale where that is larger: at 50 and 35 they stood 25 and 18 pixels high at
// 1280 x 900, and at 62 and 56 still 38 and 35.
constexpr float kDrawnScale = 1.4f;
constexpr float kMargin = 40;
constexpr Caption kTitleCaption{62, {0, -5}};
// In the middle of the bubble's body, below its tail, and within its rounded ends.
constexpr Caption kBubbleCaption{56, {0, -30}, {65, 5, 5}, Align::Center, 1100};
constexpr Caption kFreeStartCaption{62, {0, -2}};
constexpr Caption kPricedStartCaption{62, {0, 35}};
// Its digits begin a little to the right of the coin that the key's picture draws, 8 to the left
// of its middle: centred at 20, those of the least size of text touched the coin.
constexpr Caption kPriceCaption{.fontSize = 56, .offset = {6, -40}, .anchor = Anchor::MiddleLeft};

constexpr Color kPressedStartColor{255, 179, 48};
constexpr Color kPressedPriceColor{255, 175, 48};
// Too few coins: the grey key says that it is off, and its words stand on it in a pale grey,
// whole. Drawn see-through on the paper, as its look once was, its words stood at 3.7:1 and the
// price in a faint coral at 1.2:1, where a child must read what the quiz costs.
constexpr Color kUnaffordableColor{190, 249, 249};

// A picture that is missing leaves its place empty.
Sprite* addPicture(Node& parent, const std::string& name, Vec2 position,
                   Vec2 anchor = Anchor::BottomLeft) {
    Sprite* sprite = parent.add(create<Sprite>(), {.at = position, .anchor = anchor});
    sprite->setPicture(kFolder + name);
    return sprite;
}

// No smaller than `leastSize`; a text wider than the caption's width is drawn narrower, not lower.
Label* addCaption(Node& parent, const std::string& text, const Caption& caption, float leastSize) {
    Label* label = parent.add(MavoUtil::createLabel(text, std::max(caption.fontSize, leastSize), {},
                                                    kSystemFont, caption.color, caption.align),
                              {.at = parent.middle() + caption.offset, .anchor = caption.anchor});
    if (caption.width > 0 && label->width() > caption.width) {
        label->setScale(caption.width / label->width(), 1);
    }
    return label;
}

Ref<ui::Button> createButton(const std::string& normal, const std::string& pressed) {
    const Ref<ui::Button> button = ui::Button::create(kFolder + normal, kFolder + pressed);
    button->setPressZoom(0);
    return button;
}

std::string lessonLanguage() {
    return LanguageManager::getInstance().getCurrentLanguageCode();
}

void speakGuide(const char* recording) {
    sounds().playEffectSoundForAutoStart(kFolder + "Audio/" + lessonLanguage() + "/" + recording);
}

void soundStart() {
    sounds().stopAllEffects();
    SoundEffect(kButtonSound).play();
}

}  // namespace

// Below the band of the back arrow and the coin tab, as large as the room there allows, and with
// its dimming over everything of the screen.
void LevelOpenPopup::standClear(const Node& screen) {
    const float room = freeArea(screen).maxY() - 2 * kMargin;
    setScale(std::min(kDrawnScale, room / height()));
    setY(kMargin + room / 2);
    leastTextSize_ = kSmallestTextSize * kGameSize.scaleToFit(winSize()) / scale();
    const auto topmost = std::ranges::max_element(screen.children(), {}, &Node::zOrder);
    if (topmost != screen.children().end()) z = (*topmost)->zOrder() + 1;
}

Ref<LevelOpenPopup> LevelOpenPopup::create(Node* parent) {
    return ::create<LevelOpenPopup>(parent);
}

void LevelOpenPopup::init(Node* parent) {
    PopupBase::init(parent, kSize);
    if (parent) standClear(*parent);
}

void LevelOpenPopup::setup(const std::string& levelID) {
    const LevelCurriculum* level = CurriculumManager::getInstance().findCurriculum(levelID);
    addPicture(*this, "popup_pretest_bg.png", {});
    if (level && level->levelNumber == kFishBowlLevel) {
        setupFishBowl(*level);
    } else if (level) {
        setupPlacement(*level);
    }
    addCloseButton();
}

void LevelOpenPopup::setupPlacement(const LevelCurriculum& level) {
    const std::string egg = fmt::format("zavedorovu_pretest_egg_{}_{}.png",
                                        subjectOf(level.categoryChar), level.levelNumber);
    addHeading(egg, level.categoryChar, level.categoryName,
               "Do you want to take a test on this egg?");
    addScreenshots(level);
    addStartButton("main_button_normal.png", "main_button_active.png");
    addCaption(*startButton_, localized("Start"), kFreeStartCaption, leastTextSize_);
    startButton_->setOnClick([this] { startPlacement(); });
    speakGuide("guide.m4a");
}

void LevelOpenPopup::setupFishBowl(const LevelCurriculum& level) {
    const int fishWon = currentUser().getFishPresentCurrentProgressLevel(level.levelID);
    const auto* tested =
        CurriculumManager::getInstance().findCurriculum(level.categoryChar, fishWon);
    addHeading("pretest_image_thumbnail_fishbowl.png", level.categoryChar,
               tested ? tested->categoryName : "", "Take the quiz to add me to your sea world!");

    Sprite* paper =
        addPicture(*this, "pretest-popup_image_paper.png", middle() + kPaperOffset, Anchor::Middle);
    paper->addIfAny(
        Fish::create(level.categoryChar, fishWon + 1, /*rare=*/false, /*skin=*/1, /*grey=*/false),
        {.at = {paper->width() / 2, paper->height() - kFishDrop},
         .anchor = Anchor::MiddleTop,
         .size = kFishBox});
    addPricedStartButton();
    startButton_->setOnClick([this] { startFishQuiz(); });
    speakGuide("takequiztoaddmeseaworld.m4a");
}

void LevelOpenPopup::addHeading(const std::string& thumbnail, char course, const std::string& title,
                                const std::string& line) {
    addPicture(*this, thumbnail, kThumbnailCorner);
    const std::string panel = fmt::format("zavedorovu_pretest_panel_{}.png", subjectOf(course));
    addCaption(*addPicture(*this, panel, kPanelPosition, Anchor::Middle), title, kTitleCaption,
               leastTextSize_);
    addCaption(*addPicture(*this, "zavedorovu_pretest_saying.png", kBubbleCorner), localized(line),
               kBubbleCaption, leastTextSize_);
}

void LevelOpenPopup::addScreenshots(const LevelCurriculum& level) {
    const std::string series =
        level.categoryChar == kLiteracyCourse ? lessonLanguage() + "/L" : "math/M";
    const int count = level.levelNumber == 1 ? kFirstLevelScreenshots : kScreenshots;
    const float firstX =
        kFirstOfThreeScreenshotsX + (kScreenshots - count) * kScreenshotSpacing / 2;
    for (int index = 0; index < count; ++index) {
        Sprite* frame = addPicture(*this, "popup_pretest_screenshotbg.png",
                                   {firstX + index * kScreenshotSpacing, kScreenshotsY});
        const auto name =
            fmt::format("ScreenShot/{}{}_{}.png", series, level.levelNumber, index + 1);
        if (!files::exists(kFolder + name)) continue;
        Sprite* shot =
            addPicture(*frame, name, frame->middle() + kScreenshotOffset, Anchor::Middle);
        if (shot->width() > kScreenshotWidth) shot->setScale(kScreenshotWidth / shot->width());
    }
}

void LevelOpenPopup::addStartButton(const std::string& normal, const std::string& pressed) {
    startButton_ =
        add(createButton(normal, pressed), {.at = kStartFoot, .anchor = Anchor::MiddleBottom});
}

void LevelOpenPopup::addPricedStartButton() {
    const bool isAffordable = currentUser().getStars() >= kFishQuizPrice;
    if (isAffordable) {
        addStartButton("pretest-popup_button_normal.png", "pretest-popup_button_touch.png");
    } else {
        addStartButton("pretest-popup_button_disabled.png", "pretest-popup_button_disabled.png");
    }
    Label* start =
        addCaption(*startButton_, localized("Start"), kPricedStartCaption, leastTextSize_);
    Label* price = addCaption(*startButton_, localized(std::to_string(kFishQuizPrice)),
                              kPriceCaption, leastTextSize_);

    if (isAffordable) {
        startButton_->setOnTouch([this, start, price](TouchPhase) {
            const bool isPressed = startButton_->isHighlighted();
            start->setTextColor(isPressed ? kPressedStartColor : kCream);
            price->setTextColor(isPressed ? kPressedPriceColor : kCream);
        });
    } else {
        start->setTextColor(kUnaffordableColor);
        price->setTextColor(kUnaffordableColor);
        startButton_->setEnabled(false);
    }
}

void LevelOpenPopup::addCloseButton() {
    closeButton_ = add(createButton("zavedorovu_pretest_button_close_normal.png",
                                    "zavedorovu_pretest_button_close_active.png"),
                       {.at = kClosePosition});
    closeButton_->setOnClick([this] {
        sounds().stopAllEffects();
        dismiss(/*animated=*/true);
    });
}

// Both starts are refused once the popup is on its way out.

void LevelOpenPopup::startPlacement() {
    if (!isShown()) return;
    soundStart();
    if (onStart) onStart();
    dismiss(/*animated=*/true);
}

void LevelOpenPopup::startFishQuiz() {
    if (!isShown()) return;
    soundStart();
    if (!onFishStart) return;
    startButton_->setTouchEnabled(false);
    closeButton_->setTouchEnabled(false);
    onFishStart(startButton_->worldBox().middle());
}
