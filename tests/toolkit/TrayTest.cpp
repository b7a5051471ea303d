#include <gmock/gmock.h>

#include <set>

#include "engine/Node.h"
#include "toolkit/Tray.h"

namespace {

Rect boxOf(const TrayLayout& tray, const std::vector<Size>& sizes, size_t piece) {
    return Rect::around(tray.middles[piece], sizes[piece] * tray.scale);
}

// Every piece in one of the areas, and none on another.
void expectApartInAreas(const TrayLayout& tray, const std::vector<Size>& sizes,
                        const std::vector<Rect>& areas) {
    ASSERT_EQ(tray.middles.size(), sizes.size());
    for (size_t piece = 0; piece < sizes.size(); ++piece) {
        const Rect box = boxOf(tray, sizes, piece).grown(-0.01f);
        EXPECT_TRUE(std::ranges::any_of(areas, [&](const Rect& area) {
            return area.contains(box.origin) && area.contains(box.at(Anchor::TopRight));
        })) << piece;
        for (size_t other = piece + 1; other < sizes.size(); ++other) {
            EXPECT_FALSE(box.intersects(boxOf(tray, sizes, other).grown(-0.01f)))
                << piece << " and " << other;
        }
    }
}

TEST(Tray, PiecesWaitSideBySideAtTheirSizeOrAllAsMuchSmallerAsTheRoomNeeds) {
    struct Case {
        std::vector<Size> sizes;
        std::vector<Rect> areas;
        float scale;  // the largest that fits, to within the search's precision
    };
    const Case cases[] = {
        // Three in a row that has room for them.
        {{{100, 50}, {100, 50}, {100, 50}}, {{0, 0, 400, 100}}, 1},
        // Ten rows of a hundred in a room fifty wide: half their size, one under another.
        {std::vector<Size>(10, Size(100, 10)), {{0, 0, 50, 1000}}, 0.5f},
        // One too wide for the narrow area goes to the next, and those after it still fill the
        // first.
        {{{300, 100}, {100, 100}, {100, 100}}, {{0, 0, 100, 250}, {200, 0, 300, 100}}, 1},
    };
    for (const Case& c : cases) {
        const TrayLayout tray = layOutTray(c.sizes, c.areas, {.gap = 10});
        EXPECT_TRUE(tray.fits);
        EXPECT_NEAR(tray.scale, c.scale, 0.01f);
        expectApartInAreas(tray, c.sizes, c.areas);
    }
}

// Rows as wide as the area, one under another, with room to spare above and below them.
TEST(Tray, RowsStandFurtherApartWhereTheAreaIsTallerThanTheyNeedUpToTheMostGap) {
    const std::vector<Size> sizes(3, Size(100, 10));
    const std::vector<Rect> areas{{0, 0, 100, 200}};
    const auto rowGaps = [&](float mostRowGap) {
        const TrayLayout tray = layOutTray(sizes, areas, {.gap = 5, .mostRowGap = mostRowGap});
        expectApartInAreas(tray, sizes, areas);
        EXPECT_NEAR(tray.middles[0].y + tray.middles[2].y, 200, 0.01f) << "in the middle";
        return std::vector{tray.middles[0].y - tray.middles[1].y - 10,
                           tray.middles[1].y - tray.middles[2].y - 10};
    };
    EXPECT_THAT(rowGaps(0), testing::Each(testing::FloatEq(5)));
    EXPECT_THAT(rowGaps(40), testing::Each(testing::FloatEq(40)));
    // No further than the area lets them: 170 to share between two gaps.
    EXPECT_THAT(rowGaps(500), testing::Each(testing::FloatEq(85)));
}

TEST(Tray, TooManyForTheRoomWaitAtTheSmallestScaleInTheMiddleOfTheFirstArea) {
    const std::vector<Size> sizes(4, Size(100, 100));
    const TrayLayout tray = layOutTray(sizes, {{0, 0, 20, 20}}, {.smallest = 0.5f});
    EXPECT_FALSE(tray.fits);
    EXPECT_EQ(tray.scale, 0.5f);
    EXPECT_THAT(tray.middles, testing::Each(Vec2(10, 10)));
    EXPECT_TRUE(layOutTray({}, {}).fits);
}

TEST(Tray, APieceGrowsAroundItsMiddleWhenTakenAndKeepsItsSizeOnlyWhereItIsLetGo) {
    const Ref<Node> table = create<Node>();
    Node* piece = table->add(
        create<Node>(),
        {.at = {100, 100}, .anchor = Anchor::BottomLeft, .size = {200, 100}, .scale = 0.5f});
    WaitingSize size;
    size.waitAt(0.5f);
    const Vec2 middle = piece->boundingBox().middle();
    size.grow(*piece);
    EXPECT_EQ(piece->scale(), 1);
    EXPECT_EQ(piece->boundingBox().middle(), middle);

    size.restore(*piece);  // a cancelled touch
    EXPECT_EQ(piece->scale(), 0.5f);
    size.grow(*piece);
    size.keep();  // let go away from its place
    size.restore(*piece);
    EXPECT_EQ(piece->scale(), 1);
}

TEST(Tray, TurnsAreEveryPieceOnceInAnOrderThatVaries) {
    std::set<std::vector<std::size_t>> orders;
    for (int draw = 0; draw < 20; ++draw) {
        std::vector<std::size_t> turns = shuffledTurns(5);
        orders.insert(turns);
        std::ranges::sort(turns);
        EXPECT_THAT(turns, testing::ElementsAre(0, 1, 2, 3, 4));
    }
    EXPECT_GT(orders.size(), 1u);
}

}  // namespace
