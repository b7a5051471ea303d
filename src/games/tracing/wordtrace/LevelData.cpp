/*
 * Reads rows of the level table into problems, tells why a word cannot be traced and, in debug
 * mode, looks for the assets that each problem names. A row that cannot be read comes out as an
 * empty problem, for which fault() then gives a reason.
 */
#include "games/tracing/wordtrace/LevelData.h"

#include "core/CCAppController.h"
#include "engine/Files.h"
#include "games/tracing/MissingAssets.h"

namespace zavedorovu::wordtrace {
namespace {

constexpr char kVideoFolder[] = "WordTrace/BonusVideos/";
constexpr char kTeaserFolder[] = "WordTrace/Teasers/";

bool isTraceable(char c) {
    // An accented letter in UTF-8 fails either way: its bytes are negative where char is signed
    // and above 127 where it is not.
    return c > ' ' && c < 127;  // the glyphs have strokes for the printable ASCII letters
}

}  // namespace

Problem Problem::fromInputStream(std::istream& in) {
    Problem problem;
    // Fields end at white space; a row with only two of them yields an empty problem, not a
    // half-filled one.
    if (!(in >> problem.word >> problem.bonusVideo >> problem.teaserImage)) return Problem();
    return problem;
}

std::string Problem::fault() const {
    if (word.empty()) return "there is no word to trace";
    // An empty word would pass this test, hence the check before it.
    if (!std::ranges::all_of(word, isTraceable))
        return fmt::format("\"{}\" cannot be traced", word);
    return {};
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
            for (const Problem& problem : sheet) {
                missing.checkWordVoice(problem.word, key.first);
                missing.checkVideo(kVideoFolder, problem.bonusVideo, key.first);
                if (!files::exists(kTeaserFolder + problem.teaserImage)) {
                    missing.note("image", problem.teaserImage, key.first);
                }
            }
        }
    }
    missing.alert("Error in WordTrace_Levels.tsv");
}

}  // namespace zavedorovu::wordtrace
