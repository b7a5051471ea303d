// One course's egg-quiz table as it is read: which templates each level uses, and the templates.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "games/eggquiz/bank/Problem.h"

namespace EggQuiz {

// One of the alternative problem sets of a level.
struct EggQuizLevelStruct {
    std::string levelName;  // in lower case
    int setNumber = 0;      // from 1
    std::string templateList;
    int line = 0;
};

struct LevelFile {
    struct TemplateRow {
        EggQuizTemplateStruct pattern;
        int line = 0;
    };

    // Rows that cannot be read are reported under the name `path` and left out.
    static LevelFile parse(std::string path, std::string_view text);

    // The levels that have a first set, in file order.
    Texts levelNames() const;
    // The highest set number of a level; 0 when there is no such level.
    int setCount(const std::string& level) const;
    // Null when no row has that number.
    const TemplateRow* findTemplate(int number) const;

    std::string path;
    std::vector<EggQuizLevelStruct> levels;
    std::map<int, TemplateRow> templates;
};

}  // namespace EggQuiz
