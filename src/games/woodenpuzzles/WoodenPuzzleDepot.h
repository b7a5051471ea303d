// What the two wooden puzzles know of their pack: the folder, which is the game's name, the sounds,
// the sizes and the tags of their actions. It is made wherever it is needed, and kept nowhere.
#pragma once

#include <string>
#include <vector>

#include "base/AARect.h"
#include "engine/Node.h"
#include "toolkit/CardDepot.h"
#include "toolkit/Fonts.h"

namespace zavedorovu::woodenpuzzles {

inline constexpr char kAlphabetPuzzle[] = "AlphabetPuzzle";
inline constexpr char kNumberPuzzle[] = "NumberPuzzle";

class WoodenPuzzleDepot : public CardDepot {
public:
    // Throws std::invalid_argument, with the name as its message, for any other game.
    explicit WoodenPuzzleDepot(const std::string& gameName);

    static std::string defaultFont() { return kBoldFont; }
    static constexpr Size cardSize() { return {504, 672}; }

    static constexpr int actionTagForPieceCreation() { return 100; }
    static constexpr int actionTagForPullPiece() { return 101; }

    // Both are preloaded; empty or missing when the pack has no such voice.
    static SoundEffect soundForCardinalNumber(int number);
    static SoundEffect soundForLetter(const std::string& name);

    std::vector<SoundEffect> soundEffectsToPreload() const;
    void preloadSoundEffects() const;
};

// Scatters loose pieces around the board: off it, and away from each other.
struct WoodenPuzzleUtil {
    // Grows steeply as two nodes come close; a node lying mostly on the obstacle weighs its pairs
    // with later nodes ten billion times.
    static float costOfNodePositions(const std::vector<Node*>& nodes, AARect obstacle);
    // Between a loose piece and the sides of the area that it is scattered in: the area is the
    // game's, whose lower side is the window's, and whose other sides are at some window shapes.
    // 16 pixels and a little more where the game is shown smallest.
    static constexpr float kAreaMargin = 48;

    // Where the middle of a piece of `piece`'s size may lie for the whole piece to lie inside
    // (0, 0) to `area`, `kAreaMargin` from its sides.
    static AARect centresWithin(Size piece, Size area);
    // A random point of the area, drawn towards its border.
    static Vec2 wallBiasedRandomPoint(const AARect& area);
    // Moves each node in turn to the cheapest of where it is and 20 random places that keep it
    // inside (0, 0) to `areaSize`, by `centresWithin`.
    static void refineNodePositions(const std::vector<Node*>& nodes, const AARect& obstacle,
                                    Size areaSize);
};

}  // namespace zavedorovu::woodenpuzzles
