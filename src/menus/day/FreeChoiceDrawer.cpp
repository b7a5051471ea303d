/*
 * Builds a drawer from its background, handle and cells, and slides it between a closed place
 * below the window's foot and an open one at the origin. A touch on the upper part of the
 * background goes through toggle(), which logs it and calls setOpen(); a touch on an open game's
 * cell goes to `onGameChosen`. The content must be set before the drawer is first opened, since
 * setOpen() changes the handle that setGames() makes.
 */
#include "menus/day/FreeChoiceDrawer.h"

#include "core/StrictLogManager.h"
#include "engine/Actions.h"
#include "engine/Scene.h"
#include "menus/day/DayParts.h"
#include "toolkit/Motions.h"

namespace {

constexpr float kDeafHeight = 250;  // a touch lower down does not move the drawer
constexpr Seconds kSlideTime = 0.3f;

}  // namespace

FreeChoiceDrawer::FreeChoiceDrawer(const Shape& shape) : shape_(shape) {
    apply({.at = closedPosition(), .size = {winSize().width, shape.height}});
}

void FreeChoiceDrawer::setGames(const FreeChoiceInfos& games) {
    removeAllChildren();
    const Rect grip{0, kDeafHeight, width(), height() - kDeafHeight};
    add(createBackground(), {.at = middle()})->listen({.began = [=, this](const Touch& touch) {
        if (!isVisible() || !takesTouches() || !grip.contains(toLocal(touch.location))) {
            return false;
        }
        toggle();
        return true;
    }});
    handle_ = add(Sprite::create(handlePicture()), {.at = handlePosition()});

    // The map's order by name gives the places; a shut game keeps its place but gets no listener.
    for (int index = 0; const auto& [gameName, info] : games) {
        Node* cell =
            add(createCell(index++, gameName, info), {.anchor = Anchor::Middle, .name = gameName});
        if (info.isAvailable()) listenToCell(*cell, gameName, info);
    }
}

void FreeChoiceDrawer::setOpen(bool open) {
    // `isOpen_` changes here, before the handle's picture and position are read from it. Asking
    // for the present state does nothing and calls nobody.
    if (std::exchange(isOpen_, open) == open) return;
    // Moves add up, so one that is still running would leave the drawer out of place.
    stopAllActions();
    handle_->setPicture(handlePicture());
    handle_->setPosition(handlePosition());
    run(easeOut(moveTo(kSlideTime, open ? Vec2{} : closedPosition()), kGentleEase));
    if (onOpenChanged) onOpenChanged(open);
}

void FreeChoiceDrawer::toggle() {
    if (isOpen_) {
        eventLog().dayChoice_CloseFreeChoiceMenu();
    } else {
        eventLog().dayChoice_OpenFreeChoiceMenu();
    }
    setOpen(!isOpen_);
    if (onToggled) onToggled();
}

Vec2 FreeChoiceDrawer::closedPosition() const {
    // A height of 385 with 135 showing gives a y of -250.
    return {0, shape_.shownWhenClosed - shape_.height};
}

Vec2 FreeChoiceDrawer::handlePosition() const {
    return {width() / 2, height() - (isOpen_ ? shape_.openHandleDrop : shape_.closedHandleDrop)};
}

std::string FreeChoiceDrawer::handlePicture() const {
    return dayPicture(isOpen_ ? shape_.openHandle : shape_.closedHandle);
}

void FreeChoiceDrawer::listenToCell(Node& cell, const std::string& gameName,
                                    const FreeChoiceInfo& info) {
    // The name and the info are captured as copies, so the listener does not depend on the
    // caller's map; `takesTouches` and `onGameChosen` must be set by the time a touch arrives.
    cell.listen({.began = [=, this, &cell](const Touch& touch) {
        if (!takesTouches() || !cell.contains(touch.location)) return false;
        eventLog().dayChoice_OpenFreeChoiceLevelPopup(gameName, info.openCount, info.targetCount);
        onGameChosen(gameName, info);
        return true;
    }});
}
