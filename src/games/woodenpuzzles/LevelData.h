// The wooden puzzles' level tables. A worksheet is one puzzle: how it is played, the folder of its
// pictures, its board and its pieces. Each record has eleven tokens, a header or a piece:
//
//     en-US  1  1  __GAME_ID__  OrderedPuzzle  abc  board.png  -  -  -  -
//     en-US  1  1  1  A  310  1220  a_face.png  a_depth.png  a_shadow.png  a_slot.png
//
// X and Y are the centre of the piece's slot in the board picture, from its lower-left corner.
#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "base/CommentStream.h"
#include "base/Geometry.h"
#include "base/SkewedVector.h"

namespace zavedorovu::woodenpuzzles {

struct Problem {
    Problem() = default;
    Problem(std::string motif, Vec2 position, std::string faceImage, std::string depthImage,
            std::string shadowImage, std::string slotImage);

    // A default problem when a token cannot be read.
    static Problem fromInputStream(std::istream& in);

    std::string motif;
    Vec2 position;
    std::string faceImage;
    std::string depthImage;
    std::string shadowImage;
    std::string slotImage;
};

enum PuzzleType : std::int32_t { FreePuzzle = 0, OrderedPuzzle = 1, RandomOrderedPuzzle = 2 };

PuzzleType puzzleTypeNamed(const std::string& word);

struct Worksheet {
    std::size_t size() const { return problems.size(); }
    int beginProblemID() const { return 1; }
    int endProblemID() const { return int(size()) + 1; }

    // Throw std::out_of_range for an ID or a motif that the sheet lacks.
    const Problem& problemByID(std::uint64_t id) const { return problems.at(id); }
    Problem& problemByID(std::uint64_t id) { return problems.at(id); }
    const Problem& problemByMotif(const std::string& motif) const;
    Problem& problemByMotif(const std::string& motif);

    void shuffleProblems();

    // Why the puzzle could never be finished; empty when it can.
    std::string fault() const;
    // Leaves out each piece whose motif equals an earlier one's in lower case: both would want
    // one slot. Answers the motifs left out.
    std::vector<std::string> dropClashingMotifs();

    SkewedVector<Problem> problems;
    PuzzleType puzzleType = FreePuzzle;
    std::string assetFolder;
    std::string boardImage;
    std::map<std::string, std::uint64_t> problemIDByMotif;
    int firstLine = 0;  // of its first record, for reports
};

class LevelData {
public:
    using Key = std::pair<std::string, std::uint64_t>;  // language tag and level

    // Each reads its game's table anew, and reports and leaves out what could not be finished.
    // A worksheet or problem ID of 0, or a huge one, throws `ContentError` naming the table.
    static LevelData alphabetPuzzleData();
    static LevelData numberPuzzleData();
    static LevelData forGame(const std::string& gameName);

    // Reads records until the text ends or a record cannot be read to its end. Throws
    // std::range_error for a worksheet or problem ID of 0.
    static LevelData fromText(const std::string& text);

    // Among the worksheets of the level that can be finished, in the tag's language or else in
    // English. Throws std::out_of_range when there is none.
    const Worksheet& randomSheetFor(const std::string& languageTag, std::uint64_t levelID,
                                    int* sheetID) const;
    std::vector<std::uint64_t> levelIDsFor(const std::string& languageTag) const;

    // Reports each worksheet that could not be finished, and each piece left out, under `file`.
    void reportFaults(const std::string& file);

    std::map<Key, SkewedVector<Worksheet>> levels;
    std::string path;    // for reports
    int brokenLine = 0;  // where a record could not be read to its end, which ended the reading
};

// Read one problem; one record from the token after the worksheet ID; records until the text
// ends or one cannot be read to its end (worksheet and problem IDs of 0 throw std::range_error).
std::istream& operator>>(std::istream& in, Problem& problem);
CommentStream& operator>>(CommentStream& in, Worksheet& sheet);
CommentStream& operator>>(CommentStream& in, LevelData& data);

// Forward to the toolkit's.
int stoi(const std::string& text);
std::string itos(int value);

}  // namespace zavedorovu::woodenpuzzles
