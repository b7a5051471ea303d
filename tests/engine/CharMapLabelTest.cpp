/*
 * Draws text from a picture of equal cells, one per character in code order from a given first
 * one, and checks sizes, cells and pixels on the fixture's stage.
 */
#include "engine/CharMapLabel.h"
#include "engine/DrawingFixture.h"

namespace {

class CharMapLabelTest : public DrawingFixture {
protected:
    // The digits 1 to 4 in cells of 10 x 8: red, green, blue, yellow.
    std::string addDigits() {
        const Color colors[] = {Color::Red, Color::Green, Color::Blue, Color::Yellow};
        return addPicture("number.png", 40, 8, [&](int x, int) { return colors[x / 10]; });
    }
};

TEST_F(CharMapLabelTest, ShowsEachCharacterAsItsCellAndLeavesUnknownOnesEmpty) {
    const auto label = CharMapLabel::create("3", addDigits(), {10, 8}, '1');
    ASSERT_TRUE(label);
    EXPECT_EQ(label->contentSize(), Size(10, 8));
    label->setText("31 92");
    EXPECT_EQ(label->contentSize(), Size(50, 8));
    // '4' is three after the first character '1', so its cell starts at 3 * 10 = 30; '5' and '0'
    // lie just past either end of the picture.
    EXPECT_EQ(label->cellOf('4'), Rect(30, 0, 10, 8));
    EXPECT_EQ(label->cellOf('5'), std::nullopt);
    EXPECT_EQ(label->cellOf('0'), std::nullopt);

    // Five cells of 10 at scale 2 span 50 to 150, with centres 20 apart from 60 to 140; the space
    // and the 9 keep their width but show nothing.
    scene->add(label, {.at = {100, 100}, .scale = 2});
    expectPixels({{{60, 100}, Color::Blue},
                  {{80, 100}, Color::Red},
                  {{100, 100}, Color::Black},
                  {{120, 100}, Color::Black},
                  {{140, 100}, Color::Green},
                  {{60, 110}, Color::Black}});
    label->setColor({255, 0, 0});
    label->setText("4");
    expectPixels({{{100, 100}, Color::Red}, {{80, 100}, Color::Black}});

    EXPECT_FALSE(CharMapLabel::create("1", "none.png", {10, 8}, '1'));
    EXPECT_EQ(missing, std::vector<std::string>{"none.png"});
}

TEST_F(CharMapLabelTest, AnAnchorCanMoveWithoutMovingWhatIsShown) {
    auto* label = scene->add(CharMapLabel::create("12", addDigits(), {10, 8}, '1'),
                             {.at = {100, 100}, .scale = 2, .rotation = 90});
    // Scaled and turned, the 20 by 8 label fills 92 to 108 across and 80 to 120 up, which gives
    // the corner (108, 120) below.
    const Rect before = label->worldBox();
    setAnchorInPlace(*label, Anchor::TopLeft);
    EXPECT_EQ(label->anchor(), Anchor::TopLeft);
    EXPECT_EQ(label->worldBox(), before);
    EXPECT_EQ(label->position(), Vec2(108, 120));  // turned clockwise, the top left is up right
}

}  // namespace
