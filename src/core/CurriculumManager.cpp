#include "core/CurriculumManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Singleton.h"
#include "core/CCAppController.h"
#include "core/Screens.h"
#include "core/UserManager.h"
#include "engine/Files.h"
#include "engine/MessageBox.h"
#include "locale/LanguageManager.h"

namespace {

// Collects what a curriculum names and the app does not have.
class MissingNames {
public:
    void check(const GameDescription& game) {
        const std::string& parameter = game.gameParameter;
        if (game.gameName == playnames::kBook) {
            if (!files::exists(kBooksFolder + parameter + "/bookinfo.csv")) add(books, parameter);
        } else if (game.gameName == playnames::kVideo) {
            if (!screens().videoExists(parameter)) add(videos, parameter);
        } else if (!launcher().gameExists(game.gameName)) {
            add(games, game.gameName);
        }
    }

    std::string report() const {
        return section("Wrong Game Name", games) + section("Wrong Book Name", books) +
               section("Wrong video Name", videos);
    }

private:
    using Names = std::vector<std::string>;

    static void add(Names& names, const std::string& name) {
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    }

    static std::string section(std::string_view heading, const Names& names) {
        return names.empty() ? "" : fmt::format("{}\n{}\n", heading, fmt::join(names, "\n"));
    }

    Names games;
    Names books;
    Names videos;
};

void showMissingNames(const std::vector<LevelCurriculum>& levels) {
    MissingNames missing;
    for (const LevelCurriculum& level : levels) {
        for (const DayCurriculum& day : level.days) {
            for (const GameDescription& game : day.games) missing.check(game);
        }
    }
    const std::string report = missing.report();
    if (!report.empty()) showMessageBox(/*message=*/"Wrong curriculum Data", /*title=*/report);
}

}  // namespace

CurriculumManager& CurriculumManager::getInstance() {
    return singleton<CurriculumManager>();
}

std::string CurriculumManager::fileName() {
    const LanguageManager& language = LanguageManager::getInstance();
    const auto fileFor = [&](const std::string& code) {
        return language.findLocalizedResource("curriculumdata_" + code + ".tsv");
    };
    if (language.isSignLanguageMode() && files::exists(fileFor("sl"))) return fileFor("sl");
    return fileFor(language.languageCode);
}

void CurriculumManager::loadData() {
    const std::string file = fileName();
    const std::vector<LevelCurriculum> levels = readCurriculum(files::read(file), file);
    for (const LevelCurriculum& level : levels) levelsByID[level.levelID] = level;
    if (UserManager::getInstance().debugMode) showMissingNames(levels);
}

const LevelCurriculum* CurriculumManager::findCurriculum(const std::string& levelID) const {
    const auto found = levelsByID.find(levelID);
    return found == levelsByID.end() ? nullptr : &found->second;
}

const LevelCurriculum* CurriculumManager::findCurriculum(char categoryChar, int levelNumber) const {
    return findCurriculum(makeLevelID(currentLanguageTag(), categoryChar, levelNumber));
}
