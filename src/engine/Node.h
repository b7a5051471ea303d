// A thing in the scene graph: a box with a place, a look and children, that can run actions and
// timers and listen to input. docs/engine.md has the rules that games may rely on.
#pragma once

#include <glm/mat4x4.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Action.h"
#include "engine/Component.h"
#include "engine/Listener.h"
#include "engine/Placement.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"

class Painter;
class RunningAction;

// Whether a node that is removed loses its actions and timers. It always keeps its listeners.
enum class Cleanup { Yes, No };

class Node : public Object, public Timers {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    // The tree. A node that is removed lives to the end of the frame.

    // Adds `child`, taking it from its parent if it has one, and returns it. A null child, as
    // from a missing picture, throws `ContentError`.
    template <class T>
    T* add(const Ref<T>& child, const Placement& placement = {}) {
        adopt(*child, placement);
        return child.get();
    }
    template <class T>
    T* add(T* child, const Placement& placement = {}) {
        return add(Ref<T>(child), placement);
    }
    // The same for what the screen can do without: null gives null.
    template <class T>
    T* addIfAny(const Ref<T>& child, const Placement& placement = {}) {
        return child ? add(child, placement) : nullptr;
    }
    void apply(const Placement& placement);
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);
    void removeChild(std::string_view name);
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);

    Node* parent() const { return parent_; }
    // In drawing order. Copy the list before a loop that adds, removes or reorders.
    const std::vector<Ref<Node>>& children() const { return children_; }
    template <class T = Node>
    T* child(std::string_view name) const {
        return dynamic_cast<T*>(childNamed(name));
    }
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(childTagged(tag));
    }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Negative is behind the parent. Setting it, even unchanged, puts the node last among equals.
    int zOrder() const { return zOrder_; }
    void setZOrder(int z);
    void bringToFront() { setZOrder(zOrder_); }
    // Orders this node alone, not its children, across the whole scene.
    float globalZOrder() const { return globalZOrder_; }
    void setGlobalZOrder(float z) { globalZOrder_ = z; }

    // Geometry. Rotation is clockwise, in degrees.

    Vec2 position() const { return position_; }
    virtual void setPosition(Vec2 position);
    void setX(float x) { setPosition({x, position_.y}); }
    void setY(float y) { setPosition({position_.x, y}); }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    // Layers are placed by their lower-left corner, though they scale and turn about the anchor.
    void setPlacedByCorner(bool byCorner);
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    float width() const { return contentSize_.width; }
    float height() const { return contentSize_.height; }
    // The middle of the content, in the node's own space.
    Vec2 middle() const { return contentSize_.middle(); }
    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    float rotation() const { return rotation_.z; }
    void setRotation(float degrees);
    Vec3 rotation3D() const { return rotation_; }
    virtual void setRotation3D(Vec3 degrees);
    Vec2 skew() const { return skew_; }
    void setSkew(Vec2 degrees);

    // Axis-aligned around the scaled and turned content: in the parent's space, and the world's.
    Rect boundingBox() const;
    Rect worldBox() const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    // Whether a world point lies on the content. A node without width or height holds none.
    bool contains(Vec2 world) const;
    // From the node's space to its parent's, and to the world's.
    const glm::mat4& transform() const;
    const glm::mat4& worldTransform() const;

    // The look. Opacity, from 0 to 255, and colour reach the children only where they cascade.

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisibleWithAncestors() const;
    int opacity() const { return opacity_; }
    virtual void setOpacity(int opacity);
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color.withAlpha(kOpaque); }
    void setCascadeOpacity(bool cascade) { cascadesOpacity_ = cascade; }
    void setCascadeColor(bool cascade) { cascadesColor_ = cascade; }
    // The colour and, as its alpha, the opacity that result from all cascading.
    Color displayedColor() const;

    // Actions. Given off stage, they wait for the entrance, as timers do.

    Action run(Action action, int tag = kNoTag);
    void stop(const Action& action);
    void stopActions(int tag);
    void stopAllActions();
    bool hasAction(const Action& action) const;
    bool hasAction(int tag) const;
    int actionCount() const;

    // Input. Listeners stay with the node for its life and hear only while it is on stage.

    Listening listen(TouchListener listener);
    Listening listenToAllTouches(MultiTouchListener listener);
    Listening listenToKeys(KeyListener listener);
    void removeAllListeners();
    // Whether a touch listener of its own is registered and switched on, as a test asks of what a
    // child can touch.
    bool listensToTouches() const;

    // False, and nothing is added, when the node already carries a component of that name. One
    // added on stage enters at once.
    bool addComponent(Ref<Component> component);
    template <class T = Component>
    T* component(std::string_view name) const {
        return dynamic_cast<T*>(componentNamed(name));
    }
    void removeAllComponents();

    // Life.

    bool isOnStage() const { return life_ != Life::OffStage; }
    // From the start of its exit, as in a scene that fades out.
    bool isLeaving() const { return life_ == Life::Leaving; }
    bool isPaused() const { return paused_; }
    // Holds this node's own actions, timers and listeners. Entering the stage calls `resume`.
    virtual void pause() { paused_ = true; }
    virtual void resume() { paused_ = false; }

    // Drawing. `paint` adds the node's own picture; the two others bracket it and its children.

    virtual void paint(Painter&) const {}
    virtual void beforePaint(Painter&) const {}
    virtual void afterPaint(Painter&) const {}

protected:
    // Once for each showing, in this order, each after the children's. The base versions are empty.
    virtual void onEnter() {}
    virtual void onEntranceFinished() {}
    virtual void onExitStarted() {}
    virtual void onExit() {}

private:
    friend class Input;
    friend class Stage;
    enum class Life { OffStage, Entering, Shown, Leaving };

    void adopt(Node& child, const Placement& placement);
    void insertChild(Ref<Node> child);
    Node* childNamed(std::string_view name) const;
    Node* childTagged(int tag) const;
    Component* componentNamed(std::string_view name) const;
    Listening keepListener(Registration registration);
    void stopActionsIf(const std::function<bool(const RunningAction&)>& matches);

    void enter();
    void finishEntrance();
    void startExit();
    void exit();
    void cleanUp();
    void freeze();
    void tellChildren(void (Node::*event)());

    void transformChanged();
    void worldTransformChanged();

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::string name_;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    float globalZOrder_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    Vec2 scale_{1, 1};
    Vec3 rotation_;
    Vec2 skew_;
    bool placedByCorner_ = false;
    mutable bool transformIsCurrent_ = false;
    mutable bool worldTransformIsCurrent_ = false;
    mutable glm::mat4 transform_{1};
    mutable glm::mat4 worldTransform_{1};

    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    int opacity_ = kOpaque;
    Color color_;

    Life life_ = Life::OffStage;
    bool paused_ = false;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<Registration>> listeners_;
    std::vector<Ref<Component>> components_;
};
