// A place on the note: a cell, one a letter, or a middle slot between two cells of a row, on which
// pieces of an even number of letters are centred. A disabled cell is shaded and counts as filled.
#pragma once

#include <string>

#include "base/Palette.h"
#include "engine/ColorLayer.h"

namespace WordNote {

class Piece;

class NoteSlot : public Node {
public:
    static constexpr Size kSize{160, 180};
    static constexpr char kDisabledLetter[] = "_";
    // The filter over what is closed: a shade of ink that the paper and its rules show through,
    // as a half-black one made the closed cells read as a grey band drawn by mistake.
    static constexpr Color kShade = palette::kInk.withAlpha(64);

    void init();

    void setCoordinate(int column, int row);
    void setMiddle(int previous, int next, int row);
    bool isMiddle() const { return middle_; }
    int getCoordinateX() const { return column_; }
    int getCoordinateY() const { return row_; }
    int getPrevious() const { return previous_; }
    int getNext() const { return next_; }

    const std::string& getLetter() const { return letter_; }
    void setLetter(std::string letter) { letter_ = std::move(letter); }
    Piece* piece() const { return piece_; }
    void setPiece(Piece* piece) { piece_ = piece; }

    void setDisable();
    // The dark of a disabled cell fades away; it still counts as filled.
    void setFadeOutFilter();

private:
    Piece* piece_ = nullptr;
    std::string letter_;
    bool middle_ = false;
    int column_ = 0;
    int row_ = 0;
    int previous_ = 0;
    int next_ = 0;
    ColorLayer* filter_ = nullptr;
};

}  // namespace WordNote
