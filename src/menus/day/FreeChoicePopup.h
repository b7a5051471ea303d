// Offers one game's levels, under its title and picture, and starts the chosen one as free choice.
#pragma once

#include <functional>
#include <string>

#include "toolkit/PopupBase.h"

class FreeChoicePopup : public PopupBase {
public:
    // The ways in which the two day boards' popups differ.
    struct Options {
        std::string title;
        std::string titleFont;
        float titleSize;
        float nameSize;  // of the game's name, which stands in for a missing picture
        float numberSize;
        float closeX;
        // Asked at every press of a level.
        std::function<bool()> mayStart = [] { return true; };
    };

    // The middle of a level's button, among `levelCount`, in a window of that width.
    static Vec2 levelPosition(int level, int levelCount, float windowWidth);

    void init(Node* board, const std::string& gameName, int levelCount, const Options& options);

private:
    void addWindow();
    void addTitle();
    void addPicture();
    void addCloseButton();
    void addLevelButton(int level, Vec2 position);
    void start(int level);

    std::string gameName_;
    Options options_;
};
