// Holds the curriculum of the host's language, which it reads on first use.
#pragma once

#include <map>
#include <string>

#include "core/Curriculum.h"

class CurriculumManager {
public:
    using Levels = std::map<std::string, LevelCurriculum>;

    static CurriculumManager& getInstance();
    CurriculumManager() { loadData(); }

    // Reads the file again: its levels are added or replace those of the same ID. In debug mode a
    // message box lists the games, books and videos that it names and that do not exist.
    void loadData();

    // The file that is read for the current language.
    static std::string fileName();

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
    Levels levelsByID;
};
