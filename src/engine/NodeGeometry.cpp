// Where a node is: its transforms, boxes and conversions.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Node.h"
#include "engine/Stage.h"

namespace {

// Where every point lies in the space of a node that has been scaled to nothing.
constexpr Vec2 kNowhere{-1e9, -1e9};

// Reads the window's size when made, so it is built anew for each conversion and follows a resize.
struct Eye {
    Vec2 middle = winSize().middle();
    float distance = winSize().height * kEyeDistanceInHeights;
};

Vec2 flat(const glm::vec4& point) {
    return {point.x, point.y};
}

// Takes in all four corners, because after a turn any of them may be the outermost: a 4 by 2 box
// turned by 90 degrees needs one of 2 by 4.
Rect boxAround(Size size, const auto& convert) {
    Rect box{convert(Vec2{}), Size{}};
    for (const Vec2 corner : {Anchor::BottomRight, Anchor::TopLeft, Anchor::TopRight}) {
        box = box.united({convert(size.at(corner)), Size{}});
    }
    return box;
}

glm::mat4 turned(const glm::mat4& matrix, float degrees, glm::vec3 axis) {
    return degrees == 0 ? matrix : glm::rotate(matrix, glm::radians(degrees), axis);
}

// glm indexes by column, so `skew[1][0]` adds a share of y to x: at 45 degrees a point at height
// 10 moves 10 along x.
glm::mat4 skewed(const glm::mat4& matrix, Vec2 degrees) {
    if (degrees == Vec2{}) return matrix;
    glm::mat4 skew(1);
    skew[1][0] = std::tan(glm::radians(degrees.x));
    skew[0][1] = std::tan(glm::radians(degrees.y));
    return matrix * skew;
}

}  // namespace

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformChanged();
}

void Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    transformChanged();
}

void Node::setPlacedByCorner(bool byCorner) {
    placedByCorner_ = byCorner;
    transformChanged();
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformChanged();
}

void Node::setScale(float scaleX, float scaleY) {
    scale_ = {scaleX, scaleY};
    transformChanged();
}

void Node::setRotation(float degrees) {
    rotation_.z = degrees;
    transformChanged();
}

void Node::setRotation3D(Vec3 degrees) {
    rotation_ = degrees;
    transformChanged();
}

void Node::setSkew(Vec2 degrees) {
    skew_ = degrees;
    transformChanged();
}

// Descendants keep their own transforms, which are relative to their parents; just their world
// transforms go stale.
void Node::transformChanged() {
    transformIsCurrent_ = false;
    worldTransformChanged();
}

// A stale node has only stale descendants, so the walk can stop at one.
void Node::worldTransformChanged() {
    if (!std::exchange(worldTransformIsCurrent_, false)) return;
    for (const auto& child : children_) child->worldTransformChanged();
}

// Worked out on demand. Each step multiplies from the right, so a point goes through them from
// last to first: pivot to the origin, skew, scale, turns about x, y and z, then the move into
// place.
const glm::mat4& Node::transform() const {
    if (std::exchange(transformIsCurrent_, true)) return transform_;

    const Vec2 pivot = contentSize_.at(anchor_);
    // When placed by corner, the position is that of the unturned, unscaled corner: with size 100
    // by 50, anchor (0.5, 0.5) and position (10, 10), the pivot lands on (60, 35).
    const Vec2 place = placedByCorner_ ? position_ + pivot : position_;
    glm::mat4 matrix = glm::translate(glm::mat4(1), {place.x, place.y, 0});
    // Negated because glm turns counterclockwise where y points up, so positive degrees turn
    // clockwise.
    matrix = turned(matrix, -rotation_.z, {0, 0, 1});
    matrix = turned(matrix, rotation_.y, {0, 1, 0});
    matrix = turned(matrix, rotation_.x, {1, 0, 0});
    matrix = skewed(glm::scale(matrix, {scale_.x, scale_.y, 1}), skew_);
    transform_ = glm::translate(matrix, {-pivot.x, -pivot.y, 0});
    return transform_;
}

// Brings the ancestors up to date first. A current node therefore has current ancestors, which is
// what lets worldTransformChanged stop early.
const glm::mat4& Node::worldTransform() const {
    if (!std::exchange(worldTransformIsCurrent_, true)) {
        worldTransform_ = parent_ ? parent_->worldTransform() * transform() : transform();
    }
    return worldTransform_;
}

Rect Node::boundingBox() const {
    return boxAround(contentSize_, [this](Vec2 corner) {
        return flat(transform() * glm::vec4(corner.x, corner.y, 0, 1));
    });
}

Rect Node::worldBox() const {
    return boxAround(contentSize_, [this](Vec2 corner) { return toWorld(corner); });
}

Vec2 Node::toWorld(Vec2 local) const {
    const glm::vec4 point = worldTransform() * glm::vec4(local.x, local.y, 0, 1);
    if (point.z == 0) return flat(point);
    const Eye eye;
    // With the eye 1000 away, a point at z 500 is drawn twice as far from the middle.
    return eye.middle + (flat(point) - eye.middle) * (eye.distance / (eye.distance - point.z));
}

// Finds where the ray from the eye through `world` meets the node's plane. For a node that lies in
// the screen's plane all the z terms vanish, which leaves the plain inverse.
Vec2 Node::toLocal(Vec2 world) const {
    const glm::mat4& matrix = worldTransform();
    const Eye eye;
    // A point p at depth z is seen at `world` when p + slope * z = world. That is linear in the
    // local x and y, so Cramer's rule solves it below.
    const Vec2 slope = (world - eye.middle) / eye.distance;
    const auto seen = [&](int column) { return flat(matrix[column]) + slope * matrix[column].z; };

    const Vec2 xAxis = seen(0);
    const Vec2 yAxis = seen(1);
    const Vec2 offset = world - seen(3);
    const float area = xAxis.cross(yAxis);
    // The area is also 0 for a node seen exactly edge on.
    return area == 0 ? kNowhere : Vec2{offset.cross(yAxis), xAxis.cross(offset)} / area;
}

bool Node::contains(Vec2 world) const {
    return width() > 0 && height() > 0 && Rect({}, contentSize_).contains(toLocal(world));
}
