// The measures, pictures and pieces that the story pages, the cover and the credits have in common.
#pragma once

#include "engine/Sprite.h"
#include "games/books/reader/MavoBook.h"
#include "games/books/reader/Opening.h"

namespace bindery {

inline constexpr Size kPortraitHalf{1280, 1800};
inline constexpr Vec2 kPortraitSpine{1280, 0};
// A portrait cover's picture has this much beyond the spine.
inline constexpr float kCoverEdge = 20;

inline constexpr Size kLandscapePage{2480, 1800};
inline constexpr Vec2 kLandscapeSpine{80, 0};

inline constexpr Size kSquarePage{1520, 1520};
inline constexpr Vec2 kSquareSpine{520, 140};

// Large, plain pictures are stored at half their size.
inline constexpr float kHalfSizeScale = 2;
// Between the foot of the board and that of the paper.
inline constexpr float kPaperFoot = 30;
// The edges of the sheets beneath, along the paper's foot, which the spine's shadow leaves clear.
inline constexpr float kPaperStack = 20;
inline constexpr char kPaperName[] = "paper";

inline constexpr char kTraditionalCover[] = "Books/portrait_traditional/koreanbook_cover.jpg";
inline constexpr char kLandscapeBoard[] = "Books/book_horizontal_bg.jpg";
inline constexpr char kPortraitGrain[] = "Books/book_vertical_pagespread_texture.png";
// Of `kLandscapeBoard`: the part to the right of the spine.
inline constexpr Rect kLandscapeBoardRect{40, 0, 1240, 900};

enum class Side { Left, Right };

// The boards and paper of a book of that layout as it lies open, in a page's coordinates: a
// landscape book's left page lies beyond the page but for its edge at the spine, and a square
// book's, which is blank, but for its binding.
Rect bookOnTable(MVBookLayout layout);

// An empty node of that size, with its `anchor` at `place`.
Node* addBox(Node& parent, Size size, Vec2 place = {}, Vec2 anchor = Anchor::BottomLeft);
// A half that turns about `spine`.
Node* addHalf(Node& table, Side side, Size size, Vec2 spine);
// One side of a picture that spans the spine; `size` is that of a side.
Ref<Sprite> halfOf(const char* picture, Side side, Size size);
// Puts a picture against the spine of a half or of its board, `foot` above the lower edge.
Sprite* addAtSpine(Node& half, Side side, const Ref<Sprite>& picture, float foot = 0);
// A sheet of paper as wide as the half, and the shadow in its fold.
void addPaper(Node& half, Side side, const char* picture, float height);
void addSpineShadow(Node& half, Side side, float paperHeight);

// A half of a landscape book with its board, and with or without a sheet of paper.
Opening::Half addLandscapeHalf(Node& table, Side side, bool hasPaper = true);
Opening::Half addSquareHalf(Node& table, Side side);
void addSquareBinding(Node& half, Side side);

}  // namespace bindery
