/*
 * Ties the two puzzles to their sounds, and scatters loose pieces by random search. The search
 * draws points near the border of the allowed area, prices the whole arrangement for each, and
 * keeps the cheapest. It compares the nodes' boxes with the obstacle directly, so both must be in
 * one space.
 */
#include "games/woodenpuzzles/WoodenPuzzleDepot.h"

#include <cmath>
#include <stdexcept>

#include "locale/CommonSound.h"

namespace zavedorovu::woodenpuzzles {
namespace {

// Halving a distance makes its pair 2^10 = 1024 times dearer, so the closest pairs decide the
// cost.
constexpr double kCrowdingPower = 10;
constexpr float kMostlyOnTheObstacle = 0.6f;
// Worth as much as a distance ten times shorter, since 10^10 = 1e10: a pair 500 apart counts like
// one 50 apart.
constexpr double kWeightOnTheObstacle = 1e10;
constexpr float kTowardsTheWall = 0.9f;
constexpr int kTrialsPerNode = 20;

// Called from the initializer list, so an unknown name throws before the base class is built.
const std::string& knownGame(const std::string& gameName) {
    if (gameName != kAlphabetPuzzle && gameName != kNumberPuzzle) {
        throw std::invalid_argument(gameName);
    }
    return gameName;
}

}  // namespace

WoodenPuzzleDepot::WoodenPuzzleDepot(const std::string& gameName)
    : CardDepot(knownGame(gameName)) {}

SoundEffect WoodenPuzzleDepot::soundForCardinalNumber(int number) {
    return CommonSound::cardinalNumber(number).preloaded();
}

SoundEffect WoodenPuzzleDepot::soundForLetter(const std::string& name) {
    return CommonSound::soundForLetterName(name).preloaded();
}

std::vector<SoundEffect> WoodenPuzzleDepot::soundEffectsToPreload() const {
    std::vector<SoundEffect> effects{soundForCardBirth()};
    for (int hit = 0; hit < kHitSoundCount; ++hit) effects.push_back(soundForCardHit(hit));
    effects.push_back(soundForCardMiss());
    return effects;
}

void WoodenPuzzleDepot::preloadSoundEffects() const {
    for (const SoundEffect& effect : soundEffectsToPreload()) effect.preload();
}

// Each pair counts once, weighed by its earlier node.
float WoodenPuzzleUtil::costOfNodePositions(const std::vector<Node*>& nodes, AARect obstacle) {
    float cost = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const AARect box = nodes[i]->boundingBox();
        const bool isOnObstacle =
            box.intersection(obstacle).area() >= kMostlyOnTheObstacle * box.area();
        const double weight = isOnObstacle ? kWeightOnTheObstacle : 1;
        for (std::size_t j = i + 1; j < nodes.size(); ++j) {
            // Two nodes on one spot give an infinite cost, which an arrangement without such a
            // pair undercuts.
            const float inverse = 1 / nodes[i]->position().distance(nodes[j]->position());
            cost = float(cost + std::pow(double(inverse), kCrowdingPower) * weight);
        }
    }
    return cost;
}

AARect WoodenPuzzleUtil::centresWithin(Size piece, Size area) {
    // A corner and a size, not two corners. For a piece of 200 by 300 in an area of 1000 by 800
    // they are (148, 198) and 704 by 404, so the middle reaches at most (852, 602).
    return {
        {piece.width / 2 + kAreaMargin, piece.height / 2 + kAreaMargin},
        {area.width - piece.width - 2 * kAreaMargin, area.height - piece.height - 2 * kAreaMargin}};
}

// The angle is taken of the offset with its components exchanged, which only shapes the scatter.
Vec2 WoodenPuzzleUtil::wallBiasedRandomPoint(const AARect& area) {
    const float x = area.minX() + randomFloat(0, 1) * (area.maxX() - area.minX());
    const float y = area.minY() + randomFloat(0, 1) * (area.maxY() - area.minY());
    const float angle = std::atan2(x - area.midX(), y - area.midY());
    const double c = std::cos(double(angle));
    const double s = std::sin(double(angle));
    const float halfWidth = (area.maxX() - area.minX()) * 0.5f;
    const float halfHeight = (area.maxY() - area.minY()) * 0.5f;
    // A ray from the middle leaves the box by the side that it meets first, hence the larger
    // ratio. With half sizes 400 and 200 at 45 degrees, 0.707 / 200 wins, `t` is about 283, and
    // the wall point lies 200 across and 200 up.
    const auto m = float(std::max(std::abs(c) / halfWidth, std::abs(s) / halfHeight));
    const float t = 1 / m;
    const Vec2 wall{float(area.midX() + c * t), float(area.midY() + s * t)};
    constexpr float rest = 1 - kTowardsTheWall;
    return {kTowardsTheWall * wall.x + rest * x, kTowardsTheWall * wall.y + rest * y};
}

void WoodenPuzzleUtil::refineNodePositions(const std::vector<Node*>& nodes, const AARect& obstacle,
                                           Size areaSize) {
    for (Node* node : nodes) {
        const AARect allowed = centresWithin(node->contentSize(), areaSize);
        Vec2 best = node->position();
        float bestCost = costOfNodePositions(nodes, obstacle);
        for (int trial = 0; trial < kTrialsPerNode; ++trial) {
            const Vec2 point = wallBiasedRandomPoint(allowed);
            // The cost is read from the nodes themselves, so each trial must really move the node,
            // and the best place has to be put back after the loop.
            node->setPosition(point);
            const float cost = costOfNodePositions(nodes, obstacle);
            if (cost <= bestCost) {
                bestCost = cost;
                best = point;
            }
        }
        node->setPosition(best);
    }
}

}  // namespace zavedorovu::woodenpuzzles
