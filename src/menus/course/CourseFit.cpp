// How the coop fits the window: clear of its sides, its top and foot, the back arrow and the
// developer's band, with its texts kept at their size and the window's edges filled.
#include <algorithm>

#include "base/Palette.h"
#include "engine/ColorLayer.h"
#include "menus/course/CourseScene.h"
#include "menus/course/DeveloperPanel.h"
#include "toolkit/Reach.h"

namespace {

constexpr Color kGrassColor{104, 178, 74};
constexpr float kSkyStripHeight = 200;

}  // namespace

// The coop's rooms filled a window of its own width to 8 pixels from either side: the whole coop
// stands as much smaller as keeps them the margin of the toolkit inside.
void CourseScene::keepClearOfSides() {
    if (rooms_.empty()) return;
    float left = width(), right = 0;
    for (const Room* room : rooms_) {
        const Rect box = room->worldBox();
        left = std::min(left, box.minX());
        right = std::max(right, box.maxX());
    }
    const Rect reach = reachableArea(*this);
    const float overreach = std::max(reach.minX() - left, right - reach.maxX());
    if (overreach <= 0) return;
    const float span = right - left;
    home_.scale *= (span - 2 * overreach) / span;
    coop_->setScale(home_.scale);
    keepTextsAtTheirSize();
}

// Fitted to the width of a window of 16:9, the coop reached from the window's foot, which cut its
// floor beam, to 3 pixels below its top, where its sign stood: the whole coop stands as much
// smaller as keeps its foot and its sign's top the margin of the toolkit inside, or below the
// developer's band.
void CourseScene::keepClearOfTopAndFoot() {
    const Rect reach = reachableArea(*this);
    const float ceiling = developerPanel_ ? height() - developerPanel_->height() : reach.maxY();
    const float centre = home_.at.y;
    float top = titleBoard_->worldBox().maxY(), foot = coop_->boundingBox().minY();
    const float room = ceiling - reach.minY();
    if (top - foot > room) {
        const float shrink = room / (top - foot);
        home_.scale *= shrink;
        top = centre + (top - centre) * shrink;
        foot = centre + (foot - centre) * shrink;
    }
    home_.at.y += std::max(0.0f, reach.minY() - foot) - std::max(0.0f, top - ceiling);
    coop_->apply({.at = home_.at, .scale = home_.scale});
    keepTextsAtTheirSize();
}

// In a window of the coop's own shape the first room's creature reached the back arrow's lower
// edge, and in a coop fitted between the window's upper and lower margins the arrow lay over the
// first room's rim. The whole coop stands as much lower as keeps the room and its creature apart
// from the arrow, as far as its foot keeps the margin of the toolkit, and from there as much
// smaller about its foot as keeps them apart.
void CourseScene::keepClearOfBackArrow() {
    constexpr float kGap = 8;
    if (rooms_.empty()) return;
    const Room& first = **std::ranges::min_element(rooms_, {}, &Room::level);
    const Rect arrow = backButton_->worldBox();
    const Rect kept{arrow.minX(), arrow.minY() - kGap, arrow.size.width, arrow.size.height + kGap};
    const auto firstRoom = [&] { return first.worldBox().united(first.creature().worldBox()); };
    // How far the first room reaches up into the arrow's box and the gap below it.
    const auto overreach = [&] {
        const Rect room = firstRoom();
        return room.intersects(kept) ? room.maxY() - kept.minY() : 0.0f;
    };
    float foot = coop_->boundingBox().minY();
    const float lower = std::clamp(foot - reachableArea(*this).minY(), 0.0f, overreach());
    foot -= lower;
    home_.at.y -= lower;
    coop_->setPosition(home_.at);
    if (overreach() <= 0) return;
    const float shrink = (kept.minY() - foot) / (firstRoom().maxY() - foot);
    home_.scale *= shrink;
    home_.at.y = foot + (home_.at.y - foot) * shrink;
    coop_->apply({.at = home_.at, .scale = home_.scale});
    keepTextsAtTheirSize();
}

// In a narrow window the coop is shrunk and would float above the lower edge, and the guide's
// close-up looks past the top of its picture.
void CourseScene::fillEdges() {
    add(ColorLayer::create(kGrassColor, {width(), coop_->boundingBox().minY() + 1}), {.z = -1});
    // Below the developer's band the coop stands lower, and more sky shows above it.
    const float skyFrom = std::min(height() - kSkyStripHeight, coop_->boundingBox().maxY() - 1);
    add(ColorLayer::create(palette::kSky, {width(), height() - skyFrom}),
        {.at = {0, skyFrom}, .z = -1});
}

// The whole coop stands below the developer's band, the top of its sign at the band's foot, so
// that the band covers no room. Up close the band lies over the roof.
void CourseScene::standBelowPanel() {
    const float room = height() - developerPanel_->height();
    const float signTop = titleBoard_->boundingBox().maxY();
    home_.scale = std::min(coopScale_, room / signTop);
    home_.at = {width() / 2, room - (signTop - coop_->height() / 2) * home_.scale};
    coop_->apply({.at = home_.at, .scale = home_.scale});
    keepTextsAtTheirSize();
}

// A coop drawn smaller below the developer's band draws its sign and its rooms' numbers as large
// as ever, so that they keep the least size of text.
void CourseScene::keepTextsAtTheirSize() {
    const float growth = coopScale_ / home_.scale;
    const std::function<void(Node&)> grow = [&](Node& node) {
        if (dynamic_cast<Label*>(&node)) node.setScale(growth);
        for (const Ref<Node>& child : node.children()) grow(*child);
    };
    grow(*coop_);
}
