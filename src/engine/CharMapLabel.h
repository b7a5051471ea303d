// A text whose characters are cells of one picture, cut in rows from its top-left corner, in the
// order of their codes from the first one. The numbers of a board, drawn as pictures:
//
//     auto* six = board->add(CharMapLabel::create("6", "MultiplicationBoard/number.png",
//                                                 {144, 126}, '1'),
//                            {.at = {84, 1406}, .anchor = Anchor::MiddleTop, .name = "six"});
//
// Each character takes one cell of room, so one character measures one cell. A character that the
// picture has no cell for leaves its cell empty. It is anchored at its middle and does whatever
// any node does: it runs actions, fades and can be tinted.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Node.h"
#include "engine/SpriteFrame.h"

class CharMapLabel : public Node {
public:
    // Null when the picture is missing.
    static Ref<CharMapLabel> create(std::string text, std::string_view picture, Size cell,
                                    char first);

    CharMapLabel(Ref<SpriteFrame> picture, Size cell, char first);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    // Where the cell of a character lies in the picture, from its top-left corner; nothing when
    // the picture has none.
    std::optional<Rect> cellOf(char character) const;
    Size cell() const { return cell_; }

    void paint(Painter& painter) const override;

private:
    Ref<SpriteFrame> picture_;
    Size cell_;
    char first_;
    std::string text_;
};

// Changes a node's anchor without moving what it shows, whatever its scale and turn.
void setAnchorInPlace(Node& node, Vec2 anchor);
