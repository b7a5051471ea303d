/*
 * Checks rich text in two stages: markup is parsed into runs of text with a colour, font and size,
 * and the runs are then laid out and drawn side by side. The parser is tested without a stage, by
 * comparing lists of runs. The layout is tested both by its measured sizes and by the box around
 * the pixels of one colour, which is why the runs are given strong, different colours.
 */
#include "engine/DrawingFixture.h"
#include "engine/RichText.h"
#include "engine/TextStyle.h"

namespace {

// The same colours as #140d07 and #d8bfa3 in the markup below: hex 14, 0d, 07 is 20, 13, 7.
constexpr Color kInk{20, 13, 7};
constexpr Color kShadow{216, 191, 163};

// The four fields of a TextRun that the parser tests look at, in a type that can be compared and
// printed.
struct Piece {
    std::string text;
    Color color;
    std::string font;
    float size;

    bool operator==(const Piece&) const = default;
};

// The style passed in is the one outside any tag: white, size 40 and, as no font is given, the
// default one, which the cases expect to be arial.
std::vector<Piece> parsed(std::string_view markup) {
    std::vector<Piece> runs;
    for (const TextRun& run : parseRichMarkup(markup, {.color = Color::White, .size = 40})) {
        runs.push_back({run.text, run.color, run.font, run.size});
    }
    return runs;
}

// Googletest finds this by the type of its argument, so it has to stay in the namespace of Piece.
// The casts make the colour channels print as numbers.
void PrintTo(const Piece& run, std::ostream* out) {
    *out << '"' << run.text << "\" " << int(run.color.r) << ',' << int(run.color.g) << ','
         << int(run.color.b) << ' ' << run.font << ' ' << run.size;
}

TEST(RichMarkup, GivesOneRunForEachStretchOfText) {
    const std::string andika = "main/fonts/andikanewbasic-b.ttf";
    const std::string mukta = "main/fonts/mukta-bold.ttf";
    // The parser is lenient. Tags may be in either case, with blanks around the equals sign and
    // either kind of quote. An unknown or unfinished tag is kept as text, a closing tag with
    // nothing to close is dropped, and a bad value leaves the outer style in force. Nested tags
    // inherit: "b" gets its own colour but the outer size 10, "c" is white again, and "d" is back
    // at 40.
    const struct {
        std::string markup;
        std::vector<Piece> runs;
    } cases[] = {
        {"<font color = '#140d07' face = '" + andika + "' size = '288'>3</font><font color ='" +
             "#d8bfa3' face = '" + mukta + "' size = '288'> + 4 </font>",
         {{"3", kInk, andika, 288}, {" + 4 ", kShadow, mukta, 288}}},
        {"<font color=\"#140d07\" size=\"12\">5 > 3 & 2 < 4</font>",
         {{"5 > 3 & 2 < 4", kInk, "arial", 12}}},
        {"a <b> c</font>", {{"a <b> c", Color::White, "arial", 40}}},
        {"<font size='10'>a<font color='#140d07'>b</font>c</font>d",
         {{"a", Color::White, "arial", 10},
          {"b", kInk, "arial", 10},
          {"c", Color::White, "arial", 10},
          {"d", Color::White, "arial", 40}}},
        {"<FONT SIZE='10'>x</Font>", {{"x", Color::White, "arial", 10}}},
        {"<font color='#12345' size='-3' weight='bold'>x</font>",
         {{"x", Color::White, "arial", 40}}},
        {"<font color='#140d07'", {{"<font color='#140d07'", Color::White, "arial", 40}}},
        {"<font size='10'></font>", {}},
    };
    for (const auto& [markup, runs] : cases) EXPECT_EQ(parsed(markup), runs) << markup;
}

class RichTextTest : public DrawingFixture {
protected:
    // Around the pixels near `color`, from the lower-left corner.
    Rect inkOf(Color color) {
        const Screenshot shot = window().screenshot();
        std::optional<Rect> ink;
        for (int i = 0; i < int(shot.pixels.size()); ++i) {
            // Pixels are stored from the top row down, while the box is measured from the bottom.
            // In a shot 200 by 200, pixel 200 is the first of the second row and gets y = 198.
            const Rect pixel{i % shot.width, shot.height - 1 - i / shot.width, 1, 1};
            // The first match is united with itself. Starting from an empty Rect instead would
            // stretch the box to the corner of the window.
            if (testing::Value(shot.pixels[i], Looks(color)))
                ink = pixel.united(ink.value_or(pixel));
        }
        return ink.value_or(Rect{});
    }
};

TEST_F(RichTextTest, RunsStandSideBySideOnOneBaselineWithTheirBlanks) {
    const auto text = RichText::create();
    EXPECT_EQ(text->contentSize(), Size());
    text->add({.tag = 0, .color = Color::Red, .text = "H ", .size = 30});
    text->add({.tag = 1, .color = Color::Green, .text = "H ", .size = 60});
    // A run without text is not kept, so two runs remain.
    text->add({.tag = 2, .text = ""});
    ASSERT_EQ(text->runs().size(), 2u);

    const Size small = measureText("H ", {.size = 30});
    const Size large = measureText("H ", {.size = 60});
    EXPECT_GT(small.width, measureText("H", {.size = 30}).width);
    EXPECT_FLOAT_EQ(text->width(), small.width + large.width);
    EXPECT_FLOAT_EQ(text->height(), large.height);
    // The second run begins after the first one's trailing blank, which is part of its width.
    EXPECT_FLOAT_EQ(text->runRect(1).minX(), small.width);

    scene->add(text, {.at = {100, 100}});
    const Rect red = inkOf(Color::Red);
    const Rect green = inkOf(Color::Green);
    EXPECT_NEAR(red.minY(), green.minY(), 1.5);  // the letters' feet
    // Size 60 against size 30: the same letter must be twice as tall.
    EXPECT_NEAR(green.maxY() - green.minY(), 2 * (red.maxY() - red.minY()), 2);
    EXPECT_LT(red.maxX(), green.minX());
    // Centred with the trailing blank: the right edge of the last letter lies short of the middle
    // by the blank and half the room.
    EXPECT_NEAR(text->boundingBox().midX(), 100, 0.01);
    EXPECT_LT(green.maxX(), 100 + text->width() / 2 - measureText(" ", {.size = 60}).width + 2);
}

TEST_F(RichTextTest, TakesItsRunsOpacityAndAParentsCascadingOpacity) {
    Node* parent = scene->add(create<Node>());
    auto* text = parent->add(RichText::createWithMarkup("<font color='#ff0000' size='60'>H</font>"),
                             {.at = {100, 100}});
    // Red ink must be found here first, or the widths of 0 below would prove nothing.
    EXPECT_GT(inkOf(Color::Red).size.width, 10);
    parent->setCascadeOpacity(true);
    parent->setOpacity(0);
    EXPECT_EQ(inkOf(Color::Red).size.width, 0);

    // The parent is made opaque again, so that the run's own opacity of 0 is the only thing left
    // that can hide the letter.
    parent->setOpacity(255);
    text->clear();
    text->add({.color = Color::Red, .opacity = 0, .text = "H", .size = 60});
    EXPECT_EQ(inkOf(Color::Red).size.width, 0);
}

}  // namespace
