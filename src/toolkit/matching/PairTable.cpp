/*
 * Builds the pairs' level table in two passes. The constructor first gathers the records in nested
 * ordered maps, refusing bad ones with a reason, and only then hands the finished problems to
 * `add`; `read` chooses the file whose text it parses.
 */
#include "toolkit/matching/PairTable.h"

#include <algorithm>
#include <istream>
#include <limits>
#include <map>

#include "engine/Files.h"
#include "locale/LanguageManager.h"
#include "toolkit/LevelTable.h"

namespace matching {
namespace {

// Worksheet numbers are read as `long long` but passed on as `int`; this bound keeps that cast
// exact.
constexpr long long kMostSheets = std::numeric_limits<int>::max();

}  // namespace

// A missing field, or a pair number that does not fit an `int`, leaves `in` failed. The caller
// must test the stream before using the piece.
Piece Piece::fromInputStream(std::istream& in) {
    Piece piece;
    in >> piece.pairNumber >> piece.soundName >> piece.firstImageName >> piece.secondImageName;
    return piece;
}

PairTable::PairTable(const char* path, std::string_view text)
    : Levels<Problem>(path, Languages::OwnOrEnglish) {
    // By level, worksheet and problem, so that the gaps between numbers close.
    std::map<Key, std::map<long long, std::map<long long, Problem>>> draft;
    const TableFormat format{.path = path, .languages = Languages::OwnOrEnglish};
    forEachRecord(format, text, [&](const RecordHead& head, std::istream& in) -> std::string {
        const Piece piece = Piece::fromInputStream(in);
        if (!in) return "the pair is cut short";
        if (head.sheetID < 1 || head.problemID < 1) return "a worksheet or problem number is 0";
        if (head.problemID > kMostProblemsInASheet || head.sheetID > kMostSheets) {
            return "a worksheet or problem number is too high";
        }
        // Indexing creates the entries, so the checks above come first: a record refused there
        // leaves no empty problem behind.
        Problem& problem = draft[keyOf(head.languageTag, head.level)][head.sheetID][head.problemID];
        const auto isSamePair = [&](const Piece& other) {
            return other.pairNumber == piece.pairNumber;
        };
        if (std::ranges::any_of(problem.pieces, isSamePair)) {
            return fmt::format("pair {} is in the problem already", piece.pairNumber);
        }
        problem.pieces.push_back(piece);
        return {};
    });
    for (const auto& [key, sheets] : draft) {
        for (const auto& [sheetID, problems] : sheets) {
            // Problems numbered 2, 5 and 9 are added in that order, and their own numbers are
            // dropped.
            for (const auto& [problemID, problem] : problems) add(key, int(sheetID), problem);
        }
    }
}

PairTable PairTable::read(const PairFormat& format) {
    const bool signs = LanguageManager::getInstance().isSignLanguageMode();
    const char* path =
        signs && files::exists(format.signLanguagePath) ? format.signLanguagePath : format.path;
    // Both get the chosen path, so that reports name the file really read.
    return PairTable(path, readLevelFile(path));
}

std::vector<int> PairTable::levelIDsFor(const std::string& languageTag) const {
    return levelIDsOrEnglish(languageTag);
}

}  // namespace matching
