// What the two cards of a shape matching pair show, as plain values: which shapes a problem
// deals, and for each pair the face, turn and scale of either card.
#pragma once

#include <string>
#include <vector>

#include "games/matching/shapematching/LevelData.h"

namespace ShapeMatching {

// The choices that "Random" draws from. Draws shuffle them in place, so that an order carries on
// from pair to pair through a play.
struct OptionLists {
    std::vector<std::string> colors{"1", "2"};
    std::vector<std::string> sizes{"large", "medium", "small"};
    std::vector<int> rotations{0, 30, 45, 90};
};

struct CardFaces {
    std::string filenameA;
    int rotationA = 0;  // degrees
    float scaleA = 1;
    std::string filenameB;
    int rotationB = 0;
    float scaleB = 1;
};

// One shape of each group of the set, the groups in the order of their values' texts.
std::vector<std::string> chooseProblemShapes(const LevelData& data, const std::string& set);

// The faces of the pair of `shapeName`.
CardFaces pickCards(const LevelData& data, const Piece& piece, const std::string& shapeName,
                    OptionLists& options);

// The shape's name for a name face; its counts, such as "4 Sides", for an attribute face; else
// the file name of its object or of its picture in that variant and size.
std::string generateCardImageFilename(const LevelData& data, const std::string& name,
                                      const std::string& kind, const std::string& color,
                                      const std::string& size);

// Every face that a card of the shape may show under the piece's rules, on side 1 or 2.
std::vector<std::string> possibleFaces(const LevelData& data, const Piece& piece,
                                       const std::string& shapeName, int side);

// What is spoken for a shape: the text itself.
std::string soundPathForShape(const std::string& name);

// A count face's number and word, such as 4 and "sides"; a number of -1 when it is none.
struct CountFace {
    int number = -1;
    std::string word;
};
CountFace countFaceOf(const std::string& face);

}  // namespace ShapeMatching
