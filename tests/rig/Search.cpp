/*
 * Walks the node tree to tell a test what can be seen and touched. The lookups by text, picture,
 * class and name each hand a predicate to findIf, which returns the first fit among the nodes that
 * visibleNodes gathers, so a hidden node is not found. The later functions judge boxes: which ones
 * crowd each other or leave the window, and where a piece can be put down without meeting others.
 * Nothing is cached, so a pointer is good only while its node lives.
 */
#include "rig/Search.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/ui/Widget.h"
#include "toolkit/touch/Draggable.h"

namespace {

void collect(Node* node, std::vector<Node*>& found) {
    // An invisible node hides its whole branch, however visible its children are. A parent comes
    // before its children, and siblings keep their order.
    if (!node || !node->isVisible()) return;
    found.push_back(node);
    for (const auto& child : node->children()) collect(child.get(), found);
}

}  // namespace

std::vector<Node*> visibleNodes(Node* root) {
    std::vector<Node*> found;
    collect(root ? root : stage().runningScene(), found);
    // Dialogs are added after the scene, so a text that stands in both is found in the scene
    // first.
    if (root) return found;
    for (const auto& dialog : stage().overlay().children()) collect(dialog.get(), found);
    return found;
}

Node* findText(std::string_view text, Node* root) {
    return findIf<Label>([&](const Label& label) { return label.text() == text; }, root);
}

Node* findPicture(std::string_view part, Node* root) {
    return findIf<Sprite>(
        [&](const Sprite& sprite) { return sprite.picture().find(part) != std::string::npos; },
        root);
}

Node* findClass(std::string_view name, Node* root) {
    // Compares the exact class, so a subclass does not match, while findAll<T> accepts one.
    return findIf<Node>([&](const Node& node) { return className(typeid(node)) == name; }, root);
}

Node* findNamed(std::string_view name, Node* root) {
    return findIf<Node>([&](const Node& node) { return node.name() == name; }, root);
}

bool takesTouches(const Node& node) {
    if (const auto* widget = dynamic_cast<const ui::Widget*>(&node)) {
        return widget->isTouchEnabled() && widget->isEnabled();
    }
    // A piece's drag keeps its listener for the piece's life; a snapped or switched-off piece
    // takes no touch all the same.
    if (const auto* drag = node.component<Draggable>(Draggable::kName)) return drag->canBePicked();
    return node.listensToTouches();
}

std::string textOf(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    return label ? label->text() : std::string();
}

std::string pictureOf(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite ? sprite->picture() : std::string();
}

bool liesInWindow(const Node& node) {
    const Rect window{Vec2(), winSize()};
    const Rect box = node.worldBox();
    return window.contains(box.origin) && window.contains(box.at(Anchor::TopRight));
}

std::vector<std::string> crowding(const std::vector<const Node*>& nodes,
                                  const std::vector<Rect>& keepClear) {
    std::vector<std::string> faults;
    const auto where = [](const Rect& box) {
        return fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", box.minX(), box.minY(), box.maxX(),
                           box.maxY());
    };
    for (size_t one = 0; one < nodes.size(); ++one) {
        const Rect box = nodes[one]->worldBox();
        if (!liesInWindow(*nodes[one])) faults.push_back(where(box) + " leaves the window");
        for (const Rect& clear : keepClear) {
            if (box.intersects(clear)) faults.push_back(where(box) + " meets " + where(clear));
        }
        // Starting past `one` reports each pair once and spares a node from meeting itself.
        for (size_t other = one + 1; other < nodes.size(); ++other) {
            const Rect otherBox = nodes[other]->worldBox();
            if (box.intersects(otherBox))
                faults.push_back(where(box) + " meets " + where(otherBox));
        }
    }
    return faults;
}

Vec2 freePlaceNear(Vec2 wanted, Size size, const Rect& area, const std::vector<Rect>& taken) {
    constexpr float kStep = 20;
    std::optional<Vec2> best;
    // Tries centres on a grid of 20, from half a size inside the area: an area from 0 to 100 and a
    // piece 40 wide give x = 20, 40, 60 and 80. For a piece larger than the area no point is
    // tried, and `wanted` is returned.
    for (float y = area.minY() + size.height / 2; y <= area.maxY() - size.height / 2; y += kStep) {
        for (float x = area.minX() + size.width / 2; x <= area.maxX() - size.width / 2;
             x += kStep) {
            const Vec2 point{x, y};
            if (best && point.distance(wanted) >= best->distance(wanted)) continue;
            const Rect box = Rect::around(point, size);
            const auto meets = [&](const Rect& other) { return other.intersects(box); };
            if (std::ranges::none_of(taken, meets)) best = point;
        }
    }
    return best.value_or(wanted);
}
