#include "core/UserManager.h"
#include "engine/Label.h"
#include "engine/Stage.h"
#include "menus/MenuRig.h"
#include "menus/course/CoopScene.h"
#include "menus/course/CoopScene2.h"
#include "menus/course/DeveloperPanel.h"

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

struct Window {
    int width, height;
};

// The back arrow, the coin tab with its coin, and every text of the panel.
std::vector<Rect> topEdgeBoxes() {
    std::vector<Rect> boxes = {findPicture("back_arrow")->worldBox()};
    if (Node* tab = findPicture("daily_coinstatus_bg")) {
        boxes.push_back(tab->worldBox().united(findPicture("daily_coinstatus_coin")->worldBox()));
    }
    for (const Label* text : findAll<Label>(find<DeveloperPanel>())) {
        boxes.push_back(text->worldBox());
    }
    return boxes;
}

void expectNothingOverlaps(const std::vector<Rect>& boxes, float windowWidth) {
    for (std::size_t one = 0; one < boxes.size(); ++one) {
        EXPECT_GE(boxes[one].minX(), 0);
        EXPECT_LE(boxes[one].maxX(), windowWidth);
        for (std::size_t other = one + 1; other < boxes.size(); ++other) {
            EXPECT_FALSE(boxes[one].intersects(boxes[other])) << one << " and " << other;
        }
    }
}

TEST(DeveloperPanel, LeavesTheBackArrowAndTheCoinTabClearInEveryShapeOfWindow) {
    for (const Window window : {Window{1280, 900}, {1600, 900}, {1200, 900}}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
        MenuRig rig({.width = window.width, .height = window.height});
        currentUser().debugMode = true;
        rig.showCourse(CoopScene::createScene(Math));
        const std::vector<Rect> boxes = topEdgeBoxes();
        ASSERT_THAT(boxes, SizeIs(2 + 7));
        expectNothingOverlaps(boxes, stage().runningScene()->width());
    }
}

TEST(DeveloperPanel, UsesTheWholeTopEdgeOfACoopWithoutCoins) {
    MenuRig rig({.width = 1200, .height = 900});
    currentUser().debugMode = true;
    rig.showCourse(CoopScene2::createScene(Literacy));
    const std::vector<Rect> boxes = topEdgeBoxes();
    ASSERT_THAT(boxes, SizeIs(1 + 7));
    expectNothingOverlaps(boxes, stage().runningScene()->width());
    EXPECT_NEAR(findText("reset")->worldBox().maxX(), stage().runningScene()->width(), 50);
}

}  // namespace
