// A game's round icon in its frame, as the game-select board shows it. It darkens under a finger.
#pragma once

#include <functional>
#include <string>

#include "core/Curriculum.h"
#include "engine/ui/Button.h"

class GameButton : public ui::Button {
public:
    static constexpr auto kFrameName = "buttonFrame";
    static constexpr auto kPressCoverName = "gameIconCover";
    static constexpr auto kLevelName = "gameLevel";
    static constexpr auto kBlockCoverName = "gameBlockCover";
    static constexpr auto kCompleteCoverName = "gameCompleteCover";
    static constexpr auto kCoinCoverName = "gameCoinCover";

    // The icon of a curriculum entry: a book's or a video's own if it has one, else the game's.
    static std::string iconOf(const GameDescription& game, bool isSpecialCourse);

    // Without that icon it shows the game's name.
    void init(const std::string& gameName, const std::string& icon);

    // The number in the frame's corner, for the kinds of play that have levels.
    void addLevel(const GameDescription& game);
    void addClearedCover(bool isSpecialCourse);
    void addCoinCover();
    // These pass over a part that the button does not have.
    void showLevel(bool shown);
    void showCover(std::string_view name, bool shown);

    // Touches count only while `takesTouches` holds.
    void setOnTap(std::function<bool()> takesTouches, std::function<void()> onTap);

private:
    Sprite* addLayer(const char* picture, const char* name);

    Sprite* frame_ = nullptr;
    Sprite* pressCover_ = nullptr;
};
