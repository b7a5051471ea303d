// One level's room in a coop: a nest with the level's egg or creature, a number and a lamp. It
// starts dark.
#pragma once

#include <functional>
#include <string>

#include "core/Curriculum.h"
#include "menus/common/Bird.h"

// Pictures lie in "CoopScene/"; "{}" in a name stands for "literacy" or "math".
struct RoomStyle {
    struct Picture {
        const char* name;
        Vec2 at;
        Vec2 anchor;
    };
    struct Nest {
        Picture picture;
        Vec2 feet;
    };

    Size size;
    Picture numberPanel;
    int lastNumberedLevel;
    Nest nest;
    Nest specialNest;  // from the special course up
    Picture light;
    Picture shade;
    float shadowDrop;
};

// The path of a picture of the coop of course 'L' or 'M'.
std::string coopPicture(std::string_view name, char course);

class Room : public Node {
public:
    static constexpr float kCreatureScale = 0.7f;

    // `style` must outlive the room.
    void init(const RoomStyle* style, const LevelCurriculum& level);

    // It leaves the room while it hatches.
    Bird& creature() const { return *creature_; }
    int level() const { return creature_->level; }
    const std::string& levelID() const { return creature_->levelID; }

    // True from the moment of switching, also while the lamp still flickers.
    bool isLit() const { return lit_; }
    void turnLight(bool on, bool animated);
    // When a flicker has ended.
    std::function<void(Room&)> onLightChanged;

    void addShadow(bool egg);
    void removeShadow();
    void bringShadeToFront();
    // Whether an open fish bowl is offered in a course that has all twelve rooms.
    bool isEnableFishPresent() const { return false; }

private:
    void setupRoom(const LevelCurriculum& level);
    Sprite* addPicture(const RoomStyle::Picture& picture);
    void addNumberPanel();
    void showLight(bool on);

    const RoomStyle* style_ = nullptr;
    Ref<Bird> creature_;
    Sprite* shadow_ = nullptr;
    Sprite* light_ = nullptr;
    Sprite* shade_ = nullptr;
    bool lit_ = false;
};

// The cream of the lettering on a coop's wooden boards.
inline constexpr Color kBoardTextColor{255, 252, 219};
