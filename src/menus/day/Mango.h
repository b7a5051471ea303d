// A badge of the day board: a fruit for a day to come, the level's creature in gold or silver for
// one that is reached, a money bag on the special course. It draws the stored progress when asked.
#pragma once

#include "menus/day/DailyScene2.h"
#include "menus/day/DayBadge.h"

class DailyScene2::Mango : public DayBadge {
public:
    // The money bags' frames, which a badge of that course needs before it is set up.
    static void loadSpecialCourseSheets(char course);

    void setupShape(int birdID, std::string levelID, int day, bool isLastDay, bool isMiniTest);
    void refresh(bool animated = false);
    void setTouched(bool pressed) override;

    // Whether the day may be chosen.
    bool isAvailable = false;

private:
    struct Look {
        std::string picture;
        float numberRise;
    };

    Look futureLook() const;
    Look reachedLook(bool isCurrent) const;
    void showLook(const Look& look, Vec2 centre);
    void showMoneyBag(bool isCurrent);
    void loadSpriteFrameForSC(bool large);
    void refreshMiniTestCrown();

    int birdID_ = 0;
    std::string levelID_;
    int day_ = 0;
    bool isLastDay_ = false;
    bool isMiniTest_ = false;
    bool isSpecialCourse_ = false;
    Sprite* moneyBagEffect_ = nullptr;
    SpriteFrames badgeFrames_;
    SpriteFrames effectFrames_;
};
