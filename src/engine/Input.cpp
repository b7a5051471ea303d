/*
 * Routes each touch, key and text to the registered listeners, in an order built afresh from the
 * fixed entries and the node tree. Which listeners follow a finger is settled when it begins; its
 * later phases go to those alone. Handlers may remove listeners, cancel fingers or change the
 * tree, so the code walks copies and checks each entry again just before telling it. A finger that
 * ends while input is off waits in `lost_` until it can be delivered as cancelled.
 */
#include "engine/Input.h"

#include <algorithm>

#include "base/Singleton.h"
#include "engine/Registration.h"
#include "engine/Scheduler.h"
#include "engine/Stage.h"

namespace {

bool isListening() {
    return !stage().isFading() && !stage().isStopped();
}

bool showsDialog() {
    return !stage().overlay().children().empty();
}

bool isPresent(const Registration& entry) {
    return !entry.removed && (!entry.node || entry.node->isOnStage());
}

// Stricter than isPresent(): a disabled or paused listener misses what happens meanwhile but goes
// on following its finger, whereas one that is no longer present is dropped from the followers by
// dispatch().
bool hears(const Registration& entry) {
    return isPresent(entry) && entry.enabled && !(entry.node && entry.node->isPaused());
}

// Calls a copy of the handler and keeps its node alive, so that it may replace or remove either.
template <class Handler, class... Args>
void tell(const Registration& entry, Handler handler, const Args&... args) {
    const Ref<Node> keptAlive = entry.node;
    if (handler) stage().guard([&] { handler(args...); });
}

// A listener claims the touch only if it has a `began` and that returns true. `began` is copied
// because the handler may destroy the listener that holds it.
bool offer(const Registration& entry, const TouchListener& listener, const Touch& touch) {
    bool claimed = false;
    const std::function ask = [&, began = listener.began] { claimed = began && began(touch); };
    tell(entry, ask);
    return claimed;
}

// Not for Began, which would fall through to `cancelled`: touch listeners get that phase from
// offer(), and begin() delivers it to multi-touch listeners alone.
const auto& handlerFor(TouchPhase phase, const TouchListener& listener) {
    if (phase == TouchPhase::Moved) return listener.moved;
    return phase == TouchPhase::Ended ? listener.ended : listener.cancelled;
}

// Relies on children being sorted by z order. Children at -1, 0 and 2 give the one at -1, then the
// node itself, then those at 0 and 2.
void collectInDrawingOrder(Node& node, std::vector<Node*>& nodes) {
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder() < 0; ++child) {
        collectInDrawingOrder(**child, nodes);
    }
    nodes.push_back(&node);
    for (; child != children.end(); ++child) collectInDrawingOrder(**child, nodes);
}

}  // namespace

Listening::operator bool() const {
    const auto entry = entry_.lock();
    return entry && !entry->removed;
}

void Listening::remove() {
    // The entry is only marked, as it may stand in a list that is being walked; hears() refuses it
    // from then on, and listenFirst() and dispatch() sweep marked entries out of their own lists.
    if (const auto entry = entry_.lock()) entry->removed = true;
}

void Listening::setEnabled(bool enabled) {
    if (const auto entry = entry_.lock()) entry->enabled = enabled;
}

void Listening::setSwallows(bool swallows) {
    const auto entry = entry_.lock();
    if (auto* listener = entry ? std::get_if<TouchListener>(&entry->listener) : nullptr) {
        listener->swallows = swallows;
    }
}

bool Listening::follows(int finger) const {
    const auto found = input().fingers_.find(finger);
    return found != input().fingers_.end() &&
           std::ranges::count(found->second.followers, entry_.lock()) > 0;
}

// Each way in is a moment: between two frames one of its own, in which what the listeners ran acts
// at once, or, as a scene change cancels the fingers, part of the frame's.
void Input::touch(TouchPhase phase, int finger, Vec2 location) {
    scheduler().receive([&] { dispatch(phase, finger, location); });
}

void Input::dispatch(TouchPhase phase, int finger, Vec2 location) {
    if (phase == TouchPhase::Began) return begin(finger, location);

    const auto found = fingers_.find(finger);
    if (found == fingers_.end()) return;
    Finger& held = found->second;
    std::erase_if(held.followers, [](const auto& entry) { return !isPresent(*entry); });
    const bool isHeard = held.isOnDialog ? isListening() : takesInput();
    // An unheard move does not update the location either. Heard at x 10, unheard at 20 and heard
    // again at 30, the finger reports 10 as its previous x.
    if (phase == TouchPhase::Moved && !isHeard) return;

    held.touch.previous = std::exchange(held.touch.location, location);
    // Handlers get a copy, and a finger that ends leaves the map before they run, so they may
    // begin or cancel touches without pulling the data from under the delivery.
    const Finger state = held;
    if (phase != TouchPhase::Moved) fingers_.erase(found);
    if (isHeard) {
        deliver(phase, state);
    } else {
        lost_.push_back(state);
    }
}

void Input::cancelTouch(int finger) {
    // The finger is taken out of the map first; one that is not held does nothing. Unlike other
    // phases, this is delivered even while input is off.
    scheduler().receive([&] {
        if (const auto held = fingers_.extract(finger))
            deliver(TouchPhase::Cancelled, held.mapped());
    });
}

void Input::cancelAllTouches() {
    // The map's first finger is fetched anew on each round, because the handlers of the last one
    // may have changed the map.
    scheduler().receive([&] {
        while (!fingers_.empty()) cancelTouch(fingers_.begin()->first);
        for (const Finger& finger : std::exchange(lost_, {}))
            deliver(TouchPhase::Cancelled, finger);
    });
}

void Input::cancelLostTouches() {
    if (!takesInput()) return;
    for (const Finger& finger : std::exchange(lost_, {})) deliver(TouchPhase::Cancelled, finger);
}

void Input::keyDown(Key key) {
    scheduler().receive([&] {
        // The receiver does not use the key up: key listeners hear it as well.
        if (takesTyping()) textReceiver_->editKey(key);
        deliverKey(key, &KeyListener::pressed);
    });
}

void Input::keyUp(Key key) {
    scheduler().receive([&] { deliverKey(key, &KeyListener::released); });
}

void Input::typeText(const std::string& text) {
    scheduler().receive([&] {
        if (takesTyping()) textReceiver_->insertText(text);
    });
}

Listening Input::listenFirst(int priority, TouchListener listener) {
    std::erase_if(fixed_, [](const auto& entry) { return entry->removed; });
    const auto entry = std::make_shared<Registration>(
        Registration{.listener = std::move(listener), .priority = priority});
    // Equal priorities keep the order in which they were added: a new 2 among 1, 2, 2, 3 goes just
    // before the 3.
    fixed_.insert(std::ranges::upper_bound(fixed_, priority, {}, &Registration::priority), entry);
    return Listening(entry);
}

void Input::setTextReceiver(TextReceiver* receiver) {
    // The old receiver is told before the pointer changes, so even if it answers by setting null,
    // the new one ends up in place.
    if (receiver && textReceiver_ && receiver != textReceiver_) textReceiver_->stopEditing();
    textReceiver_ = receiver;
}

void Input::setEnabled(bool enabled) {
    enabled_ = enabled;
}

bool Input::takesInput() const {
    return enabled_ && isListening();
}

bool Input::takesTyping() const {
    return textReceiver_ && takesInput() && !showsDialog();
}

// Who may hear a new touch or a key. A dialog hears even while the scene has switched input off.
Input::Entries Input::entriesInOrder() const {
    const bool isModal = showsDialog();
    if (!(isModal ? isListening() : takesInput())) return {};

    std::vector<Node*> nodes;
    if (Node* root = isModal ? &stage().overlay() : stage().runningScene()) {
        collectInDrawingOrder(*root, nodes);
    }
    std::erase_if(nodes, [](const Node* node) { return node->listeners_.empty(); });
    // Stable, so nodes of equal global order stay in drawing order. A, B, C with 0, 1, 0 become A,
    // C, B, and the backward walk below hears B, C, A.
    std::ranges::stable_sort(nodes, {}, &Node::globalZOrder);

    Entries entries = isModal ? Entries{} : fixed_;
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        entries.insert(entries.end(), (*node)->listeners_.begin(), (*node)->listeners_.end());
    }
    return entries;
}

void Input::begin(int id, Vec2 location) {
    // A finger that begins again without having ended is cancelled first, so that its old
    // followers are not left holding it.
    cancelTouch(id);
    cancelLostTouches();

    // Settled before any handler runs, since one of them may open or close a dialog.
    const bool isOnDialog = showsDialog();
    const Touch touch{id, location, location, location};
    Entries groupListeners;
    Entries followers;
    for (const auto& entry : entriesInOrder()) {
        if (!hears(*entry)) continue;
        if (std::holds_alternative<MultiTouchListener>(entry->listener)) {
            groupListeners.push_back(entry);
        }
        const auto* listener = std::get_if<TouchListener>(&entry->listener);
        // A one-finger listener that already follows another finger is not asked about this one.
        if (!listener || (listener->oneFinger && followsAFinger(entry))) continue;
        if (!offer(*entry, *listener, touch)) continue;
        followers.push_back(entry);
        // A swallowing claim ends the walk and also drops the multi-touch listeners met so far,
        // even those above it. Touch listeners that claimed earlier keep following.
        if (listener->swallows) {
            groupListeners.clear();
            break;
        }
    }
    followers.insert(followers.end(), groupListeners.begin(), groupListeners.end());
    // Stored before Began is delivered, so multi-touch listeners already find the finger followed,
    // while a touch listener's `began` ran too early for that.
    fingers_[id] = {touch, std::move(followers), isOnDialog};
    deliver(TouchPhase::Began, {touch, std::move(groupListeners)});
}

bool Input::followsAFinger(const std::shared_ptr<Registration>& entry) const {
    return std::ranges::any_of(fingers_, [&](const auto& finger) {
        return std::ranges::count(finger.second.followers, entry) > 0;
    });
}

void Input::deliver(TouchPhase phase, const Finger& finger) {
    for (const auto& entry : finger.followers) {
        if (!hears(*entry)) continue;
        if (const auto* listener = std::get_if<TouchListener>(&entry->listener)) {
            tell(*entry, handlerFor(phase, *listener), finger.touch);
        } else {
            tell(*entry, std::get<MultiTouchListener>(entry->listener).touched, phase,
                 std::vector{finger.touch});
        }
    }
}

void Input::deliverKey(Key key, std::function<void(Key)> KeyListener::*handler) {
    // Nobody swallows a key, and the list is made beforehand, so a dialog opened by one handler
    // does not keep the key from the rest.
    for (const auto& entry : entriesInOrder()) {
        const auto* listener = std::get_if<KeyListener>(&entry->listener);
        if (listener && hears(*entry)) tell(*entry, listener->*handler, key);
    }
}

Input& input() {
    return singleton<Input>();
}
