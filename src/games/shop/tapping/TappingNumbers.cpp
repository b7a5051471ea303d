/*
 * Builds the numbered plates and works out where they may stand. A plate is added to its parent at
 * once under a shared node name, and it is by that name that a later search finds the numbers on
 * the field. Callers can add first, then use the returned size to move the plate into view.
 */
#include "games/shop/tapping/TappingNumbers.h"

#include <algorithm>
#include <string>

#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "games/shop/tapping/TappingBalloon.h"
#include "toolkit/GameFrame.h"

namespace tapping {
namespace {

constexpr Color kPlateRim{0, 0, 0, 40};
constexpr float kPlateRimWidth = 5;
// Numbers and counts stand above every balloon and bubble, and above the bursts of stars, which
// fly out from behind a count rather than over its digits.
constexpr int kNumberZ = 1000;

}  // namespace

Tag addPlated(Node& parent, std::string_view name, Ref<Node> content, Size letters, Color plate,
              Vec2 at, float padding) {
    const float radius = letters.height / 2 + padding;
    // The padding cancels out here, leaving half of width minus height: letters 120 by 100 with
    // padding 18 give radius 68, half 10 and a plate of 166 by 146. Letters no wider than high
    // give 0, a plain disc.
    const float half = std::max(0.0f, letters.width / 2 + padding - radius);
    const float rim = radius + kPlateRimWidth;
    const Size plateSize{2 * (half + rim), 2 * rim};
    Node* tag = parent.add(create<Node>(), {.at = at,
                                            .anchor = Anchor::Middle,
                                            .size = plateSize,
                                            .z = kNumberZ,
                                            .name = kNumberName});
    tag->setCascadeOpacity(true);
    const Vec2 middle = plateSize.middle();
    auto drawing = create<DrawNode>();
    // The wider rim goes down first, so that the plate covers all but its edge.
    drawing->drawSegment(middle - Vec2(half, 0), middle + Vec2(half, 0), rim, kPlateRim);
    drawing->drawSegment(middle - Vec2(half, 0), middle + Vec2(half, 0), radius, plate);
    tag->add(drawing);
    tag->add(content, {.at = middle, .anchor = Anchor::Middle, .name = std::string(name)});
    return {tag, plateSize};
}

Tag addTag(Node& parent, std::string_view name, int number, float size, Color color, Color plate,
           Vec2 at) {
    const Ref<Label> label =
        Label::create(std::to_string(number),
                      {.font = TappingSceneSpace::defaultFont, .size = size, .color = color});
    // The font size serves as the height, so numbers of one size get plates equally high whatever
    // their digits.
    const Size letters{label->width(), size};
    return addPlated(parent, name, label, letters, plate, at);
}

Vec2 inView(Vec2 point, Size size, const Node& gameNode, float rise) {
    Rect free = freeArea(gameNode).grown(-kEdgeMargin);
    // Room for the drift is taken off the top, so a number placed at the limit still ends in view.
    free.size.height -= rise;
    const auto keep = [](float at, float half, float low, float high) {
        // A number too large for the room is centred, since std::clamp needs its low bound not
        // above its high one.
        return low + half > high - half ? (low + high) / 2
                                        : std::clamp(at, low + half, high - half);
    };
    return {keep(point.x, size.width / 2, free.minX(), free.maxX()),
            keep(point.y, size.height / 2, free.minY(), free.maxY())};
}

std::vector<Rect> numbersOn(const Node& field, const Node* except) {
    std::vector<Rect> boxes;
    for (const Ref<Node>& child : field.children()) {
        // A plate just added is already among the children, so its owner passes it as `except`
        // lest it avoid itself.
        if (child.get() == except || child->name() != kNumberName) continue;
        Rect box = child->boundingBox();
        box.size.height += kRise;
        boxes.push_back(box);
    }
    return boxes;
}

}  // namespace tapping
