/*
 * Compares what labels and measureText() say about a text with the pixels that reach the window.
 * Tests place a label around (100, 100), take the box of its lit pixels from a screenshot and hold
 * it against the label's width or box. Tolerances of a few pixels allow for letters whose ink does
 * not fill their measured width.
 */
#include "engine/DrawingFixture.h"
#include "engine/Label.h"

class LabelTest : public DrawingFixture {
protected:
    // Around the pixels that are more than half lit, from the lower-left corner.
    Rect inkOnScreen() {
        const Screenshot shot = window().screenshot();
        std::optional<Rect> ink;
        for (int i = 0; i < int(shot.pixels.size()); ++i) {
            // The screenshot's rows run from the top down while y runs upwards, so the row is
            // turned over: in a shot 4 wide and 3 high, pixel 9 is in row 2, which gives x = 1 and
            // y = 0.
            const Rect pixel{i % shot.width, shot.height - 1 - i / shot.width, 1, 1};
            // Looks at red alone, so the red outline and shadow used below count as ink too.
            if (shot.pixels[i].r > 128) ink = pixel.united(ink.value_or(pixel));
        }
        return ink.value_or(Rect{});
    }

    Label* centred(std::string text, TextStyle style = {}) {
        return scene->add(Label::create(std::move(text), std::move(style)), {.at = {100, 100}});
    }
};

TEST_F(LabelTest, MeasuresBlanksLinesAndBrokenText) {
    const Size word = measureText("cat", {});
    EXPECT_GT(measureText("cat ", {}).width, word.width);
    // Neither byte makes a letter in UTF-8: 0xff never occurs in it, and 0xc3 opens a pair that is
    // cut short. They must still take up room.
    EXPECT_GT(measureText("cat\xff\xc3", {}).width, word.width);
    EXPECT_NEAR(measureText("cat", {.size = 80}).width, 2 * word.width, 0.1);
    EXPECT_EQ(measureText("cat\ncat", {.lineHeight = 30}), Size(word.width, 60));

    // Wide enough for one "cat" but not for two, and a height of 0 sets no limit, so the three
    // words take three lines.
    const auto wrapped = Label::create("cat cat cat", {.box = {word.width + 5, 0}});
    EXPECT_EQ(wrapped->lineCount(), 3);
    EXPECT_FLOAT_EQ(wrapped->height(), 3 * word.height);

    const Size shrunk = measureText("a caterpillar", {.box = {100, 50}, .shrinkToFit = true});
    EXPECT_TRUE(shrunk.width <= 100 && shrunk.height <= 50 && shrunk.width > 50);
    // Drawn smaller than its style asks, the label tells the size its letters have.
    const Size natural = measureText("a caterpillar", {});
    const auto fitted = Label::create("a caterpillar", {.box = {100, 50}, .shrinkToFit = true});
    EXPECT_EQ(fitted->fontSize(), 40);
    EXPECT_NEAR(fitted->drawnFontSize() / 40, shrunk.width / natural.width, 0.02);
    // A box of exactly the text's size must not shrink it through rounding.
    EXPECT_EQ(Label::create("cat", {.box = word, .shrinkToFit = true})->drawnFontSize(), 40);
}

TEST_F(LabelTest, AMissingOrDamagedFontIsReportedAndReplaced) {
    const Diary fonts{"fonts/none.ttf", addFile("fonts/bad.ttf", "no font")};
    for (const std::string& font : fonts) {
        EXPECT_EQ(measureText("cat", {.font = font}), measureText("cat", {.font = "arial"}));
    }
    // Both names are reported, the absent file and the one that holds no font, in the order of
    // their use.
    EXPECT_EQ(missing, fonts);
}

// Boxes for unknown letters, or letters set one by one, would be as wide as their parts together.
TEST_F(LabelTest, ShapesAndDrawsAllFourScripts) {
    const std::vector<Diary> joined{{"e", "\u0301"}, {"क", "्", "ष"}, {"ক", "্", "ষ"}, {"س", "ب"}};
    Label* label = centred("");
    for (const Diary& letters : joined) {
        float apart = 0;
        std::string text;
        for (const std::string& letter : letters) {
            apart += measureText(letter, {}).width;
            text += letter;
        }
        label->setText(text);
        // A combining accent may have no width of its own, so the sum of the parts proves nothing
        // for "e".
        if (letters[0] != "e") {
            EXPECT_LT(label->width(), 0.9f * apart) << text;
        }
        EXPECT_NEAR(inkOnScreen().size.width, label->width(), 8) << text;
    }
}

TEST_F(LabelTest, ALongLineShownSmallKeepsItsLastLetters) {
    Label* label = centred(std::string(40, 'H'));
    label->setScale(180 / label->width());
    // An H is about 180 / 40 = 4.5 wide here, so two lost letters would already exceed the
    // tolerance of 8.
    EXPECT_NEAR(inkOnScreen().size.width, 180, 8);
}

TEST_F(LabelTest, UrduRunsFromRightToLeft) {
    Label* label = centred("ا        ");
    // The letter is followed by blanks, which count in the width. Run from the left it would stand
    // at the label's left end; here it must lie in the right quarter.
    EXPECT_GT(inkOnScreen().minX(), 100 + label->width() / 4);
}

TEST_F(LabelTest, IsAlignedInItsBoxAndMayOverflowIt) {
    Label* label = centred("H", {.box = {180, 180}});
    // The box of 180 around (100, 100) spans 10 to 190 both ways, so this is its upper left
    // corner.
    EXPECT_TRUE(Rect(10, 130, 40, 60).contains(inkOnScreen().middle()));
    label->setAlignment(Align::Right, VerticalAlign::Bottom);
    const Rect whole = inkOnScreen();
    EXPECT_TRUE(Rect(150, 10, 40, 60).contains(whole.middle()));

    label->setBox({5, 5});
    // Without shrinkToFit a box that is too small neither cuts nor shrinks the letter.
    EXPECT_EQ(inkOnScreen().size, whole.size);
    label->setOutline({Color::Red, 4});
    EXPECT_NEAR(inkOnScreen().size.width, whole.size.width + 8, 1);
    label->setShadow({Color::Red, {20, 0}});
    // The outline adds 4 on both sides, 8 in all. The shadow is cast by the outlined letter and
    // moved 20 to the right, hence 8 + 20 = 28.
    EXPECT_NEAR(inkOnScreen().size.width, whole.size.width + 28, 1);
}

TEST_F(LabelTest, StaysSharpInALargerWindowAndMeasuresTheSame) {
    const Size measured = measureText("I", {.size = 100});
    const Label* label = centred("I", {.size = 100});
    const Rect small = inkOnScreen();
    window().resize(4 * kSide, 4 * kSide);
    EXPECT_NEAR(inkOnScreen().size.height, 4 * small.size.height, 4);
    EXPECT_EQ(measureText("I", {.size = 100}), measured);
    EXPECT_EQ(label->contentSize(), measured);

    const Screenshot shot = window().screenshot();
    const auto row = std::span(shot.pixels).subspan(shot.height / 2 * shot.width, shot.width);
    // A row through the upright of the "I" crosses two edges, and a sharp edge leaves at most one
    // half-lit pixel. A small picture of the letter enlarged four times would leave more.
    EXPECT_LE(std::ranges::count_if(row, [](Color c) { return c.r > 0 && c.r < 255; }), 2);
}
