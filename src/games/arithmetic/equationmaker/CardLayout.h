// Where the pictures of the equation maker go: on a picture card, on a fish card and in the
// counting pictures above the cards. Plain positions, without a node.
#pragma once

#include <vector>

#include "base/Geometry.h"

namespace equationmaker {

// The first of `count` items with this pitch, centred on `centre`; the last when `up` is set.
float getStartPoint(int count, float centre, float pitch, bool up = false);

// The places of the counting pictures of a picture card of `count`, about its middle; `bare`
// pictures, drawn without their card, have no paper to keep within and stand further apart.
std::vector<Vec2> pictureCardPlaces(int count, Size picture, bool bare = false);
// Counting pictures given in an equation without their card stand further apart than a card's,
// and larger: as large as lets `count` of them keep within a card's room, up to 1.6. So that one
// or two are not lost beside the numbers written large; the pictures of one equation share the
// scale of its largest count, so that more never look less.
float barePictureScale(int count, Size picture);
// Their places about the middle, for pictures drawn at `scale`.
std::vector<Vec2> barePicturePlaces(int count, Size picture, float scale);

// The places of the fish of a fish card of `count` (up to 10), about its middle.
std::vector<Vec2> fishCardPlaces(int count, Size fish, float faceHeight);

struct PicturePlace {
    Vec2 at;
    bool isOther = false;  // the second group's picture, or a crossed-out one in a subtraction
};

// An addition `a` + `b` drawn as two groups about the middle of the board at height `y`, with
// pictures of these sizes drawn at `scale`.
std::vector<PicturePlace> additionPlaces(int a, int b, Size picture, Size otherPicture, float scale,
                                         float y);
// A subtraction `a` - `b`: one group of `a` pictures of the size drawn, of which the last `b` are
// crossed out.
std::vector<PicturePlace> subtractionPlaces(int a, int b, Size picture, float y);

// The pitch of `count` cards of `cardWidth` on the panel: `pitch`, or closer where the window,
// `room` wide about the row's middle, would leave the end cards less than `margin` from its sides.
float trayPitch(int count, float pitch, float cardWidth, float room, float margin);

// The scale of a row of cards `reach` wide across its slots: 1, or smaller where the window,
// `room` wide about the row's middle, would leave its ends less than `margin` from its sides.
float rowScale(float reach, float room, float margin);

// The counting pictures above a sum are drawn at 1.5, or larger where the room across allows: as
// large as lets the pictures of every sum given keep within `left` to `right` on the board, up to
// 2, so that a few of them are not small under an empty sky. `sums` are the first number, the sign
// and the second; `pictures` and `others` the sizes of each sum's two kinds of picture.
struct PictureSum {
    int first = 0;
    bool isMinus = false;
    int second = 0;
    Size picture;
    Size other;
};
float pictureSumScale(const std::vector<PictureSum>& sums, float left, float right);

}  // namespace equationmaker
