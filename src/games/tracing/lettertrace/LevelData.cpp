#include "games/tracing/lettertrace/LevelData.h"

#include "core/CCAppController.h"
#include "games/tracing/MissingAssets.h"
#include "games/tracing/lettertrace/MainDepot.h"

namespace zavedorovu::lettertrace {
namespace {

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
    if (!(in >> problem.letter >> problem.word >> problem.videoFileName)) return {};
    problem.hasBonusWork = problem.word != kNoEntry && problem.videoFileName != kNoEntry;
    return problem;
}

LevelData LevelData::defaultData() {
    LevelData data(readLevelFile(kLevelTable.path));
    if (launcher().isDebug()) data.checkData();
    return data;
}

void LevelData::checkData() const {
    MissingAssets missing;
    for (const auto& [key, sheets] : *this) {
        for (const auto& [id, sheet] : sheets) {
            for (const Problem& problem : sheet) check(problem, key.first, missing);
        }
    }
    missing.alert("Error in LetterTrace_Levels.tsv");
}

}  // namespace zavedorovu::lettertrace
