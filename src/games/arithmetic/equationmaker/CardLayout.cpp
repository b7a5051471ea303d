/*
 * Works out positions only: from counts and picture sizes it returns where pictures go, and leaves
 * the drawing to its callers. Card layouts split a count into rows and centre each row with
 * getStartPoint. Sums are laid out in board coordinates about x = 1024, with a block of ten split
 * off when a number passes ten. The scale functions for bare pictures and for sums run those same
 * layouts first, measure how far they reach and derive the largest scale that fits within their
 * limits. Nothing is kept between calls.
 */
#include "games/arithmetic/equationmaker/CardLayout.h"

#include <algorithm>

namespace equationmaker {

namespace {

constexpr float kCardPictureY = 10;
constexpr float kNarrowCell = 1.1f;
// Pictures without a card have room about them: at 1.1, eight of them all but touched.
constexpr float kBareNarrowCell = 1.3f;
constexpr float kPairCell = 1.6f;  // counts of 2 and 4
constexpr float kFiveCell = 2.1f;  // four about the one in the middle
constexpr int kPicturesInARowOfThree = 3;

constexpr Size kBareRoom{300, 340};  // about a card's paper
constexpr float kBareMostScale = 1.6f;

// Used for the spacing alone. The card draws its fish with a 0.8 of its own, and the two must stay
// equal or the gaps no longer suit the fish.
constexpr float kFishShrink = 0.8f;
constexpr float kFishCellWidth = 1.2f;
constexpr float kFishCellHeight = 1.1f;
constexpr float kFishBaseY = 0.2f;  // of the face's height, clear of the number
constexpr int kMostFishInColumn = 5;

constexpr float kLeastSumScale = 1.5f;
constexpr float kMostSumScale = 2.0f;
constexpr float kRowCell = 1.1f;
constexpr float kBoardMiddle = 1024;
constexpr int kTen = 10;
constexpr int kBlockRow = 5;
constexpr float kGroupGap = 5.5f;  // cells between the middle and a block of ten
constexpr float kMinusCellWidth = 1.7f;
constexpr float kMinusCellHeight = 1.2f;
// Both this and the start below are in cells: the block begins 7.5 - 2.5 = 5 cells left of the
// board's middle, and the pictures beyond ten are centred 2.5 cells right of it.
constexpr float kMinusBlockShift = 2.5f;
constexpr float kMinusBlockStart = 7.5f;

struct Rows {
    int lower = 0;
    int upper = 0;
    int total() const { return lower + upper; }
};

// The lower row takes the odd one: 7 gives 4 below and 3 above. A count of 1 leaves the upper row
// empty, which addGroup draws as a single row at mid height.
Rows halves(int count) {
    return {count - count / 2, count / 2};
}

// Rows from the bottom up, each centred on 0, the rows centred on `y`.
std::vector<Vec2> rowsOf(const std::vector<int>& counts, Size cell, float y) {
    std::vector<Vec2> places;
    float rowY = getStartPoint(int(counts.size()), y, cell.height);
    for (const int count : counts) {
        const float x = getStartPoint(count, 0, cell.width);
        for (int index = 0; index < count; ++index)
            places.push_back({x + index * cell.width, rowY});
        rowY += cell.height;
    }
    return places;
}

// Fills each row before starting the next, so 8 in 3 rows of 3 gives 3, 3, 2. Whatever exceeds
// rows * perRow is dropped, so callers must ask for enough rows.
std::vector<int> rowsOfAtMost(int count, int rows, int perRow) {
    std::vector<int> counts;
    for (int row = 0; row < rows && count > 0; ++row) {
        counts.push_back(std::min(perRow, count));
        count -= counts.back();
    }
    return counts;
}

// `first` is the lower left picture, and index 5 starts the upper row. Callers put it half a cell
// below y, so that both rows line up with those of addGroup.
void addBlockOfTen(std::vector<PicturePlace>& places, Vec2 first, Size cell, bool isOther) {
    for (int index = 0; index < kTen; ++index) {
        const Vec2 at{first.x + (index % kBlockRow) * cell.width,
                      first.y + (index / kBlockRow) * cell.height};
        places.push_back({at, isOther});
    }
}

// Builds outward from `baseX`, the column nearest the middle: `direction` is -1 for leftward and 1
// for rightward.
void addGroup(std::vector<PicturePlace>& places, Rows rows, float baseX, float direction, Size cell,
              float y, bool isOther) {
    const bool twoRows = rows.upper > 0;
    const float lowerY = twoRows ? y - cell.height / 2 : y;
    for (int index = 0; index < rows.lower; ++index) {
        places.push_back({{baseX + direction * cell.width * index, lowerY}, isOther});
    }
    // With an odd total the upper row is one short, so it moves half a cell outward and stands
    // centred over the lower one, as two over three for 5.
    const float upperX = rows.total() % 2 ? baseX + direction * cell.width / 2 : baseX;
    for (int index = 0; index < rows.upper; ++index) {
        places.push_back({{upperX + direction * cell.width * index, y + cell.height / 2}, isOther});
    }
}

// How much larger the pictures at these places could be drawn and still lie within a card's room.
float roomToGrow(const std::vector<Vec2>& places, Size picture) {
    // Needs at least one place, as the union starts from the first. A result below 1 means that
    // the pictures overrun the room at their own size.
    Rect reach = Rect::around(places.front(), picture);
    for (const Vec2 place : places) reach = reach.united(Rect::around(place, picture));
    return std::min(kBareRoom.width / reach.size.width, kBareRoom.height / reach.size.height);
}

}  // namespace

float getStartPoint(int count, float centre, float pitch, bool up) {
    const float reach = float(std::max(count, 1) - 1) * pitch / 2;
    return up ? centre + reach : centre - reach;
}

std::vector<Vec2> pictureCardPlaces(int count, Size picture, bool bare) {
    std::vector<Vec2> places;
    if (count <= 0) return places;
    // A five puts one picture in the middle first; the four left over form a 2 by 2 square about
    // it.
    if (count == 1 || count == 5) places.push_back({0, kCardPictureY});
    if (count == 1) return places;

    const float factor = count == 2 || count == 4 ? kPairCell
                         : count == 5             ? kFiveCell
                         : bare                   ? kBareNarrowCell
                                                  : kNarrowCell;
    const Size cell = picture * factor;
    int rows = 0, perRow = 0;
    if (count <= kPicturesInARowOfThree) {
        rows = count;
        perRow = 1;
    } else if (count > 2 * kPicturesInARowOfThree) {
        // Rounded up: 10 gives (10 + 2) / 3 = 4 rows and 10 / 4 + 1 = 3 a row, so 3, 3, 3, 1,
        // while 9 divides evenly into 3 rows of 3.
        rows = (count + kPicturesInARowOfThree - 1) / kPicturesInARowOfThree;
        perRow = count % kPicturesInARowOfThree ? count / rows + 1 : count / rows;
    } else {
        rows = count / 2;
        perRow = count / rows;
    }
    const int left = count == 5 ? count - 1 : count;
    for (const Vec2 place : rowsOf(rowsOfAtMost(left, rows, perRow), cell, kCardPictureY)) {
        places.push_back(place);
    }
    return places;
}

float barePictureScale(int count, Size picture) {
    const std::vector<Vec2> places = pictureCardPlaces(count, picture, /*bare=*/true);
    if (places.empty()) return kBareMostScale;
    // The lower bound of 1 covers counts whose wide spacing overruns the room; barePicturePlaces
    // packs those closer instead of shrinking them.
    return std::clamp(roomToGrow(places, picture), 1.0f, kBareMostScale);
}

std::vector<Vec2> barePicturePlaces(int count, Size picture, float scale) {
    std::vector<Vec2> places = pictureCardPlaces(count, picture, /*bare=*/true);
    // Ten pictures, four rows of them, only fit as close as on a card.
    if (!places.empty() && roomToGrow(places, picture) < 1) {
        places = pictureCardPlaces(count, picture);
    }
    for (Vec2& place : places) place *= scale;
    return places;
}

std::vector<Vec2> fishCardPlaces(int count, Size fish, float faceHeight) {
    const float baseY = kFishBaseY * faceHeight;
    // Above ten one place is enough, because the card then shows a single bowl picture for the
    // whole count.
    if (count > kTen) return {{0, baseY}};
    if (count <= 0) return {};
    const Size shrunk = fish * kFishShrink;
    const Size cell{shrunk.width * kFishCellWidth, shrunk.height * kFishCellHeight};
    int rows = count, perRow = 1;
    if (count > kMostFishInColumn) {
        // For 7 this gives 4 rows and 7 / 4 + 1 = 2 a row, so 2, 2, 2, 1; 10 gives 5 rows of 2.
        rows = count / 2 + count % 2;
        perRow = count / rows + count % 2;
    }
    return rowsOf(rowsOfAtMost(count, rows, perRow), cell, baseY);
}

std::vector<PicturePlace> additionPlaces(int a, int b, Size picture, Size otherPicture, float scale,
                                         float y) {
    const Size cell = picture * (scale * kRowCell);
    const Size otherCell = otherPicture * (scale * kRowCell);
    Rows first = halves(a), second = halves(b);
    float middle = kBoardMiddle;
    float factor = kGroupGap;
    std::vector<PicturePlace> places;
    if (b > kTen) {
        // For b = 13, three are left over, 2 below and 1 above, and the middle moves 2 cells left.
        // The block fills columns 1 to 5 to the right of it and the rest begin at 1 + 5.5 = 6.5,
        // so a wider gap sets the ten apart.
        second = halves(b - kTen);
        factor = 1;
        middle -= otherCell.width * float(second.lower);
        addBlockOfTen(places, {middle + factor * otherCell.width, y - otherCell.height / 2},
                      otherCell, true);
    } else if (a > kTen) {
        first = halves(a - kTen);
        // The shift of the middle cancels out of the block's start, which stays 5.5 cells left of
        // the board's middle for every such `a`. For 13 the block's columns run from -5.5 to -1.5,
        // and the lower row of the other three stands at 0 and 1.
        factor = kGroupGap + float(first.lower);
        middle += cell.width * float(first.lower);
        addBlockOfTen(places, {middle - factor * cell.width, y - cell.height / 2}, cell, false);
    }
    addGroup(places, first, middle - cell.width, -1, cell, y, false);
    const float secondBase =
        middle + otherCell.width + (b > kTen ? kGroupGap * otherCell.width : 0);
    addGroup(places, second, secondBase, 1, otherCell, y, true);
    return places;
}

std::vector<PicturePlace> subtractionPlaces(int a, int b, Size picture, float y) {
    const Size cell{picture.width * kMinusCellWidth, picture.height * kMinusCellHeight};
    Rows rows = halves(a);
    float middle = kBoardMiddle;
    std::vector<PicturePlace> places;
    if (a > kTen) {
        rows = halves(a - kTen);
        middle += kMinusBlockShift * cell.width;
        addBlockOfTen(places, {middle - kMinusBlockStart * cell.width, y - cell.height / 2}, cell,
                      false);
    }
    for (const auto& [count, rowY] :
         {std::pair{rows.lower, y - cell.height / 2}, std::pair{rows.upper, y + cell.height / 2}}) {
        const float x = getStartPoint(count, middle, cell.width);
        for (int index = 0; index < count; ++index) {
            places.push_back({{x + index * cell.width, rowY}, false});
        }
    }
    // The order of `places` decides what is crossed out: block, lower row, upper row. For 13 - 5,
    // `kept` is 8, which marks the last two of the block and the three beyond it. `b` must not
    // exceed `a`, since `kept` is used as an index.
    const int kept = a - b;
    for (int index = kept; index < int(places.size()); ++index) places[index].isOther = true;
    return places;
}

float trayPitch(int count, float pitch, float cardWidth, float room, float margin) {
    if (count < 2) return pitch;
    // Five cards 200 wide in a room of 1400 with margins of 50 fit at (1400 - 100 - 200) / 4 =
    // 275. The early return keeps a single card from dividing by zero.
    const float fits = (room - 2 * margin - cardWidth) / float(count - 1);
    return std::min(pitch, std::max(fits, cardWidth));  // never over each other
}

float rowScale(float reach, float room, float margin) {
    if (reach <= 0) return 1;
    // A reach of 1200 in a room of 1000 with margins of 50 gives 900 / 1200 = 0.75. The floor of
    // 0.5 takes precedence over the margins.
    return std::clamp((room - 2 * margin) / reach, 0.5f, 1.0f);
}

float pictureSumScale(const std::vector<PictureSum>& sums, float left, float right) {
    // The places grow about the board's middle with the scale, and the pictures with them: their
    // reach at a scale of 1 tells how far each sum may grow.
    float scale = kMostSumScale;
    for (const PictureSum& sum : sums) {
        const std::vector<PicturePlace> places =
            sum.isMinus ? subtractionPlaces(sum.first, sum.second, sum.picture, 0)
                        : additionPlaces(sum.first, sum.second, sum.picture, sum.other, 1, 0);
        for (const auto& [at, isOther] : places) {
            // In a subtraction the others are the crossed-out pictures, as large as the rest.
            const float half = (isOther && !sum.isMinus ? sum.other : sum.picture).width / 2;
            // Offsets and half widths both grow in proportion to the scale, so one division gives
            // the limit: with left = 80, a picture at 524 and half = 40, it is 944 / 540, about
            // 1.75. The test also keeps the divisor above zero.
            if (at.x - half < kBoardMiddle) {
                scale = std::min(scale, (kBoardMiddle - left) / (kBoardMiddle - at.x + half));
            }
            if (at.x + half > kBoardMiddle) {
                scale = std::min(scale, (right - kBoardMiddle) / (at.x + half - kBoardMiddle));
            }
        }
    }
    // Applied last, so the least scale wins over `left` and `right` when a sum is too wide for it.
    return std::max(scale, kLeastSumScale);
}

}  // namespace equationmaker
