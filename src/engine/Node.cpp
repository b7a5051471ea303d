// A node's tree, look, actions, listeners and life. Its geometry is in NodeGeometry.cpp.
#include "engine/Node.h"

#include <algorithm>

#include "engine/Registration.h"
#include "engine/Stage.h"
#include "engine/Task.h"

namespace {

// Multiplies two values of 0 to 255 as fractions of 255, rounding down: 255 leaves the other
// unchanged, and 128 with 128 gives 64.
int multiplyBytes(int a, int b) {
    return a * b / 255;
}

template <class T>
T* findFirst(const std::vector<Ref<T>>& objects, const auto& matches) {
    const auto found = std::ranges::find_if(objects, matches);
    return found == objects.end() ? nullptr : found->get();
}

}  // namespace

Node::Node() : Timers(this) {}

Node::~Node() {
    stopAllActions();
    removeAllListeners();
    for (const auto& component : components_) component->owner_ = nullptr;
    // Others may still hold references to the children, so their pointers back to this node must
    // be cleared.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
        child->worldTransformChanged();
    }
}

void Node::adopt(Node& child, const Placement& placement) {
    // Leaving the old parent may drop the last reference to the child, so one is held here.
    const Ref<Node> adopted = &child;
    child.removeFromParent(Cleanup::No);
    // Applied while the child has no parent, so that a z order is only stored; `insertChild` then
    // finds the place once.
    child.apply(placement);
    child.parent_ = this;
    child.worldTransformChanged();
    insertChild(adopted);
    if (isOnStage()) child.enter();
    // While this node is still entering, its own `finishEntrance` will reach the child instead.
    if (life_ >= Life::Shown) child.finishEntrance();
}

void Node::insertChild(Ref<Node> child) {
    // Keeps the list sorted by z order, with a newcomer after its equals: a 0 added to 0, 0, 1
    // goes third.
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {},
                                                [](const auto& other) { return other->zOrder_; });
    children_.insert(place, std::move(child));
}

void Node::apply(const Placement& placement) {
    if (placement.size) setContentSize(*placement.size);
    if (placement.anchor) setAnchor(*placement.anchor);
    if (placement.at) setPosition(*placement.at);
    if (placement.scale) setScale(*placement.scale);
    if (placement.rotation) setRotation(*placement.rotation);
    if (placement.opacity) setOpacity(*placement.opacity);
    if (placement.color) setColor(*placement.color);
    if (placement.visible) setVisible(*placement.visible);
    if (placement.z) setZOrder(*placement.z);
    if (placement.name) setName(*placement.name);
    if (placement.tag) setTag(*placement.tag);
}

void Node::removeFromParent(Cleanup cleanup) {
    if (!parent_) return;
    // Erasing the node from its parent's list may drop the last reference while this function is
    // still running.
    stage().keepUntilFrameEnd(this);
    // Done while `parent_` is still set, so that the exit callbacks can reach the parent.
    exit();
    if (cleanup == Cleanup::Yes) cleanUp();
    // Leaving the stage runs callbacks, which may have removed the node already.
    if (Node* parent = std::exchange(parent_, nullptr)) std::erase(parent->children_, this);
    worldTransformChanged();
}

void Node::removeChild(std::string_view name) {
    if (Node* child = childNamed(name)) child->removeFromParent();
}

void Node::removeAllChildren(Cleanup cleanup) {
    for (const auto& child : std::vector(children_)) {
        // A callback of an earlier child may have moved this one elsewhere, where it should stay.
        if (child->parent_ == this) child->removeFromParent(cleanup);
    }
}

Node* Node::childNamed(std::string_view name) const {
    return findFirst(children_, [&](const auto& child) { return child->name_ == name; });
}

Node* Node::childTagged(int tag) const {
    return findFirst(children_, [&](const auto& child) { return child->tag_ == tag; });
}

void Node::setZOrder(int z) {
    zOrder_ = z;
    if (!parent_) return;
    // Keeps the node alive between the erasure and the insertion.
    const Ref<Node> self = this;
    std::erase(parent_->children_, self);
    parent_->insertChild(self);
}

bool Node::isVisibleWithAncestors() const {
    return visible_ && (!parent_ || parent_->isVisibleWithAncestors());
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, kOpaque);
}

// Works upwards through the parents and stops at the first that cascades neither colour nor
// opacity, since nothing above it can matter. A part that does not cascade is multiplied by 255
// and so stays as it is. An own opacity of 200 under a cascading 128 gives 100.
Color Node::displayedColor() const {
    const Color own = color_.withAlpha(opacity_);
    if (!parent_ || !(parent_->cascadesColor_ || parent_->cascadesOpacity_)) return own;

    const Color above = parent_->displayedColor();
    const Color tint = parent_->cascadesColor_ ? above : Color::White;
    return {multiplyBytes(own.r, tint.r), multiplyBytes(own.g, tint.g),
            multiplyBytes(own.b, tint.b),
            multiplyBytes(own.a, parent_->cascadesOpacity_ ? above.a : kOpaque)};
}

Action Node::run(Action action, int tag) {
    if (!action) return action;
    // Stopping by action or tag only ends the entries and leaves them in the list. They are
    // dropped here, which is why the queries below skip ended ones.
    std::erase_if(actions_, [](const auto& running) { return running->ended; });
    scheduler().add(actions_.emplace_back(std::make_shared<RunningAction>(*this, action, tag)));
    return action;
}

void Node::stopActionsIf(const std::function<bool(const RunningAction&)>& matches) {
    for (const auto& running : actions_) {
        if (matches(*running)) running->end();
    }
}

void Node::stop(const Action& action) {
    stopActionsIf([&](const RunningAction& running) { return running.action == action; });
}

void Node::stopActions(int tag) {
    stopActionsIf([&](const RunningAction& running) { return running.tag == tag; });
}

void Node::stopAllActions() {
    for (const auto& running : std::exchange(actions_, {})) running->end();
}

bool Node::hasAction(const Action& action) const {
    return std::ranges::any_of(actions_, [&](const auto& running) {
        return !running->ended && running->action == action;
    });
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(
        actions_, [&](const auto& running) { return !running->ended && running->tag == tag; });
}

int Node::actionCount() const {
    return std::ranges::count_if(actions_, [](const auto& running) { return !running->ended; });
}

Listening Node::listen(TouchListener listener) {
    return keepListener({std::move(listener)});
}

Listening Node::listenToAllTouches(MultiTouchListener listener) {
    return keepListener({std::move(listener)});
}

Listening Node::listenToKeys(KeyListener listener) {
    return keepListener({std::move(listener)});
}

Listening Node::keepListener(Registration registration) {
    std::erase_if(listeners_, [](const auto& entry) { return entry->removed; });
    // The entry points back to its node without owning it, so the destructor has to mark the
    // entries as removed.
    registration.node = this;
    return Listening(
        listeners_.emplace_back(std::make_shared<Registration>(std::move(registration))));
}

void Node::removeAllListeners() {
    // The mark is for whoever else still shares an entry; dropping it from this list alone would
    // not tell them.
    for (const auto& entry : std::exchange(listeners_, {})) entry->removed = true;
}

bool Node::listensToTouches() const {
    return std::ranges::any_of(listeners_, [](const auto& entry) {
        return entry->enabled && !entry->removed &&
               !std::holds_alternative<KeyListener>(entry->listener);
    });
}

// Names must be unique because `componentNamed` returns the first match. `onAdd` may already take
// the component off again, hence the check of its owner before `onEnter`.
bool Node::addComponent(Ref<Component> component) {
    if (componentNamed(component->name())) return false;
    component->owner_ = this;
    components_.push_back(component);
    component->onAdd();
    // So that its exit, which comes with the node's, always follows an entrance.
    if (isOnStage() && component->owner_ == this) component->onEnter();
    return true;
}

Component* Node::componentNamed(std::string_view name) const {
    return findFirst(components_, [&](const auto& component) { return component->name() == name; });
}

void Node::removeAllComponents() {
    // The list is emptied first, so the callbacks no longer find the components on the node, while
    // each component keeps its owner until `onRemove` has returned.
    for (const auto& component : std::exchange(components_, {})) {
        if (isOnStage()) component->onExit();
        component->onRemove();
        component->owner_ = nullptr;
    }
}

// Any of the callbacks below may change the tree, so each step checks where the node stands now.
void Node::tellChildren(void (Node::*event)()) {
    for (const auto& child : std::vector(children_)) {
        // Passes over a child that a sibling's callback has removed or moved; the copied list
        // keeps it alive until then.
        if (child->parent_ == this) ((*child).*event)();
    }
}

// Resumes the node, then lets its components, its children and last the node itself enter. A node
// without a parent may enter by itself; any other needs its parent on stage.
void Node::enter() {
    if (isOnStage() || (parent_ && !parent_->isOnStage())) return;
    life_ = Life::Entering;
    paused_ = stage().hasFailed(*this);
    // A failed node counts as on stage but stays paused, and its children do not enter.
    if (paused_) return;
    stage().guard([&] { resume(); });
    for (const auto& component : std::vector(components_)) component->onEnter();
    tellChildren(&Node::enter);
    // The callbacks before this may have taken the node off stage or made it fail.
    if (isOnStage() && !stage().hasFailed(*this)) stage().guard([&] { onEnter(); });
}

void Node::finishEntrance() {
    if (life_ != Life::Entering || stage().hasFailed(*this)) return;
    // Set before the children are told, so that a child added by one of their callbacks finishes
    // its entrance at once in `adopt`.
    life_ = Life::Shown;
    tellChildren(&Node::finishEntrance);
    if (life_ != Life::Shown || stage().hasFailed(*this)) return;
    stage().guard([&] { onEntranceFinished(); });
}

void Node::startExit() {
    if (!isOnStage() || life_ == Life::Leaving) return;
    // Set before any callback, so that a nested call returns at once.
    life_ = Life::Leaving;
    tellChildren(&Node::startExit);
    stage().guardLeaving([&] { onExitStarted(); });
}

void Node::exit() {
    // Gives a node that is removed directly its `onExitStarted` before its `onExit`.
    startExit();
    // A callback of the start may have removed the node, in which case the exit is already
    // complete.
    if (!isOnStage()) return;
    // Set first, so that a callback that removes the node again does not run the exit twice.
    life_ = Life::OffStage;
    tellChildren(&Node::exit);
    for (const auto& component : std::vector(components_)) component->onExit();
    stage().guardLeaving([&] { onExit(); });
}

// Reaches the whole subtree but leaves the listeners in place.
void Node::cleanUp() {
    stopAllActions();
    cancelAllTimers();
    tellChildren(&Node::cleanUp);
}

void Node::freeze() {
    // Sets the flag directly rather than through the virtual `pause`, so no override runs.
    paused_ = true;
    tellChildren(&Node::freeze);
}
