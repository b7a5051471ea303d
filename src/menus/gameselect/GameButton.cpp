/*
 * Builds one game tile as a stack of sprites on a button: the icon, a shadow behind it, a frame,
 * and a dark cover that shows while a finger presses. iconOf chooses the picture beforehand, and
 * init must run before the other members, because the level number hangs on the frame and the tap
 * handler drives the press cover that init creates. Later parts carry names, by which showLevel
 * and showCover find them again.
 */
#include "menus/gameselect/GameButton.h"

#include <fmt/format.h>

#include "base/MavoUtil.h"
#include "engine/Files.h"
#include "menus/common/MenuParts.h"

namespace {

using namespace playnames;

constexpr auto kBlankIcon = "icons/gameicon_frame_shadow.png";
constexpr auto kShadow = "icons/game_icon_frame_shadow.png";
constexpr auto kFrame = "icons/game_icon_frame.png";
constexpr auto kQuizFrame = "icons/game_icon_frame_EggQuiz.png";
constexpr auto kLevelCircle = "icons/game_level_circle.png";

constexpr float kNameSize = 30;
constexpr int kPressCoverOpacity = 128;
constexpr float kLevelCircleRise = 15;
constexpr float kLevelSize = kSmallestTextSize;
constexpr Vec2 kLevelAnchor{0.5f, 0.6f};

bool isBook(const std::string& gameName) {
    return gameName == kBook || gameName == kBookWithQuiz;
}

bool hasLevels(const GameDescription& game) {
    return !game.isEggQuiz() && !isBook(game.gameName) && game.gameName != kComprehension &&
           game.gameName != kVideo;
}

// Empty for an entry that cannot have an icon of its own.
std::string ownIconOf(const GameDescription& game) {
    const std::string& parameter = game.gameParameter;
    if (game.gameName == kVideo) {
        // Swaps the extension: "clip.mp4" gives "icons/clip.png". Without a dot, rfind returns
        // npos and the whole parameter is kept.
        return fmt::format("icons/{}.png", parameter.substr(0, parameter.rfind('.')));
    }
    const auto parts = MavoUtil::split(parameter, '_');
    // A book's icon is numbered by the second part of its parameter, so "ab_12" gives
    // "icons/book_icon_12.png".
    if (!isBook(game.gameName) || parts.size() < 2) return {};
    return fmt::format("icons/{}_icon_{}.png", game.gameName == kBook ? "book" : "bookquiz",
                       parts[1]);
}

Ref<Node> createLevelNumber(int level) {
    const std::string picture = fmt::format("icons/game_level_circle_{}.png", level);
    if (files::exists(picture)) return Sprite::create(picture);
    const auto label =
        Label::create(std::to_string(level), {.font = kBoldFont, .size = kLevelSize});
    label->setAnchor(kLevelAnchor);
    return label;
}

}  // namespace

std::string GameButton::iconOf(const GameDescription& game, bool isSpecialCourse) {
    // Tested before the mini test, so an egg quiz in a special course gets this icon whatever else
    // it is.
    if (game.isEggQuiz() && isSpecialCourse) return gameIconOf("sc-test");
    if (game.isMiniTest()) return gameIconOf("EggQuiz_MiddleTest");
    const std::string ownIcon = ownIconOf(game);
    return files::exists(ownIcon) ? ownIcon : gameIconOf(game.gameName);
}

void GameButton::init(const std::string& gameName, const std::string& icon) {
    setName(gameName);
    setPressZoom(0);
    // A missing file and a picture that fails to load end the same way, with the blank icon and
    // the name as title.
    if (!files::exists(icon) || !setPictures(icon)) {
        setPictures(kBlankIcon);
        setTitle(gameName, {.size = kNameSize});
    }
    // One step below the face, or the shadow would cover the icon.
    add(Sprite::create(kShadow), {.at = middle(), .z = face().zOrder() - 1});
    const bool isQuiz = gameName == kEggQuizLiteracy || gameName == kEggQuizMath;
    frame_ = addLayer(isQuiz ? kQuizFrame : kFrame, kFrameName);
    pressCover_ = addLayer(kShadow, kPressCoverName);
    pressCover_->apply({.opacity = kPressCoverOpacity, .color = Color::Black, .visible = false});
}

void GameButton::addLevel(const GameDescription& game) {
    if (!hasLevels(game)) return;
    const Placement corner{.at = {frame_->width(), kLevelCircleRise},
                           .anchor = Anchor::BottomRight,
                           .name = kLevelName};
    Sprite* circle = frame_->add(Sprite::create(kLevelCircle), corner);
    circle->addIfAny(createLevelNumber(game.gameLevel), {.at = circle->middle()});

    // The press cover gets a circle of its own, so that the level's corner darkens too. The
    // cascades below pass the cover's black and its half opacity on to that circle.
    pressCover_->add(Sprite::create(kLevelCircle), corner);
    pressCover_->setCascadeColor(true);
    pressCover_->setCascadeOpacity(true);
}

void GameButton::addClearedCover(bool isSpecialCourse) {
    if (isSpecialCourse) {
        addLayer("icons/game_icon_frame_block.png", kBlockCoverName);
    } else {
        addLayer("icons/game_icon_frame_completed.png", kCompleteCoverName);
    }
}

void GameButton::addCoinCover() {
    addLayer("icons/game_icon_frame_completed_coin.png", kCoinCoverName);
}

void GameButton::showLevel(bool shown) {
    if (Node* circle = frame_->child(kLevelName)) circle->setVisible(shown);
}

void GameButton::showCover(std::string_view name, bool shown) {
    if (Node* cover = child(name)) cover->setVisible(shown);
}

void GameButton::setOnTap(std::function<bool()> takesTouches, std::function<void()> onTap) {
    setOnTouch([=, this](TouchPhase phase) {
        const bool isDown = phase == TouchPhase::Began || phase == TouchPhase::Moved;
        // Ended makes isDown false, which hides the cover again. takesTouches is asked anew at
        // each phase, so a press begun before the board locks does not start anything when it
        // ends.
        pressCover_->setVisible(isDown && isHighlighted() && takesTouches());
        if (phase == TouchPhase::Ended && takesTouches()) onTap();
    });
}

Sprite* GameButton::addLayer(const char* picture, const char* name) {
    return add(Sprite::create(picture), {.at = middle(), .name = name});
}
