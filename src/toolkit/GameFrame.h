// What surrounds nearly every game: a background that covers the window, the game node, the back
// button, the dots, a developer's skip button and, at the end, the closing popup.
//
//     frame = addGameFrame(*this, {.background = kBackground, .onSkip = [this] { onSolve(); }});
//     board = frame.gameNode->add(Sprite::create(kBoard), {.at = {1280, 900}});
//     frame.progress->setMax(worksheet.size());
//
// A game that orders or places these otherwise adds them one by one. `screen` is window-sized.
#pragma once

#include <functional>
#include <string>

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "toolkit/DeviceSpec.h"
#include "toolkit/ProgressIndicator.h"
#include "toolkit/ZaveDorovuBackButton.h"

// An opaque picture, centred and scaled to cover the window.
Ref<Sprite> createBackgroundSprite(std::string_view picture);
// An empty node of `kGameSize`, scaled to fit the window. Its `anchor` lies on the same point of
// the window: with `Anchor::MiddleBottom` it stands on the lower edge.
Ref<Node> createGameNode(Vec2 anchor = Anchor::Middle);

// What part of the window a game may use, in the coordinates of `node` (the game node, or any
// node of the screen that is neither turned nor mirrored): all of the window, and the part below
// the band along its upper edge that the back arrow and the dots take.
Rect visibleArea(const Node& node);
Rect freeArea(const Node& node);

// How far inside the window's sides the back arrow, the dots and the skip button stand, in window
// units: clear of the margin that a finger and an eye need along them (`windowMarginInWorld`),
// and on a window so large that this margin is less, as far as on a small one.
float frameMargin();

// The top-left corner of the window, `frameMargin` inside it.
Placement backButtonCorner();
ZaveDorovuBackButton* addBackButton(Node& screen);
// With its `anchor` one dot's height below the middle of the upper edge, or lower where that
// would bring the dots' tops within `frameMargin` of it: with `Anchor::Middle`, they stand on it.
ProgressIndicator* addProgressIndicator(Node& screen, Vec2 anchor = Anchor::Middle);
// "Skip" in the top-right corner, in debug mode only; otherwise null.
ui::Button* addSkipButton(Node& screen, std::function<void()> onSkip);
// The same under another title, in any mode.
ui::Button* addTitledSkipButton(Node& screen, std::string title, std::function<void()> onSkip);

struct GameFrameOptions {
    std::string background;  // none when empty
    Vec2 gameAnchor = Anchor::Middle;
    Vec2 dotsAnchor = Anchor::Middle;
    bool hasDots = true;
    std::function<void()> onBack;       // before the quit, by a tap or the back key
    std::function<void()> onBackClick;  // after the quit, by a tap only
    std::function<void()> onSkip;       // without it there is no skip button
};

// The nodes belong to the screen. What the options left out is null.
struct GameFrame {
    // In the game node's coordinates. A tap on what lies there would end the play.
    Rect areaUnderBackButton() const;
    // The same as `visibleArea` and `freeArea` of the game node.
    Rect visibleArea() const;
    Rect freeArea() const;

    Sprite* background = nullptr;
    Node* gameNode = nullptr;
    ZaveDorovuBackButton* backButton = nullptr;
    ProgressIndicator* progress = nullptr;
    ui::Button* skipButton = nullptr;
};

// Adds the parts in the order in which `GameFrame` lists them.
GameFrame addGameFrame(Node& screen, const GameFrameOptions& options);

// Shows the closing popup after `delay`. Its dismissal runs `onSuccess` and completes the play.
// While that popup is up, another call does nothing.
void completeGameAfter(Seconds delay, std::function<void()> onSuccess = {});
