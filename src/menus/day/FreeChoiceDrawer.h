// The games that a child may replay at will, in a drawer along the bottom of a day board. Closed,
// only its top shows; a touch there slides it up, and down again. A subclass draws it and its
// cells.
#pragma once

#include <functional>
#include <string>

#include "engine/Sprite.h"
#include "menus/day/DayProgress.h"

class FreeChoiceDrawer : public Node {
public:
    // Rebuilds the content. The drawer stays where it is.
    virtual void setGames(const FreeChoiceInfos& games);
    virtual void setOpen(bool open);
    bool isOpen() const { return isOpen_; }

    std::function<bool()> takesTouches;
    std::function<void()> onToggled;
    // Whenever it begins to open or to close, by a touch or not.
    std::function<void(bool open)> onOpenChanged;
    std::function<void(const std::string& gameName, const FreeChoiceInfo&)> onGameChosen;

protected:
    struct Shape {
        float height;
        const char* closedHandle;
        const char* openHandle;
        float shownWhenClosed = 135;
        // The middle of the handle below the drawer's top, closed and open.
        float closedHandleDrop = 55;
        float openHandleDrop = 55;
    };

    explicit FreeChoiceDrawer(const Shape& shape);

    virtual Ref<Node> createBackground() const = 0;
    // With its size, and its place as the game of that index.
    virtual Ref<Node> createCell(int index, const std::string& gameName,
                                 const FreeChoiceInfo& info) const = 0;
    // The child has touched the drawer itself.
    virtual void toggle();

    bool isOpen_ = false;

private:
    Vec2 closedPosition() const;
    std::string handlePicture() const;
    Vec2 handlePosition() const;
    void listenToCell(Node& cell, const std::string& gameName, const FreeChoiceInfo& info);

    const Shape shape_;
    Sprite* handle_ = nullptr;
};
