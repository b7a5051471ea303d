/*
 * Reads a course's level table afresh on each call, picks the rows of the wanted level and has a
 * generator draw one problem for each of their references. Sound lengths are separate: they stay
 * in the sheet held here, which has to be loaded before its real lengths can be had.
 */
#include "games/eggquiz/bank/ProblemBank.h"

#include "base/Ascii.h"
#include "base/Log.h"
#include "base/MavoUtil.h"
#include "base/Random.h"
#include "base/Singleton.h"
#include "core/NativeAlert.h"
#include "core/UserManager.h"
#include "engine/Files.h"
#include "games/eggquiz/bank/ProblemGenerator.h"
#include "locale/LanguageManager.h"

namespace EggQuiz {
namespace {

constexpr auto kSoundExtension = ".m4a";

// For the course "Math" and the language code "en" this is "eggquiz/eggquizMath_levels_en.tsv".
std::string levelFileOf(const std::string& course) {
    return fmt::format("eggquiz/eggquiz{}_levels_{}.tsv", course,
                       LanguageManager::getInstance().languageCode);
}

LevelFile readLevelFile(const std::string& course) {
    const std::string path = levelFileOf(course);
    return LevelFile::parse(path, files::read(path));
}

void showReviewAlert(const Problem& problem) {
    NativeAlert::show(
        "problem review failed",
        fmt::format("{},{},{},{},{},{},{}", problem.templateId, problem.type, problem.param1,
                    problem.param2, problem.param3, problem.answer, problem.choices));
}

}  // namespace

ProblemBank& ProblemBank::getInstance() {
    return singleton<ProblemBank>();
}

std::vector<Problem> ProblemBank::loadProblemData(const std::string& course,
                                                  const std::string& level, int* setNumber) const {
    const LevelFile file = readLevelFile(course);
    const std::string name = zavedorovu::toLower(level);
    // A level without sets still needs a valid range to draw from, hence at least 1; no row
    // matches later and the result is empty.
    const int set = randomInt(1, std::max(file.setCount(name), 1));
    // Set even when the rows of all sets are taken below.
    if (setNumber) *setNumber = set;
    const bool takesAllSets = currentUser().playsAllWorksheets();

    // The generator refers to `file`, so both live to the end of this call, and the caller gets a
    // copy of the problems.
    ProblemGenerator generator(file, showReviewAlert);
    for (const EggQuizLevelStruct& row : file.levels) {
        if (row.levelName == name && (takesAllSets || row.setNumber == set)) generator.addSet(row);
    }
    // Also reached when the level exists but each of its rows was left out as faulty.
    if (generator.problems().empty())
        logWarning("{} has no problems for {}", levelFileOf(course), level);
    return generator.problems();
}

Texts ProblemBank::getLevels(const std::string& course) const {
    return readLevelFile(course).levelNames();
}

const std::map<std::string, Seconds>& ProblemBank::loadDurationsheet() {
    durations_.loadDurationsheet();
    return durations_.lengths();
}

// The sheet is asked for bare file names with their extension, so "sounds/cat" is looked up as
// "cat.m4a". Both kinds of slash end a folder.
Seconds ProblemBank::getDuration(const std::string& fileName) const {
    const auto lastSeparator = fileName.find_last_of("/\\");
    std::string name = fileName.substr(lastSeparator == std::string::npos ? 0 : lastSeparator + 1);
    if (!MavoUtil::contains(name, kSoundExtension)) name += kSoundExtension;
    return durations_.getDuration(name);
}

}  // namespace EggQuiz
