#include "core/UserManager.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "menus/MenuRig.h"
#include "menus/course/CoopScene.h"
#include "menus/course/CoopScene2.h"
#include "menus/course/DeveloperPanel.h"
#include "rig/WindowShapes.h"
#include "toolkit/Reach.h"
#include "toolkit/ZaveDorovuBackButton.h"

using namespace testing;
using enum CourseScene::CoopType;

namespace {

TEST(SpreadInRow, FillsTheSpanWithEqualGapsOrEndsAtItsRightWithNone) {
    struct Case {
        std::vector<float> widths;
        float left, right;
        std::vector<float> middles;
    };
    const Case cases[] = {
        {{10, 20, 30}, 0, 100, {5, 40, 85}},
        {{10, 20, 30}, 50, 80, {25, 40, 65}},  // too long: it runs out to the left
        {{40}, 0, 100, {80}},
        {{}, 0, 100, {}},
    };
    for (const Case& each : cases) {
        EXPECT_THAT(spreadInRow(each.widths, each.left, each.right), ElementsAreArray(each.middles))
            << "in [" << each.left << ", " << each.right << "]";
    }
}

// What stands at the top edge (the back arrow, the coin tab with its coin and the course's sign),
// and every text of the panel.
struct TopEdge {
    std::vector<Rect> standing;
    std::vector<Rect> panel;
};

TopEdge topEdge() {
    TopEdge edge{.standing = {findPicture("back_arrow")->worldBox()}};
    if (Node* tab = findPicture("daily_coinstatus_bg")) {
        edge.standing.push_back(
            tab->worldBox().united(findPicture("daily_coinstatus_coin")->worldBox()));
    }
    if (Node* sign = findPicture("woodpanel_title")) edge.standing.push_back(sign->worldBox());
    for (const Label* text : findAll<Label>(find<DeveloperPanel>())) {
        edge.panel.push_back(text->worldBox());
    }
    return edge;
}

// The panel's texts lie in the window and over nothing else that stands there.
void expectPanelClear(const TopEdge& edge, float windowWidth) {
    for (std::size_t one = 0; one < edge.panel.size(); ++one) {
        EXPECT_GE(edge.panel[one].minX(), 0);
        EXPECT_LE(edge.panel[one].maxX(), windowWidth);
        for (std::size_t other = one + 1; other < edge.panel.size(); ++other) {
            EXPECT_FALSE(edge.panel[one].intersects(edge.panel[other])) << one << " and " << other;
        }
        for (std::size_t other = 0; other < edge.standing.size(); ++other) {
            EXPECT_FALSE(edge.panel[one].intersects(edge.standing[other]))
                << "text " << one << " and thing " << other;
        }
    }
}

// The band itself covers neither the back arrow nor the coin tab, and the whole coop, sign and
// rooms, stands below it.
void expectBandClear(const TopEdge& edge) {
    const Rect band = find<DeveloperPanel>()->worldBox();
    for (std::size_t index = 0; index < 2; ++index) {
        EXPECT_FALSE(band.intersects(edge.standing[index])) << "thing " << index;
    }
    for (const Room* room : findAll<Room>()) {
        EXPECT_LE(room->worldBox().maxY(), band.minY() + 0.5f) << room->levelID();
    }
    EXPECT_LE(findPicture("woodpanel_title")->worldBox().maxY(), band.minY() + 0.5f);
}

TEST(DeveloperPanel, LeavesTheBackArrowTheCoinTabAndTheSignClearInEveryShapeOfWindow) {
    for (const WindowShape window :
         {WindowShape{1280, 900}, {1024, 768}, {1920, 1080}, {1600, 900}, {1200, 900}}) {
        for (const auto type : {Math, Literacy}) {
            SCOPED_TRACE(fmt::format("{}x{}, course {}", window.width, window.height, int(type)));
            MenuRig rig({.width = window.width, .height = window.height});
            currentUser().debugMode = true;
            rig.showCourse(CoopScene::createScene(type));
            const TopEdge edge = topEdge();
            ASSERT_THAT(edge.standing, SizeIs(3));
            ASSERT_THAT(edge.panel, SizeIs(7));
            expectPanelClear(edge, stage().runningScene()->width());
            expectBandClear(edge);
        }
    }
}

// Fitted to the width of a window of 16:9, the coop's floor beam lay under the window's lower edge
// and its sign 3 pixels below the upper; fitted between those margins at 1280 x 900, the back arrow
// lay over the first room's rim; below the band it stands smaller, and a wide window's sides showed
// black beside its scenery. In every shape of window, with the band or without, the sign and the
// coop's foot keep the margin inside, the arrow lies on no room, and the scenery reaches both
// sides.
TEST(DeveloperPanel, LeavesTheCoopWholeInTheWindowWithSceneryToItsSides) {
    for (const WindowShape window : kShapes) {
        for (const bool debug : {false, true}) {
            for (const auto type : {Math, Literacy}) {
                SCOPED_TRACE(fmt::format("{}x{}, course {}, debug {}", window.width, window.height,
                                         int(type), debug));
                MenuRig rig({.width = window.width, .height = window.height});
                currentUser().debugMode = debug;
                rig.showCourse(CoopScene::createScene(type));
                const Rect reach = reachableArea(*stage().runningScene());
                const Room* room = find<Room>();
                ASSERT_TRUE(room);
                EXPECT_GE(room->parent()->worldBox().minY(), reach.minY() - 0.5f);
                EXPECT_LE(findPicture("woodpanel_title")->worldBox().maxY(), reach.maxY() + 0.5f);
                const Rect arrow = find<ZaveDorovuBackButton>()->worldBox();
                for (const Room* each : findAll<Room>()) {
                    EXPECT_FALSE(each->worldBox().intersects(arrow))
                        << each->levelID() << " reaches up to " << each->worldBox().maxY()
                        << ", the arrow down to " << arrow.minY();
                }
                std::optional<Rect> scenery;
                for (const Sprite* sprite : findAll<Sprite>()) {
                    if (!sprite->picture().ends_with("coop-bg.png")) continue;
                    scenery = scenery ? scenery->united(sprite->worldBox()) : sprite->worldBox();
                }
                ASSERT_TRUE(scenery);
                EXPECT_LE(scenery->minX(), 0);
                EXPECT_GE(scenery->maxX(), stage().runningScene()->width());
            }
        }
    }
}

// The first time, the literacy course looks closer at its first rooms, and its sign, which would
// run past the window's edge there, makes way.
TEST(DeveloperPanel, HasTheTopEdgeToItselfInACloseUp) {
    for (const WindowShape window : kShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
        MenuRig rig({.width = window.width, .height = window.height});
        currentUser().setGuideDayStatus(GuideStatus::NotStarted);
        currentUser().debugMode = true;
        rig.showCourse(CoopScene::createScene(Literacy));
        rig.wait(5);
        const TopEdge edge = topEdge();
        ASSERT_THAT(edge.standing, SizeIs(2)) << "the sign is hidden";
        expectPanelClear(edge, stage().runningScene()->width());
    }
}

TEST(DeveloperPanel, KeepsClearOfTheSignOfACoopWithoutCoins) {
    MenuRig rig({.width = 1200, .height = 900});
    currentUser().debugMode = true;
    rig.showCourse(CoopScene2::createScene(Literacy));
    const TopEdge edge = topEdge();
    ASSERT_THAT(edge.standing, SizeIs(2));
    ASSERT_THAT(edge.panel, SizeIs(7));
    expectPanelClear(edge, stage().runningScene()->width());
}

}  // namespace
