/*
 * Reads the curriculum file into a map by level ID and answers look-ups from it. The constructor
 * first loads the host's own file, then checks whether that gave a level for the current language
 * tag, and if not searches the supported languages for a file with levels that can be shown. The
 * chosen language code is remembered, because loadData consults it when it picks the file for a
 * later read. In debug mode loadData also checks the names in what it has just read.
 */
#include "core/CurriculumManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Log.h"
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
    // Books and videos share one game name each, so it is their parameter that is looked up. Every
    // other name goes through the launcher's dry run, which overwrites the record of the current
    // play.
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

    // Keeps a name once, in the order of first appearance, however many days use it.
    static void add(Names& names, const std::string& name) {
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    }

    // An empty list gives no heading either, so the whole report is empty when nothing is missing,
    // which is what showMissingNames tests.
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

bool isShowable(const LevelCurriculum& level) {
    return LanguageManager::convertLocaleCodeToType(level.lang) != LanguageManager::NO_LOCALE;
}

std::string curriculumFileFor(std::string_view languageCode) {
    return LanguageManager::getInstance().findLocalizedResource(
        fmt::format("curriculumdata_{}.tsv", languageCode));
}

}  // namespace

CurriculumManager& CurriculumManager::getInstance() {
    return singleton<CurriculumManager>();
}

CurriculumManager::CurriculumManager() {
    loadData();
    // Must follow loadData, since it judges the levels and the file name that loadData has just
    // stored.
    standInForMissingLevels();
}

void CurriculumManager::loadData() {
    const LanguageManager& language = LanguageManager::getInstance();
    if (language.isSignLanguageMode() && files::exists(curriculumFileFor("sl"))) {
        fileName_ = curriculumFileFor("sl");
    } else {
        fileName_ = curriculumFileFor(standInCode.empty() ? language.languageCode : standInCode);
    }
    const std::vector<LevelCurriculum> levels = readCurriculum(files::read(fileName_), fileName_);
    // The map is not cleared first, so a level that has gone from the file stays until the app
    // ends. Of two levels with the same ID, the later one in the file wins.
    for (const LevelCurriculum& level : levels) levelsByID[level.levelID] = level;
    if (UserManager::getInstance().debugMode) showMissingNames(levels);
}

bool CurriculumManager::hasLevelsOf(std::string_view languageTag) const {
    return std::ranges::any_of(levelsByID,
                               [&](const auto& entry) { return entry.second.lang == languageTag; });
}

bool CurriculumManager::hasLevelsToShow() const {
    return std::ranges::any_of(levelsByID,
                               [](const auto& entry) { return isShowable(entry.second); });
}

void CurriculumManager::standInForMissingLevels() {
    const LanguageManager& language = LanguageManager::getInstance();
    const std::string shownTag = language.getCurrentLanguageTag();
    const std::string ownFile = fileName_;
    if (hasLevelsOf(shownTag)) return;

    // The host's own language code comes first, so its file is preferred even when its levels are
    // for another tag of that language. The other codes follow in the order of the supported
    // locales, each once.
    std::vector<std::string> codes = {language.languageCode};
    for (const LanguageManager::LocaleType locale : language.supportedLocales) {
        const std::string code = LanguageManager::convertLocaleTypeToCode(locale).substr(0, 2);
        if (std::ranges::find(codes, code) == codes.end()) codes.push_back(code);
    }
    for (const std::string& code : codes) {
        const std::string file = curriculumFileFor(code);
        std::vector<LevelCurriculum> levels;
        if (file == ownFile) {
            // This file has been read already, so its levels are taken from the map, in ID order
            // rather than file order.
            for (const auto& [levelID, level] : levelsByID) levels.push_back(level);
        } else {
            levels = readCurriculum(files::read(file), file);
        }
        // One showable level is enough to choose the file, and the first one decides the tag that
        // the menus are to show. All of the file's levels are then added, including those that
        // cannot be shown.
        const auto shown = std::ranges::find_if(levels, isShowable);
        if (shown == levels.end()) continue;

        logWarning("{} has no level for {}: the menus show those for {} in {}", ownFile, shownTag,
                   shown->lang, file);
        for (const LevelCurriculum& level : levels) levelsByID[level.levelID] = level;
        // When the own file stands in, say with only "en-GB" levels for an "en-US" host, just the
        // tag changes; the file name and code stay as they are.
        if (file != ownFile) {
            standInCode = code;
            fileName_ = file;
        }
        standInTag_ = shown->lang;
        return;
    }
    logError("{} has no level for {}, and no other curriculum has one", ownFile, shownTag);
}

// The pointer survives a reload, as map entries do not move and none is erased. The level behind
// it may be overwritten, though, so a day pointer taken from findDay must not be kept across
// loadData.
const LevelCurriculum* CurriculumManager::findCurriculum(const std::string& levelID) const {
    const auto found = levelsByID.find(levelID);
    return found == levelsByID.end() ? nullptr : &found->second;
}

const LevelCurriculum* CurriculumManager::findCurriculum(char categoryChar, int levelNumber) const {
    return findCurriculum(makeLevelID(currentLanguageTag(), categoryChar, levelNumber));
}
