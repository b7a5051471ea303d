/*
 * Builds a popup that hangs from the top of the window, with a title, a picture of the game and a
 * numbered button for each level. init() keeps the name and the options first, because the parts
 * it then adds read them. A press on a level goes to start(), which asks `mayStart`, logs the
 * choice, launches the game and closes the popup. The close button logs and closes without
 * launching anything.
 */
#include "menus/day/FreeChoicePopup.h"

#include "core/CCAppController.h"
#include "core/StrictLogManager.h"
#include "engine/ui/Button.h"
#include "menus/common/MenuParts.h"
#include "menus/day/DayParts.h"
#include "toolkit/Labels.h"
#include "toolkit/touch/Listeners.h"

namespace {

// Below the top.
constexpr float kPanelDrop = 120;
constexpr float kPictureDrop = 600;

constexpr Size kTitleBox{900, 0};
constexpr Color kTitleColor{255, 210, 74};
constexpr Size kNameBox{800, 500};
// Measured up from the foot, unlike the drops above.
constexpr float kCloseY = 1600;
constexpr float kRopesHeight = 170;  // of the window's picture, above its panel

constexpr int kColumns = 10;
constexpr float kLevelStep = 140;
constexpr float kLevelsY = 630;  // the middle of all their rows
constexpr Vec2 kNumberOffset{2, -6};

}  // namespace

// Levels count from 1 and fill rows of ten from the top. The block is centred on the window's
// middle and `kLevelsY`, but a last row that is not full begins at the left. In a window 2000
// wide, 13 levels make two rows: level 1 stands at (370, 700), level 10 at (1630, 700) and level
// 13 at (650, 560).
Vec2 FreeChoicePopup::levelPosition(int level, int levelCount, float windowWidth) {
    const int columns = std::min(levelCount, kColumns);
    // Rounds up, so that 10 levels take one row and 11 take two.
    const int rows = (levelCount + kColumns - 1) / kColumns;
    const Vec2 first =
        Vec2{windowWidth / 2, kLevelsY} + Vec2{1 - columns, rows - 1} * kLevelStep / 2;
    return first + Vec2{(level - 1) % kColumns, -((level - 1) / kColumns)} * kLevelStep;
}

void FreeChoicePopup::init(Node* board, const std::string& gameName, int levelCount,
                           const Options& options) {
    // The base comes first, since the parts are placed by the popup's width and height.
    PopupBase::init(board, winSize());
    gameName_ = gameName;
    options_ = options;
    fromTop = true;
    setAllowDismissByTouchingOutside(true);

    addWindow();
    addTitle();
    addPicture();
    addCloseButton();
    // A count of 0 adds no buttons, and levelPosition() is then not asked.
    for (int level = 1; level <= levelCount; ++level) {
        addLevelButton(level, levelPosition(level, levelCount, width()));
    }
}

void FreeChoicePopup::addWindow() {
    Sprite* window = add(Sprite::create(dayPicture("daily_freechoice_popup_window.png")),
                         {.at = contentSize().at(Anchor::MiddleTop), .anchor = Anchor::MiddleTop});
    // Any touch that gets past the window's panel closes the popup. The ropes that it hangs from
    // are no part of what a finger meets.
    Node* panel = window->add(
        create<Node>(),
        {.anchor = Anchor::BottomLeft, .size = {window->width(), window->height() - kRopesHeight}});
    listenToTouchDown(*panel, {});
}

void FreeChoicePopup::addTitle() {
    Sprite* panel = add(Sprite::create(dayPicture("daily_freechoice_popup_panel.png")),
                        {.at = {width() / 2, height() - kPanelDrop}, .anchor = Anchor::MiddleTop});
    panel->add(MavoUtil::createLabelMultilineToFit(options_.title, options_.titleSize, kTitleBox,
                                                   options_.titleFont, kTitleColor, Align::Center),
               {.at = panel->middle()});
}

void FreeChoicePopup::addPicture() {
    const Placement placement{.at = {width() / 2, height() - kPictureDrop}};
    // Without a thumbnail the game's name takes the same place, so the child can still tell which
    // game it is.
    if (addIfAny(Sprite::create(thumbnailOf(gameName_)), placement)) return;
    add(MavoUtil::createLabel(gameName_, options_.nameSize, kNameBox, kBoldFont, Color::Black),
        placement);
}

void FreeChoicePopup::addCloseButton() {
    ui::Button* button = add(ui::Button::create(dayPicture("daily_freechoice_close_normal.png"),
                                                dayPicture("daily_freechoice_close_active.png")),
                             {.at = {options_.closeX, kCloseY}, .name = "close"});
    button->setPressZoom(0);
    button->setOnClick([this] {
        eventLog().dayChoice_CloseFreeChoiceLevelPopup();
        close();
    });
}

void FreeChoicePopup::addLevelButton(int level, Vec2 position) {
    ui::Button* button =
        add(ui::Button::create(dayPicture("daily_freechoice_popup_level_normal.png"),
                               dayPicture("daily_freechoice_popup_level_done.png"),
                               dayPicture("daily_freechoice_popup_level_unavailable.png")),
            {.at = position, .tag = level});
    button->add(MavoUtil::createLabel(std::to_string(level), options_.numberSize, {}, kBoldFont,
                                      Color::White),
                {.at = button->middle() + kNumberOffset});
    // The level is captured by value, as each button must keep its own number after the loop has
    // moved on.
    button->setOnClick([this, level] { start(level); });
}

void FreeChoicePopup::start(int level) {
    // A refusal leaves the popup open and logs nothing, so the same level can be pressed again.
    if (!options_.mayStart()) return;
    eventLog().dayChoice_ChooseFreeChoiceGame(gameName_, level);
    launcher().startFreeChoiceGame(gameName_, level);
    close();
}
