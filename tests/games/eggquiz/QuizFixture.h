// Small egg-quiz tables to lay over the pack.
#pragma once

#include <string>
#include <vector>

#include "rig/Rig.h"

namespace eggquiz_fixture {

// A table in which `level` asks the templates in order. Each is written from its type on, with "|"
// in place of tabs.
inline std::string tableOf(const std::string& level, const std::vector<std::string>& templates) {
    std::string references;
    std::string rows;
    for (std::size_t number = 1; number <= templates.size(); ++number) {
        references += fmt::format("{},", number);
        rows += fmt::format("|||{}|{}\n", number, templates[number - 1]);
    }
    std::string table = fmt::format("{}|1|{}\n{}", level, references, rows);
    std::ranges::replace(table, '|', '\t');
    return table;
}

inline RigOptions withMathTable(std::string table, RigOptions options = {}) {
    options.files["eggquiz/eggquizmath_levels_en.tsv"] = std::move(table);
    return options;
}

}  // namespace eggquiz_fixture
