// The animal puzzle's table: for each puzzle a row, followed by one row for each of its pieces.
//
//     language  level  -  word  folder/  picture  pieces  stencil-or-x  spoken text
//     -  name  x  y  depth-or-x  shadow-or-x
//
// A piece lies with its lower-left corner at (x, y) of the picture. Puzzles are played by level
// alone, in the order of the file. A puzzle whose rows could not be played is reported and left
// out.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace AnimalPuzzle {

inline constexpr char kTablePath[] = "Games/AnimalPuzzle/AnimalPuzzle_Levels.tsv";
inline constexpr char kNoFile[] = "x";

struct AnimalPuzzleLevelStruct {
    int level = 0;
    std::string levelID;  // the level's cell as written
    std::string word;
    std::string boardPicture;
    std::string folder;   // under "AnimalPuzzle/", ending in "/"
    std::string stencil;  // or "x"
    std::string text;     // spoken as the puzzle is shown and when it is solved
    std::vector<std::string> pieceNames;
    std::vector<std::string> depthNames;
    std::vector<std::string> shadowNames;
    std::vector<std::pair<float, float>> positions;
};

// Every puzzle of the table; `path` names it in reports.
std::vector<AnimalPuzzleLevelStruct> readPuzzles(std::string_view path, std::string_view text);
// Those of the level, in the order of the file.
std::vector<AnimalPuzzleLevelStruct> puzzlesOf(int level);
// The level cells as written, each once, in the order in which they first appear.
std::vector<std::string> levelIDs();

}  // namespace AnimalPuzzle
