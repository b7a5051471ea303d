/*
 * Plays both boards of a line matching level by dragging from dot to dot. The right pairs follow
 * from the order of the scene's objects, and each pair becomes one drag in world coordinates.
 * Between two drags the player waits until the scene listens again and no touch is busy. One scene
 * object serves both boards, so its reference is kept, while the lines are worked out anew for
 * each board.
 */
#include "games/arithmetic/LineMatchingPlayer.h"

namespace linematching_player {

LineMatchingScene& waitForBoard(Rig& rig) {
    auto& game = rig.waitFor<LineMatchingScene>();
    rig.waitUntil(
        [&] { return game.isListening() && !game.isTouchBusy() && !game.objects().empty(); },
        "the board");
    return game;
}

std::vector<Line> rightLines(const LineMatchingScene& game) {
    const auto& objects = game.objects();
    std::vector<Line> lines;
    for (int group = 0; group < linematching::kRowLength; ++group) {
        const GameObject& first = *objects[group];
        const GameObject& second = *objects[group + linematching::kRowLength];
        lines.push_back({first.dots.front(), second.dots.front()});
        if (objects.size() > linematching::kTwoRowObjects) {
            const GameObject& third = *objects[group + 2 * linematching::kRowLength];
            lines.push_back({second.dots.back(), third.dots.front()});
        }
    }
    return lines;
}

void draw(Rig& rig, const Line& line) {
    rig.drag(line.from->parent()->toWorld(line.from->position()),
             line.to->parent()->toWorld(line.to->position()));
}

namespace {

bool isFree(const Sprite& dot) {
    return dot.tag() == LineMatchingScene::kFreeDot;
}

void play(Rig& rig, Manner manner) {
    auto& game = rig.waitFor<LineMatchingScene>();
    while (true) {
        waitForBoard(rig);
        const int board = game.setIndex();
        const auto lines = rightLines(game);
        if (manner == Manner::ErrFirst) {
            // With four lines this joins object 0 to object 7, which belong to different groups.
            draw(rig, {lines[0].from, lines[1 % lines.size() == 0 ? 0 : lines.size() - 1].to});
            waitForBoard(rig);
        }
        for (const Line& line : lines) {
            if (!isFree(*line.from) || !isFree(*line.to)) continue;
            draw(rig, line);
            // The count runs on over both boards, 4 after the first and 8 after the second, hence
            // the remainder. A finished board must not be waited for as if it took another line.
            if (game.solvedCount() % (lines.size()) == 0) break;
            waitForBoard(rig);
        }
        if (board == 1) return;
        rig.waitUntil([&] { return game.setIndex() > board; }, "the second board");
    }
}

// A numeral's picture is 220 high, its number 160.
const Player player({.name = "LineMatching",
                     .play = play,
                     .piecesToSee = {"Sprite picture", "Sprite dot"},
                     .picturesThatRead = {{"LineMatching/Numbers/numeral_", 160.0f / 220}}});

}  // namespace
}  // namespace linematching_player
