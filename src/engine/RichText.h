// One line of text made of runs, each in its own colour, opacity, font and size, standing on one
// baseline. It is laid out and measured as soon as it is given its runs.
//
// From markup, where the text between the tags is taken as it stands (">" and "&" are themselves):
//
//     const auto formula = RichText::createWithMarkup(
//         "<font color = '#140d07' face = 'main/fonts/andikanewbasic-b.ttf' size = '288'>3</font>"
//         "<font color='#140d07' face='main/fonts/mukta-bold.ttf' size='288'> + 4</font>");
//     const float width = formula->width();
//
// Or run by run:
//
//     question->add({.tag = 0, .color = kBlue, .text = "7+ ", .font = "arial", .size = 300});
//
// Blanks keep their width, also at the end. Without runs it is an empty node of size zero. It is
// anchored at its middle, and fades with a parent whose opacity cascades.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "engine/Node.h"

class TextBlock;

struct TextRun {
    int tag = 0;
    Color color = Color::White;
    int opacity = kOpaque;
    std::string text;
    std::string font = "arial";  // the path of a font file, or the name of one in "fonts/"
    float size = 40;             // of the em, in design units
};

// The runs of markup made of <font> elements with the attributes color ('#rrggbb'), face (a font)
// and size (in design units), values in single or double quotes, blanks allowed around "=". An
// element may hold others; text outside any takes `defaults`. What is not such a tag is text.
std::vector<TextRun> parseRichMarkup(std::string_view markup, const TextRun& defaults = {});

class RichText : public Node {
public:
    static Ref<RichText> create();
    static Ref<RichText> createWithMarkup(std::string_view markup, const TextRun& defaults = {});

    RichText();

    // After the runs that it has; an empty text adds nothing.
    void add(TextRun run);
    void clear();
    const std::vector<TextRun>& runs() const { return runs_; }
    // Where the text of a run lies in the content.
    Rect runRect(std::size_t index) const;

    void paint(Painter& painter) const override;

private:
    struct Placed {
        std::shared_ptr<TextBlock> block;
        Vec2 topLeft;  // in the content, y up
    };

    void layOut();

    std::vector<TextRun> runs_;
    std::vector<Placed> placed_;
};
