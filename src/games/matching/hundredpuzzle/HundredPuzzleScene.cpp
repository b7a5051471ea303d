#include "games/matching/hundredpuzzle/HundredPuzzleScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "base/Random.h"
#include "engine/Actions.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/Fonts.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Reach.h"
#include "toolkit/Tray.h"

using namespace HundredPuzzleSceneSpace;
using namespace hundredpuzzle;

namespace {

constexpr char kNoPlace[] = "None";
constexpr float kTrayGap = 24;
constexpr float kTrayMargin = 60;  // from the edges of the window, in the window's units
constexpr float kTightTrayGap = 8;
constexpr float kNearTrayMargin = 40;
// Rows of pieces as wide as the room beside the chart, a gap of 24 or 8 apart, read as one block
// of numbers: they stand as far apart as the room's height lets them, up to this.
constexpr float kMostTrayRowGap = 72;
constexpr Seconds kToTheMiddleTime = 0.6f;
// Where the pieces would wait too small beside the chart, as the rows and columns and the many
// dominoes in a 4:3 window, the chart is drawn smaller by steps, no smaller than keeps its own
// numbers at the least size of text.
constexpr float kChartScaleStep = 0.05f;
constexpr float kSmallestChartScale = 0.75f;
constexpr Color kFixedCell{0, 0, 0, 255};  // leaves the wood of the chart
const std::vector<Color> kPalette{
    {0, 135, 60, 255},   {240, 123, 36, 255},  {26, 220, 178, 255}, {219, 42, 42, 255},
    {125, 55, 204, 255}, {240, 188, 0, 255},   {129, 240, 0, 255},  {85, 163, 247, 255},
    {45, 90, 227, 255},  {241, 108, 195, 255},
};

// Side by side in a row, or one above the other in the next: no further apart than rows stand.
bool waitBeside(const Rect& a, const Rect& b) {
    const float apartX = std::max(a.minX(), b.minX()) - std::min(a.maxX(), b.maxX());
    const float apartY = std::max(a.minY(), b.minY()) - std::min(a.maxY(), b.maxY());
    const float within = kMostTrayRowGap + 1;
    return (apartY < 0 && apartX < within) || (apartX < 0 && apartY < within);
}

// Two pieces of one colour side by side, or one above the other, read as one piece: pieces of one
// size trade places, each trade leaving fewer such pairs, until none is left or no trade helps.
// The colours stay those of the order in which the pieces were made.
void keepColorsApart(std::vector<size_t>& byTurn, const std::vector<Rect>& places,
                     const std::vector<Color>& colors) {
    const size_t count = places.size();
    std::vector<std::vector<size_t>> neighbours(count);
    for (size_t a = 0; a < count; ++a) {
        for (size_t b = a + 1; b < count; ++b) {
            if (!waitBeside(places[a], places[b])) continue;
            neighbours[a].push_back(b);
            neighbours[b].push_back(a);
        }
    }
    const auto sameColor = [&](size_t a, size_t b) {
        return colors[byTurn[a]] == colors[byTurn[b]];
    };
    const auto pairsAt = [&](size_t place) {
        return std::ranges::count_if(neighbours[place],
                                     [&](size_t other) { return sameColor(place, other); });
    };
    // How many pairs of one colour a trade of the two places leaves, less than before.
    const auto gain = [&](size_t a, size_t b) {
        const auto before = pairsAt(a) + pairsAt(b);
        std::swap(byTurn[a], byTurn[b]);
        const auto after = pairsAt(a) + pairsAt(b);
        std::swap(byTurn[a], byTurn[b]);
        return before - after;
    };
    for (bool traded = true; traded;) {
        traded = false;
        for (size_t place = 0; place < count; ++place) {
            if (pairsAt(place) == 0) continue;
            std::ptrdiff_t best = 0;
            size_t with = place;
            for (size_t other = 0; other < count; ++other) {
                if (other == place || places[other].size != places[place].size) continue;
                if (const std::ptrdiff_t more = gain(place, other); more > best) {
                    best = more;
                    with = other;
                }
            }
            if (with == place) continue;
            std::swap(byTurn[place], byTurn[with]);
            traded = true;
        }
    }
}

}  // namespace

Ref<Scene> HundredPuzzleScene::createScene(int level) {
    const Ref<HundredPuzzleScene> game = create<HundredPuzzleScene>();
    game->setLevel(level);
    return sceneWith(game);
}

void HundredPuzzleScene::init() {
    for (const SoundEffect& effect : {pickEffect(), snapEffect(), solveEffect()}) effect.preload();
    HundredPiece::loadSheet();
    const GameFrame frame = addGameFrame(*this, {.background = kBackground});
    gameNode_ = frame.gameNode;
    board_ =
        gameNode_->add(Sprite::create(kBoard), {.at = kBoardCorner, .anchor = Anchor::BottomLeft});
    colors_ = kPalette;
    zavedorovu::Random::shuffle(colors_);
}

// A level that cuts nothing would leave a puzzle that cannot be finished: the error screen.
void HundredPuzzleScene::onEnter() {
    if (answerLog_.level < 1 || answerLog_.level > kLevelCount) {
        throw std::out_of_range(
            fmt::format("the hundred puzzle has no level {}", answerLog_.level));
    }
}

void HundredPuzzleScene::onStart() {
    createPieces();
    if (answerLog_.level != kEmptyChartLevel) fillBoard();
}

void HundredPuzzleScene::createPieces() {
    pieces_.clear();
    taken_ = {};
    std::vector<Ref<HundredPiece>> made;
    for (const Cells& cells : cutChart(answerLog_.level)) made.push_back(createPiece(cells));
    layOutPieces(made);
}

Ref<HundredPiece> HundredPuzzleScene::createPiece(const Cells& cells) {
    auto piece = create<HundredPiece>();
    piece->setPieces(cells);
    for (const int cell : cells) taken_[cell] = true;
    const int work = int(pieces_.size());
    const std::string answer = answerText(cells);
    piece->onDrop = [this, work, answer] { answerLog_.record(work, answer, kNoPlace); };
    piece->onSnap = [this, work, answer] {
        answerLog_.record(work, answer, answer);
        onPieceSnapped();
    };
    pieces_.push_back(piece.get());
    return piece;
}

// The pieces wait beside the chart, side by side in rows, the tallest first and otherwise in a
// random order with no two of one colour next to each other, and all smaller when they would not
// fit there at the size of their places (the ten rows or columns, or all hundred numbers), so that
// none hides another or the chart.
void HundredPuzzleScene::layOutPieces(const std::vector<Ref<HundredPiece>>& made) {
    std::vector<size_t> byTurn = shuffledTurns(made.size());
    std::ranges::stable_sort(byTurn, std::ranges::greater(),
                             [&](size_t piece) { return made[piece]->contentSize().height; });
    std::vector<Size> sizes;
    for (const size_t piece : byTurn) sizes.push_back(made[piece]->tilesBox().size);
    // The pieces stand closer only where even the smallest chart leaves them too small at the
    // usual gap: level 4's columns, 8 apart beside a chart of full size, read as one block at
    // 1280 x 900 and 1920 x 1080.
    TrayLayout tray;
    for (const float gap : {kTrayGap, kTightTrayGap}) {
        setChartScale(1);
        tray = layOutTrayBeside(sizes, gap);
        while (tray.scale < leastWaitingScale() && chartScale_ > kSmallestChartScale + 0.001f) {
            setChartScale(chartScale_ - kChartScaleStep);
            tray = layOutTrayBeside(sizes, gap);
        }
        if (tray.scale >= leastWaitingScale()) break;
    }

    std::vector<Color> colors;
    for (size_t piece = 0; piece < made.size(); ++piece) colors.push_back(nextColor());
    std::vector<Rect> places;
    for (size_t turn = 0; turn < byTurn.size(); ++turn) {
        places.push_back(Rect::around(tray.middles[turn], sizes[turn] * tray.scale));
    }
    keepColorsApart(byTurn, places, colors);

    for (size_t turn = 0; turn < byTurn.size(); ++turn) {
        const Ref<HundredPiece>& piece = made[byTurn[turn]];
        const Rect tiles = piece->tilesBox();
        piece->waitAt(tray.scale,
                      tray.middles[turn] - (tiles.origin + tiles.size.middle()) * tray.scale);
    }
    for (size_t piece = 0; piece < made.size(); ++piece) {
        made[piece]->setPlaceScale(chartScale_);
        setTargetForPiece(made[piece].get());
        made[piece]->setColor(colors[piece]);
        gameNode_->add(made[piece], {.z = HundredPiece::kLooseZOrder});
    }
}

// Where the pieces would wait with their numbers smaller than the least size of text, or too small
// for a finger, they stand nearer the window's edges, and so wait larger.
TrayLayout HundredPuzzleScene::layOutTrayBeside(const std::vector<Size>& sizes, float gap) const {
    const TrayOptions options{.gap = gap, .mostRowGap = kMostTrayRowGap};
    TrayLayout tray = layOutTray(sizes, {trayArea(kTrayMargin)}, options);
    if (tray.scale >= leastWaitingScale()) return tray;
    TrayLayout nearer = layOutTray(sizes, {trayArea(kNearTrayMargin)}, options);
    return nearer.fits && nearer.scale > tray.scale ? nearer : tray;
}

float HundredPuzzleScene::leastWaitingScale() const {
    const float worldScale = gameNode_->toWorld({1, 0}).distance(gameNode_->toWorld({0, 0}));
    const float finger = kLeastTouchSize / worldScale / kCellSize.height;
    return std::max(kSmallestTextSize / HundredPiece::kNumberSize, finger);
}

// Smaller, the board keeps its left side and stands in the middle of the room it had.
void HundredPuzzleScene::setChartScale(float scale) {
    chartScale_ = scale;
    const float drop = board_->contentSize().height * (1 - scale) / 2;
    board_->apply({.at = kBoardCorner + Vec2(0, drop), .scale = scale});
}

// Right of the chart, as far as the window shows, clear of its edges.
Rect HundredPuzzleScene::trayArea(float windowMargin) const {
    const float left = 2 * board_->position().x + board_->contentSize().width * chartScale_;
    const Rect shown = visibleArea(*gameNode_);
    const float margin = windowMargin / gameNode_->scale();
    const Vec2 lowerLeft{left, shown.minY() + margin};
    return {lowerLeft, Size(shown.maxX() - margin - left, shown.maxY() - margin - lowerLeft.y)};
}

Color HundredPuzzleScene::nextColor() {
    const Color color = colors_[colorIndex_];
    if (++colorIndex_ == colors_.size()) {
        zavedorovu::Random::shuffle(colors_);
        colorIndex_ = 0;
    }
    return color;
}

void HundredPuzzleScene::onPieceSnapped() {
    const bool allInPlace =
        std::ranges::all_of(pieces_, [](const HundredPiece* piece) { return piece->isSnapped(); });
    if (!allInPlace) return snapEffect().play();
    if (std::exchange(isSolved_, true)) return;
    solveEffect().play();
    if (answerLog_.level == kEmptyChartLevel) fillBoard();
    moveChartToTheMiddle();
    completeGameAfter(kPopupDelay);
}

// The empty room where the pieces waited would leave the finished chart at one side.
void HundredPuzzleScene::moveChartToTheMiddle() {
    const float chartMiddle = cellCorner(0).x + chartScale_ * kCellSize.width * kColumns / 2;
    const float by = visibleArea(*gameNode_).midX() - chartMiddle;
    gameNode_->run(easeInOut(moveBy(kToTheMiddleTime, {by * gameNode_->scale(), 0}), 2));
}

void HundredPuzzleScene::fillBoard() {
    for (int cell = 0; cell < kCells; ++cell) {
        if (taken_[cell]) continue;
        auto piece = create<HundredPiece>();
        piece->setPieces({cell});
        piece->setColor(kFixedCell);
        piece->setPlaceScale(chartScale_);
        setTargetForPiece(piece.get());
        piece->setSnapped(true);
        gameNode_->add(piece, {.z = HundredPiece::kLyingZOrder});
    }
}

Vec2 HundredPuzzleScene::cellCorner(int cell) const {
    const Vec2 chart = board_->position() + kChartOffset * chartScale_;
    return chart + Vec2(kCellSize.width * float(cell % kColumns),
                        kCellSize.height * float(kColumns - 1 - cell / kColumns)) *
                       chartScale_;
}

void HundredPuzzleScene::setTargetForPiece(HundredPiece* piece) const {
    piece->setTargetPosition(cellCorner(piece->baseCell()));
}
