#include "toolkit/matching/CardSlots.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>

#include "base/Random.h"

namespace matching {
namespace {

constexpr float kFirstInset = 0.625f;  // of a card, from each edge to the first grid point
constexpr float kAcross = 1.4f;        // cards to a step of the grid
constexpr float kUpward = 1.2f;
constexpr float kJitter = 1.0f / 8;  // of a card, either way
constexpr int kTries = 20;
constexpr std::size_t kFewCards = 5;
constexpr unsigned kFewCardsThreshold = 21;

// Above this many candidates, distinct ones are drawn until enough are found; below it, a partial
// shuffle is quicker.
unsigned shuffleThreshold(std::size_t count) {
    if (count <= kFewCards) return kFewCardsThreshold;
    const double power = std::ceil(std::log(3.0 * double(count)) / std::log(4.0));
    return unsigned(std::pow(4.0, power)) + kFewCardsThreshold;
}

std::vector<Vec2> drawDistinct(const std::vector<Vec2>& candidates, std::size_t count) {
    std::vector<Vec2> taken;
    std::unordered_set<std::size_t> picked;
    while (taken.size() < count) {
        const std::size_t index = randomIndex(candidates.size());
        if (picked.insert(index).second) taken.push_back(candidates[index]);
    }
    return taken;
}

std::vector<Vec2> shuffleFirst(std::vector<Vec2> candidates, std::size_t count) {
    std::vector<Vec2> taken;
    const std::size_t size = candidates.size();
    for (std::size_t i = 1; i <= count; ++i) {
        const std::size_t j = randomIndex(size - i + 1);
        taken.push_back(candidates[j]);
        std::swap(candidates[j], candidates[size - i]);
    }
    return taken;
}

// Each pair counts in both orders.
float spread(const std::vector<Vec2>& points) {
    float score = 0;
    for (const Vec2 a : points) {
        for (const Vec2 b : points) score += (a - b).dot(a - b);
    }
    return score;
}

// Of 20 random draws of `count` candidates, the one whose points lie furthest apart.
std::vector<Vec2> spreadOut(const std::vector<Vec2>& candidates, std::size_t count) {
    float best = -std::numeric_limits<float>::infinity();
    std::vector<Vec2> answer;
    for (int round = 0; round < kTries; ++round) {
        std::vector<Vec2> taken = candidates.size() > shuffleThreshold(count)
                                      ? drawDistinct(candidates, count)
                                      : shuffleFirst(candidates, count);
        if (const float score = spread(taken); score >= best) {
            best = score;
            answer = std::move(taken);
        }
    }
    return answer;
}

}  // namespace

std::vector<Vec2> candidatePointsInBoundary(std::size_t count, const Rect& boundary,
                                            Size cardSize) {
    const float w = cardSize.width;
    const float h = cardSize.height;
    std::vector<Vec2> points;
    for (float x = boundary.minX() + kFirstInset * w; x < boundary.maxX() - kFirstInset * w;
         x += w / kAcross) {
        for (float y = boundary.minY() + kFirstInset * h; y < boundary.maxY() - kFirstInset * h;
             y += h / kUpward) {
            const float dx = randomFloat(-w * kJitter, w * kJitter);
            const float dy = randomFloat(-h * kJitter, h * kJitter);
            points.emplace_back(x + dx, y + dy);
        }
    }
    while (points.size() < count) {
        const float x = randomFloat(boundary.minX() + w / 2, boundary.maxX() - w / 2);
        const float y = randomFloat(boundary.minY() + h / 2, boundary.maxY() - h / 2);
        points.emplace_back(x, y);
    }
    return points;
}

std::vector<Vec2> pointsInBoundary(std::size_t count, const Rect& boundary, Size cardSize) {
    return spreadOut(candidatePointsInBoundary(count, boundary, cardSize), count);
}

namespace {

// How many cards of `card` length fit in `room`, `gap` apart.
std::size_t fitting(float room, float card, float gap) {
    return std::size_t(std::max(0.0f, std::floor((room + gap) / (card + gap))));
}

}  // namespace

std::size_t mostCardsApart(const Rect& boundary, Size shownSize, float gap) {
    return fitting(boundary.size.width, shownSize.width, gap) *
           fitting(boundary.size.height, shownSize.height, gap);
}

std::vector<Vec2> pointsApartInBoundary(std::size_t count, const Rect& boundary, Size shownSize,
                                        float gap) {
    const std::size_t mostColumns = fitting(boundary.size.width, shownSize.width, gap);
    const std::size_t mostRows = fitting(boundary.size.height, shownSize.height, gap);
    if (mostColumns * mostRows < count) return pointsInBoundary(count, boundary, shownSize);
    // Of the grids that hold them, the one whose cells leave most room about a card, and then the
    // one with fewest empty cells: the cards spread over the whole area, not packed edge to edge.
    std::size_t columns = mostColumns;
    std::size_t rows = mostRows;
    float mostRoom = -1;
    for (std::size_t across = 1; across <= mostColumns; ++across) {
        for (std::size_t upward = 1; upward <= mostRows; ++upward) {
            if (across * upward < count) continue;
            const float room = std::min(boundary.size.width / float(across) - shownSize.width,
                                        boundary.size.height / float(upward) - shownSize.height);
            if (room > mostRoom || (room == mostRoom && across * upward < columns * rows)) {
                mostRoom = room;
                columns = across;
                rows = upward;
            }
        }
    }
    const Size cell{boundary.size.width / float(columns), boundary.size.height / float(rows)};
    const Size spare{cell.width - shownSize.width - gap, cell.height - shownSize.height - gap};
    // Each card moves within half its cell's spare room, so that two neighbours keep half of it
    // between them as well as the gap.
    const Vec2 room{std::max(0.0f, spare.width / 4), std::max(0.0f, spare.height / 4)};
    // Where the cards stand closer side by side than one above another, every other column stands
    // higher by half the cells' spare room, and the others lower, so that the cards do not line up
    // in rows of cards all but touching, with the room above and below them empty; likewise every
    // other row stands aside where they stand closer one above another. A whole column or row
    // moves, so that its own cards keep their room between them, and its neighbours keep the gap.
    // Columns and rows are counted from the origin of the space in whole cells, so that the two
    // halves of a board, dealt one after the other, go on alternating across the middle.
    const bool staggersColumns = spare.width < spare.height;
    const Vec2 stagger = staggersColumns ? Vec2(0, std::max(0.0f, spare.height / 2))
                                         : Vec2(std::max(0.0f, spare.width / 2), 0);
    const bool staggers = (staggersColumns ? columns : rows) > 1;
    std::vector<Vec2> candidates;
    for (std::size_t column = 0; column < columns; ++column) {
        for (std::size_t row = 0; row < rows; ++row) {
            const Vec2 middle{boundary.minX() + cell.width * (float(column) + 0.5f),
                              boundary.minY() + cell.height * (float(row) + 0.5f)};
            const float along = staggersColumns ? middle.x / cell.width : middle.y / cell.height;
            const auto line = std::int64_t(std::floor(along));
            const Vec2 aside = staggers ? stagger * (line % 2 == 0 ? 1.0f : -1.0f) : Vec2();
            const Vec2 jitter = staggersColumns ? Vec2(randomFloat(-room.x, room.x), 0)
                                                : Vec2(0, randomFloat(-room.y, room.y));
            candidates.push_back(middle + aside + jitter);
        }
    }
    return spreadOut(candidates, count);
}

}  // namespace matching
