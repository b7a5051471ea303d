/*
 * Turns a curriculum text into levels in one forward pass: the reader looks for the word "level",
 * reads that level's header, then as many days as the header announces and as many games as each
 * day announces. The counts in the records steer the parsing, so a wrong count changes how
 * everything after it is read. A failed read travels up as false, and the stream's failed state
 * then ends the outer loop.
 */
#include "core/Curriculum.h"

#include <map>
#include <set>

#include "base/CommentStream.h"
#include "base/ContentError.h"
#include "base/Log.h"
#include "base/MavoUtil.h"

namespace {

class CurriculumReader {
public:
    CurriculumReader(std::string_view text, std::string_view fileName)
        : in(text), fileName(fileName) {
        in.keepBlanksInTokens();
    }

    std::vector<LevelCurriculum> readLevels() {
        std::vector<LevelCurriculum> levels;
        std::set<std::string> seen;
        for (std::string word; in >> word;) {
            if (word != "level") continue;
            const int line = in.line();
            if (LevelCurriculum level; readLevel(level)) {
                // A repeated level is still appended. The replacing happens in
                // CurriculumManager::loadData, where the later level of an ID overwrites the
                // earlier one in the map.
                if (!seen.insert(level.levelID).second) {
                    reportSkippedRow(fileName, line,
                                     fmt::format("level {} comes again and replaces the one before",
                                                 level.levelID));
                }
                levels.push_back(std::move(level));
            }
            if (!in) reportSkippedRow(fileName, in.line(), "a broken record ends the curriculum");
        }
        return levels;
    }

private:
    bool readLevel(LevelCurriculum& level) {
        in >> level.lang >> level.categoryName >> level.categoryChar >> level.levelNumber;
        if (!(in >> level.numDays)) return false;
        level.levelID = makeLevelID(level.lang, level.categoryChar, level.levelNumber);
        for (int i = 0; i < level.numDays; ++i) {
            if (DayCurriculum day; readDay(day, i + 1)) {
                level.days.push_back(std::move(day));
            } else {
                // Lowering numDays to the days read so far also ends the loop: if the third of
                // five days fails, i is 2, numDays becomes 2, and the next test, 3 < 2, is false.
                level.numDays = i;
            }
        }
        return true;
    }

    // The menus take a day by its place in the level, and its progress is kept under its number.
    bool readDay(DayCurriculum& day, int place) {
        std::string word;
        if (!(in >> word >> day.dayOrdinal >> day.numGames)) return false;
        if (word != "day") {
            // What follows is read as the next records, as it stands.
            reportSkippedRow(fileName, in.line(), "a day record is missing");
            // With no games to read, the day stays in the list as an empty one, so its place in
            // the level remains taken.
            day.numGames = 0;
        } else if (day.dayOrdinal != place) {
            logWarning("{}:{}: day {} is numbered {}, under which its progress is kept", fileName,
                       in.line(), place, day.dayOrdinal);
        }
        for (int i = 0; i < day.numGames; ++i) {
            if (!readGame(day.games.emplace_back())) return false;
        }
        // front() is reached only when numGames is 1, and by then the loop above has read that one
        // game.
        day.isEggQuiz = day.numGames == 1 && day.games.front().isEggQuiz();
        day.isMiniTest = day.isEggQuiz && day.games.front().isMiniTest();
        return true;
    }

    bool readGame(GameDescription& game) {
        std::string word;
        std::string level;
        if (!(in >> word >> game.gameName >> level >> game.gameParameter)) return false;
        game.gameLevel = MavoUtil::stoi(level);
        // The counts belong to the reader, so they run on across days and levels: a game's level-1
        // entries on days 1 and 4 get 1 and 2. Entries of other game levels keep 0.
        if (game.gameLevel == 1) game.level1Ordinal = ++level1Counts[game.gameName];
        return true;
    }

    zavedorovu::CommentStream in;
    std::string_view fileName;
    std::map<std::string, int> level1Counts;
};

}  // namespace

bool GameDescription::isEggQuiz() const {
    return gameName == playnames::kEggQuizLiteracy || gameName == playnames::kEggQuizMath;
}

bool GameDescription::isMiniTest() const {
    return isEggQuiz() && MavoUtil::contains(gameParameter, "MiniTest");
}

const DayCurriculum* LevelCurriculum::findDay(int position) const {
    return position >= 1 && position <= std::ssize(days) ? &days[position - 1] : nullptr;
}

std::string makeLevelID(std::string_view lang, char categoryChar, int levelNumber) {
    return fmt::format("{}_{}_{}", lang, categoryChar, levelNumber);
}

std::vector<LevelCurriculum> readCurriculum(std::string_view text, std::string_view fileName) {
    return CurriculumReader(text, fileName).readLevels();
}
