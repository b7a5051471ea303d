/*
 * Reads the works of the level table, says what makes a work impossible to trace, and in debug
 * mode goes through the whole table for voices and videos that are missing, which are then
 * reported in one alert.
 */
#include "games/tracing/lettertrace/LevelData.h"

#include "core/CCAppController.h"
#include "games/tracing/MissingAssets.h"
#include "games/tracing/lettertrace/MainDepot.h"
#include "tracing/TraceFieldDepot.h"

namespace zavedorovu::lettertrace {
namespace {

constexpr std::size_t kLongestLetter = 3;  // as ng'; a longer text runs off the field

void check(const Problem& problem, const std::string& languageTag, MissingAssets& missing) {
    if (problem.letter != kNoEntry && MainDepot::soundForLetter(problem.letter).empty()) {
        missing.note("sound for letter", problem.letter, languageTag);
    }
    missing.checkWordVoice(problem.word, languageTag);
    missing.checkVideo(MainDepot().videoFolder(), problem.videoFileName, languageTag);
}

}  // namespace

Problem Problem::fromInputStream(std::istream& in) {
    Problem problem;
    // The texts are split at white space, so a column without an entry needs its "-" to keep the
    // later ones in place. A failed read gives a blank problem, not a half-filled one.
    if (!(in >> problem.letter >> problem.word >> problem.videoFileName)) return {};
    // "a apple -" has a word but no video, and so no bonus.
    problem.hasBonusWork = problem.word != kNoEntry && problem.videoFileName != kNoEntry;
    return problem;
}

std::string Problem::fault() const {
    const auto hasGlyph = [](char byte) {
        return !tracefield::TraceFieldDepot::pathForGlyphArchive({byte}).empty();
    };
    // The length is counted in bytes, not characters: ng' just fits with its three.
    if (letter.size() > kLongestLetter) {
        return fmt::format("a work traces one letter of {} bytes at most", kLongestLetter);
    }
    // One byte with a glyph is enough for the letter to pass; an empty letter has none and is
    // reported.
    return std::ranges::any_of(letter, hasGlyph) ? "" : "there is nothing to trace";
}

LevelData LevelData::defaultData() {
    LevelData data(readLevelFile(kLevelTable.path));
    if (launcher().isDebug()) data.checkData();
    return data;
}

void LevelData::checkData() const {
    MissingAssets missing;
    // The first half of a sheet's key is the language tag that appears in the alert.
    for (const auto& [key, sheets] : *this) {
        for (const auto& [id, sheet] : sheets) {
            for (const Problem& problem : sheet) check(problem, key.first, missing);
        }
    }
    missing.alert("Error in LetterTrace_Levels.tsv");
}

}  // namespace zavedorovu::lettertrace
