// Holds the curriculum of the host's language, which it reads on first use.
#pragma once

#include <map>
#include <string>

#include "core/Curriculum.h"

class CurriculumManager {
public:
    using Levels = std::map<std::string, LevelCurriculum>;

    static CurriculumManager& getInstance();
    // Reads the host's language's file. When that gives no level of the current locale (it is
    // missing, empty or broken), the file of the first language that has some stands in for it,
    // and `standInLanguageTag` names the language that the menus are then to show.
    CurriculumManager();

    // Reads the file again: its levels are added or replace those of the same ID. In debug mode a
    // message box lists the games, books and videos that it names and that do not exist.
    void loadData();

    // The file that was read: the host's language's, or the one that stands in for it.
    const std::string& fileName() const { return fileName_; }
    // Empty unless another language's file stands in for the host's, and the locale is to be
    // switched to this tag so that its levels are found.
    const std::string& standInLanguageTag() const { return standInTag_; }
    // Whether any level is of this language tag, such as "en-US".
    bool hasLevelsOf(std::string_view languageTag) const;
    // Whether any level is of a language that the menus can show. When none is, not even a file
    // that could stand in for the host's had one.
    bool hasLevelsToShow() const;

    // By level ID, in byte order: level 10 comes before level 2.
    const Levels& levels() const { return levelsByID; }

    // Null when there is no such level.
    const LevelCurriculum* findCurriculum(const std::string& levelID) const;
    // The level of the current locale.
    const LevelCurriculum* findCurriculum(char categoryChar, int levelNumber) const;

    static std::string makeLevelID(std::string_view lang, char categoryChar, int levelNumber) {
        return ::makeLevelID(lang, categoryChar, levelNumber);
    }

private:
    void standInForMissingLevels();

    Levels levelsByID;
    std::string fileName_;
    // The language code of the file that stands in for the host's, if one does.
    std::string standInCode;
    std::string standInTag_;
};
