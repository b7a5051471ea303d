/*
 * Builds the node that pictures a number, from sprites measured at run time, so new pictures
 * change the layout without new constants. Sticks go in a row from the left. Blocks are hung
 * downward from an origin by one of two layouts, chosen by the number, and createBlocks then
 * centres and shrinks the result by the size that the layout returns. That returned size, not the
 * drawn extent, decides both.
 */
#include "games/tracing/numbertraceext/NumberObjects.h"

#include "games/tracing/numbertraceext/MainDepot.h"

namespace zavedorovu::numbertraceext {
namespace {

constexpr int kSticksInBundle = 5;
constexpr int kMostSticksAtFullSize = 20;
constexpr float kManySticksScale = 0.7f;

constexpr int kMostLargeBlocks = 40;
constexpr int kBlocksInRow = 5;
constexpr float kBlockGap = 20;
constexpr Size kGroupGap{240, 100};

constexpr float kGapAfterHundreds = 20;
constexpr float kCubeOverlap = 21;
constexpr float kBlockMargins = 150;

constexpr const char* kStickImages[kSticksInBundle] = {"stick-01", "stick-02", "stick-03",
                                                       "stick-04", "stick-05"};
constexpr auto kLargeBlockImage = "block-large";
constexpr auto kSmallBlock1Image = "block-small1";
constexpr auto kSmallBlock10Image = "block-small10";
constexpr auto kSmallBlock100Image = "block-small100";

// Takes 1 to 5 sticks; any other count would index outside the table.
Ref<Sprite> createBundle(int sticks) {
    return MainDepot().sprite(kStickImages[sticks - 1]);
}

Size sizeOf(std::string_view image) {
    return MainDepot().sprite(image)->contentSize();
}

// A unit cube is named apart, as the cubes of a column are stacked over one another.
Size hang(Node& parent, std::string_view image, Vec2 topLeft) {
    const std::string name = image == kSmallBlock1Image ? "cube" : "block";
    const Placement hanging{.at = topLeft, .anchor = Anchor::TopLeft, .name = name};
    return parent.add(MainDepot().sprite(image), hanging)->contentSize();
}

Ref<Node> createSticks(int number) {
    const Ref<Node> sticks = create<Node>();
    const Size step = createBundle(1)->contentSize();
    float x = 0;
    // 13 gives bundles of 5, 5 and 3. Each takes the width of the one-stick picture, however many
    // sticks it shows. From 21 on, the whole row is scaled down.
    for (int left = number; left > 0; left -= kSticksInBundle, x += step.width) {
        sticks->add(createBundle(std::min(left, kSticksInBundle)),
                    {.at = {x, 0}, .anchor = Anchor::BottomLeft, .name = "sticks"});
    }
    sticks->setContentSize({x, step.height});
    if (number > kMostSticksAtFullSize) sticks->setScale(kManySticksScale);
    return sticks;
}

// Rows of five that hang from `topLeft`.
void addLargeBlocks(Node& parent, int count, Vec2 topLeft) {
    const Size step = sizeOf(kLargeBlockImage) + Size(kBlockGap, kBlockGap);
    // Block 7 stands in column 2 of row 1, both counted from 0. The division must stay in whole
    // numbers, or the rows would slope.
    for (int i = 0; i < count; ++i) {
        const Vec2 offset{i % kBlocksInRow * step.width, -(i / kBlocksInRow) * step.height};
        hang(parent, kLargeBlockImage, topLeft + offset);
    }
}

// The two below draw downward from the origin, and answer the room that they count as theirs.

Size layOutLargeBlocks(Node& blocks, int number) {
    const float side = sizeOf(kLargeBlockImage).width;
    // The gaps inside a group are not counted here. A group drawn with them is 80 wider, which
    // leaves 160 of the 240 between two neighbours.
    const Size group{kBlocksInRow * side, 2 * side};
    const Size step = group + kGroupGap;
    // Groups fill two columns from the left, then go down: corner 3 is the right one of the second
    // row. For 37, three full groups take corners 0 to 2 and the seven loose blocks hang from
    // corner 3.
    const auto corner = [&](int i) { return Vec2(i % 2 * step.width, -(i / 2) * step.height); };

    const int tens = number / 10;
    for (int i = 0; i < tens; ++i) {
        blocks.add(get5x2LargeBlocksObject(), {.at = corner(i), .anchor = Anchor::TopLeft});
    }
    addLargeBlocks(blocks, number % 10, corner(tens));
    // 20 fills both corners of one row, so a second row counts only from 21 on.
    return group + Size(tens > 0 ? step.width : 0, number > 20 ? step.height : 0);
}

Size layOutSmallBlocks(Node& blocks, int number) {
    // A full hundred is still shown as the ten tens that make it.
    const int hundreds = (number - 1) / 100;
    // 100 gives no square, ten bars and no cube; 101 gives one square, no bar and one cube. As 1
    // to 100 remain after the hundreds, a number without ones has at least one bar.
    const int tens = (number - 100 * hundreds) / 10;
    const int ones = number % 10;
    const Size bar = sizeOf(kSmallBlock10Image);

    Vec2 corner;
    for (int i = 0; i < hundreds; ++i) corner.x += hang(blocks, kSmallBlock100Image, corner).width;
    if (hundreds > 0 && tens > 0) corner.x += kGapAfterHundreds;
    for (int i = 0; i < tens; ++i) corner.x += hang(blocks, kSmallBlock10Image, corner).width;
    for (int i = 0; i < ones; ++i) {
        corner.y -= hang(blocks, kSmallBlock1Image, corner).height - kCubeOverlap;
    }
    // Either way the width ends at the left edge of the last column, be it the cubes or, without
    // ones, the last bar.
    return {ones > 0 ? corner.x : corner.x - bar.width, bar.height};
}

Ref<Node> createBlocks(int number, float areaHeight) {
    const Ref<Node> result = create<Node>();
    Node* blocks = result->add(create<Node>(), {.anchor = Anchor::Middle});
    const Size size = number <= kMostLargeBlocks ? layOutLargeBlocks(*blocks, number)
                                                 : layOutSmallBlocks(*blocks, number);
    // With a negative height, the middle anchor centres what hangs below the origin.
    blocks->setContentSize({size.width, -size.height});
    // Only ever shrinks: a height of 450 with its margins needs 600, so an area of 300 gives a
    // scale of 0.5.
    blocks->setScale(std::min(1.0f, areaHeight / (size.height + kBlockMargins)));
    return result;
}

}  // namespace

Ref<Node> getNumberObjectNode(int number, NumberObjectType type, float areaHeight) {
    return type == NumberObjectType::Stick ? createSticks(number)
                                           : createBlocks(number, areaHeight);
}

Ref<Node> get5x2LargeBlocksObject() {
    const Size block = sizeOf(kLargeBlockImage);
    const Ref<Node> group = create<Node>();
    group->setContentSize(
        {kBlocksInRow * (block.width + kBlockGap) - kBlockGap, 2 * block.height + kBlockGap});
    // Starts at the top edge, as the blocks hang down from there into the group's box.
    addLargeBlocks(*group, 2 * kBlocksInRow, {0, group->height()});
    return group;
}

}  // namespace zavedorovu::numbertraceext
