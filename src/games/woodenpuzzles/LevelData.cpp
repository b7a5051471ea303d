/*
 * Parses a game's level table into worksheets keyed by language and level, then weeds out what
 * could not be finished. forGame runs the whole path: it reads the text, reports the record that
 * stopped the reading, drops clashing pieces and reports faulty worksheets. Those worksheets stay
 * in the data, and randomSheetFor passes over them by asking fault() again. Piece IDs are
 * positions counted from 1, so a step that moves pieces must also bring the map from motif to ID
 * up to date.
 */
#include "games/woodenpuzzles/LevelData.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/Ascii.h"
#include "base/CommentStream.h"
#include "base/ContentError.h"
#include "base/MavoUtil.h"
#include "base/Random.h"
#include "games/woodenpuzzles/WoodenPuzzleDepot.h"
#include "toolkit/DeviceSpec.h"
#include "toolkit/Levels.h"

namespace zavedorovu::woodenpuzzles {
namespace {

constexpr char kHeaderWord[] = "__GAME_ID__";
constexpr int kIgnoredHeaderTokens = 4;

// A slot further out than the whole game is wide could never be reached by a finger.
constexpr float kFurthestSlot = kGameSize.width;

// The size of the offset counts, not its sign, so a slot a little left of or below the picture
// passes, while NaN and infinities do not.
bool isOnTheBoard(Vec2 slot) {
    const auto isNear = [](float offset) {
        return std::isfinite(offset) && std::abs(offset) <= kFurthestSlot;
    };
    return isNear(slot.x) && isNear(slot.y);
}

void readWorksheetRecord(CommentStream& in, Worksheet& sheet) {
    std::string token;
    if (!(in >> token)) return;
    if (token == kHeaderWord) {
        std::string play, folder, board, ignored;
        in >> play >> folder >> board;
        // The header word, three names and these four make eight tokens, as many as a piece record
        // has after the worksheet ID, so the next record starts at its own tag.
        for (int i = 0; i < kIgnoredHeaderTokens; ++i) in >> ignored;
        if (!in) return;
        sheet.puzzleType = puzzleTypeNamed(play);
        sheet.assetFolder = folder;
        sheet.boardImage = board;
        return;
    }
    const auto id = std::uint64_t(std::int64_t(woodenpuzzles::stoi(token)));
    if (id == 0) sheet.problems.growTo(0);  // throws
    // Growing leaves empty problems in a gap: pieces 1 and 3 without a 2 give a second problem
    // with no motif, which fault() reports as missing.
    Problem& problem = sheet.problems.growTo(std::int64_t(id));
    // A record cut short stores an empty problem, so its worksheet counts as faulty and is not
    // drawn.
    problem = Problem::fromInputStream(in);
    sheet.problemIDByMotif[problem.motif] = id;
}

}  // namespace

Problem::Problem(std::string motif, Vec2 position, std::string faceImage, std::string depthImage,
                 std::string shadowImage, std::string slotImage)
    : motif(std::move(motif)),
      position(position),
      faceImage(std::move(faceImage)),
      depthImage(std::move(depthImage)),
      shadowImage(std::move(shadowImage)),
      slotImage(std::move(slotImage)) {}

Problem Problem::fromInputStream(std::istream& in) {
    Problem problem;
    in >> problem.motif >> problem.position.x >> problem.position.y >> problem.faceImage >>
        problem.depthImage >> problem.shadowImage >> problem.slotImage;
    return in ? problem : Problem();
}

// Any other word, a misspelt one included, means free play, which is also the default of a
// worksheet without a header.
PuzzleType puzzleTypeNamed(const std::string& word) {
    if (word == "OrderedPuzzle") return OrderedPuzzle;
    if (word == "RandomOrderedPuzzle") return RandomOrderedPuzzle;
    return FreePuzzle;
}

const Problem& Worksheet::problemByMotif(const std::string& motif) const {
    return problemByID(problemIDByMotif.at(motif));
}

Problem& Worksheet::problemByMotif(const std::string& motif) {
    return problemByID(problemIDByMotif.at(motif));
}

// Shuffling changes which piece stands at which ID, so each motif is pointed at its new place. The
// motifs themselves stay the same, so the map needs no clearing.
void Worksheet::shuffleProblems() {
    if (size() >= 2) Random::shuffle(problems);
    for (int id = beginProblemID(); id < endProblemID(); ++id) {
        problemIDByMotif[problemByID(id).motif] = id;
    }
}

std::string Worksheet::fault() const {
    if (problems.empty()) return "the worksheet has no pieces";
    for (int id = beginProblemID(); id < endProblemID(); ++id) {
        const Problem& problem = problemByID(id);
        if (problem.motif.empty()) return fmt::format("piece {} is missing", id);
        if (!isOnTheBoard(problem.position)) {
            return fmt::format("piece {} has its slot off the board", id);
        }
    }
    return {};
}

std::vector<std::string> Worksheet::dropClashingMotifs() {
    std::set<std::string> seen;
    SkewedVector<Problem> kept;
    std::vector<std::string> dropped;
    for (const Problem& problem : problems) {
        // Empty problems are kept although they look alike, since the gap must still show up as a
        // fault. Of A, B, a and C the third is dropped, and C moves from ID 4 to 3.
        const bool isNew = problem.motif.empty() || seen.insert(toLower(problem.motif)).second;
        if (isNew) {
            kept.push_back(problem);
        } else {
            dropped.push_back(problem.motif);
        }
    }
    if (dropped.empty()) return dropped;
    problems = std::move(kept);
    // Dropped motifs would otherwise keep pointing at IDs that now belong to other pieces or to
    // none.
    problemIDByMotif.clear();
    for (int id = beginProblemID(); id < endProblemID(); ++id) {
        problemIDByMotif[problemByID(id).motif] = id;
    }
    return dropped;
}

LevelData LevelData::alphabetPuzzleData() {
    return forGame("AlphabetPuzzle");
}

LevelData LevelData::numberPuzzleData() {
    return forGame("NumberPuzzle");
}

LevelData LevelData::forGame(const std::string& gameName) {
    const WoodenPuzzleDepot depot(gameName);
    const std::string path = depot.assetPrefix() + "/" + gameName + "_Levels.tsv";
    LevelData data;
    // A bad ID ends the whole load, unlike a record that cannot be read, after which the
    // worksheets before it stay usable.
    try {
        data = fromText(readLevelFile(path));
    } catch (const std::range_error& error) {
        throw ContentError("{}: {}", path, error.what());  // a worksheet or piece numbered 0
    }
    data.path = path;
    if (data.brokenLine) {
        reportSkippedRow(path, data.brokenLine,
                         "a record cannot be read, and neither can the rest");
    }
    data.reportFaults(path);
    return data;
}

LevelData LevelData::fromText(const std::string& text) {
    LevelData data;
    CommentStream in(text);
    in >> data;
    return data;
}

std::istream& operator>>(std::istream& in, Problem& problem) {
    problem = Problem::fromInputStream(in);
    return in;
}

CommentStream& operator>>(CommentStream& in, Worksheet& sheet) {
    readWorksheetRecord(in, sheet);
    return in;
}

// Adds to what the data holds already.
CommentStream& operator>>(CommentStream& in, LevelData& data) {
    std::string tag;
    std::uint64_t level = 0;
    // Running out of text here, before a tag, is the normal end; after a tag it marks a broken
    // record.
    while (in >> tag) {
        const int line = in.line();
        std::uint64_t sheetID = 0;
        if (!(in >> level) || !(in >> sheetID)) {
            data.brokenLine = line;
            break;
        }
        // Records of one worksheet need not be adjacent: the map entry and the worksheet are
        // created at first sight and added to later.
        Worksheet& sheet = data.levels[{tag, level}].growTo(std::int64_t(sheetID));
        if (sheet.firstLine == 0) sheet.firstLine = line;
        in >> sheet;
        if (!in) data.brokenLine = line;
    }
    return in;
}

const Worksheet& LevelData::randomSheetFor(const std::string& languageTag, std::uint64_t levelID,
                                           int* sheetID) const {
    auto found = levels.find({languageTag, levelID});
    // English steps in only where the language lacks the level altogether, not where its
    // worksheets are all faulty.
    if (found == levels.end()) found = levels.find({kEnglishTag, levelID});
    if (found == levels.end()) {
        throw std::out_of_range(fmt::format("{} has no level {}", path, levelID));
    }
    const auto& sheets = found->second;
    std::vector<int> playable;
    for (int id = sheets.beginIndex(); id < sheets.endIndex(); ++id) {
        if (sheets.at(id).fault().empty()) playable.push_back(id);
    }
    if (playable.empty()) {
        throw std::out_of_range(fmt::format("{}: level {} has no puzzle to finish", path, levelID));
    }
    *sheetID = randomElement(playable);
    return sheets.at(*sheetID);
}

std::vector<std::uint64_t> LevelData::levelIDsFor(const std::string& languageTag) const {
    std::vector<std::uint64_t> ids;
    for (const auto& [key, sheets] : levels) {
        if (key.first == languageTag) ids.push_back(key.second);
    }
    std::ranges::stable_sort(ids);
    return ids;
}

void LevelData::reportFaults(const std::string& file) {
    for (auto& [key, sheets] : levels) {
        for (int id = sheets.beginIndex(); id < sheets.endIndex(); ++id) {
            Worksheet& sheet = sheets.at(id);
            if (sheet.firstLine == 0) continue;  // a gap between worksheet IDs says nothing
            const auto where = fmt::format("{} level {} worksheet {}: ", key.first, key.second, id);
            // Clashes go first, since dropping them renumbers the pieces, so a fault below is
            // worded with the new IDs.
            for (const std::string& motif : sheet.dropClashingMotifs()) {
                reportSkippedRow(file, sheet.firstLine,
                                 where + "the piece " + motif + " has an earlier piece's slot");
            }
            if (const std::string fault = sheet.fault(); !fault.empty()) {
                reportSkippedRow(file, sheet.firstLine, where + fault);
            }
        }
    }
}

int stoi(const std::string& text) {
    return MavoUtil::stoi(text);
}

std::string itos(int value) {
    return MavoUtil::itos(value);
}

}  // namespace zavedorovu::woodenpuzzles
