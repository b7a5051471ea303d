#include "games/matching/ThirtyPuzzlePlayer.h"

#include "rig/Search.h"

namespace thirtypuzzle_player {
namespace {

constexpr Vec2 kBesideItsHole{0, -400};
// Within what the window shows of the game, and so far from its edges that a button let go is
// not pulled in.
constexpr float kClearOfTheEdges = 20;
constexpr float kRoomAround = 20;  // kept free round a button let go among the others

// Below its hole, where no other loose button lies: a button let go there stays where it was.
void missItsHole(Rig& rig, ThirtyPuzzleScene& game) {
    const Piece& button = *looseButtons(game).back();
    std::vector<Rect> taken;
    for (const Piece* other : looseButtons(game)) {
        if (other != &button) taken.push_back(other->worldBox().grown(kRoomAround));
    }
    const Rect board = findPicture("0board.png")->worldBox();
    const Rect shown = Rect({0, 0}, winSize()).overlap(game.gameNode().worldBox());
    const Rect table = Rect(shown.origin, {shown.size.width, board.minY() - shown.minY()})
                           .grown(-kClearOfTheEdges);
    const Node& parent = *button.parent();
    const Vec2 wanted = parent.toWorld(button.answerPos() + kBesideItsHole);
    const Vec2 place = freePlaceNear(wanted, button.worldBox().size, table, taken);
    drag(rig, button, parent.toLocal(place) - button.answerPos());
}

void play(Rig& rig, Manner manner) {
    for (bool wasLast = false; !wasLast;) {
        ThirtyPuzzleScene& game = waitForBoard(rig);
        const int problem = game.problemIndex();
        wasLast = problem + 1 == game.problemCount();
        if (manner == Manner::ErrFirst) missItsHole(rig, game);
        // The button drawn last lies on top of all that it covers.
        while (!looseButtons(game).empty()) drag(rig, *looseButtons(game).back());
        if (!wasLast) {
            rig.waitUntil([&] { return !game.isMovingOn(); }, "the next board");
        }
    }
}

const Player player({.name = "ThirtyPuzzle", .play = play});

}  // namespace

ThirtyPuzzleScene& waitForBoard(Rig& rig) {
    auto& game = rig.waitFor<ThirtyPuzzleScene>();
    rig.waitUntil([&] { return !game.isMovingOn() && !looseButtons(game).empty(); }, "the buttons");
    return game;
}

std::vector<Piece*> looseButtons(const ThirtyPuzzleScene& game) {
    std::vector<Piece*> buttons;
    for (const Ref<Node>& child : game.gameNode().children()) {
        auto* button = dynamic_cast<Piece*>(child.get());
        if (button && !button->isPlaced()) buttons.push_back(button);
    }
    return buttons;
}

void drag(Rig& rig, const Piece& button, Vec2 off) {
    rig.trace({button.worldBox().middle(), button.parent()->toWorld(button.answerPos() + off)});
    rig.wait(0.35f);  // until a button pulled back from an edge lies still
}

}  // namespace thirtypuzzle_player
