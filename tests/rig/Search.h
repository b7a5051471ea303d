// Finds what a child would see: the visible nodes of the running scene, in drawing order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

// Below `root`, itself included; without one, in the running scene and the dialogs above it.
std::vector<Node*> visibleNodes(Node* root = nullptr);

template <class T>
std::vector<T*> findAll(Node* root = nullptr) {
    std::vector<T*> found;
    for (Node* node : visibleNodes(root)) {
        if (auto* wanted = dynamic_cast<T*>(node)) found.push_back(wanted);
    }
    return found;
}

// These answer the first that fits, or null.
template <class T>
T* find(Node* root = nullptr) {
    const auto found = findAll<T>(root);
    return found.empty() ? nullptr : found.front();
}

template <class T, class Predicate>
T* findIf(Predicate fits, Node* root = nullptr) {
    for (T* node : findAll<T>(root)) {
        if (fits(*node)) return node;
    }
    return nullptr;
}

// A label with exactly this text, a button's title included.
Node* findText(std::string_view text, Node* root = nullptr);
// A sprite whose path or frame name contains `part`, a button's face included.
Node* findPicture(std::string_view part, Node* root = nullptr);
Node* findClass(std::string_view name, Node* root = nullptr);
Node* findNamed(std::string_view name, Node* root = nullptr);

// What a child's touch can act on: an enabled widget, a node that listens to touches, or a piece
// that a finger can still drag. A listener on a whole screen that tests places itself is among
// them.
bool takesTouches(const Node& node);

// Empty for a node that is not a label, or not a sprite.
std::string textOf(const Node& node);
std::string pictureOf(const Node& node);

// Whether the node's box lies wholly in the window.
bool liesInWindow(const Node& node);
// For each node that does not lie wholly in the window, or whose box meets another's or one of
// `keepClear` (in window coordinates), a line that says so; none when all lie apart.
std::vector<std::string> crowding(const std::vector<const Node*>& nodes,
                                  const std::vector<Rect>& keepClear = {});

// Where a player lets a piece go on purpose away from its place, as a child does who has not yet
// found it: the point nearest `wanted` at which a box of `size` lies within `area` (in window
// coordinates) and meets none of `taken`; `wanted` itself when there is no such point.
Vec2 freePlaceNear(Vec2 wanted, Size size, const Rect& area, const std::vector<Rect>& taken);
