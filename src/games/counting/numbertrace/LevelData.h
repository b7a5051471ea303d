// Number tracing's problems, and the table of levels that holds them.
#pragma once

#include <iosfwd>
#include <string>

#include "base/MavoUtil.h"
#include "games/counting/countfield/InsectKind.h"
#include "toolkit/LevelTable.h"

namespace zavedorovu::numbertrace {

using MavoUtil::itos;
using MavoUtil::stoi;

struct Problem {
    using AssetType = countfield::InsectType;

    static Problem fromInputStream(std::istream& in);
    // Why the problem cannot be played; empty when it can.
    std::string fault() const;

    AssetType assetType = AssetType::Ant;
    int assetCount = 0;
    std::string traceText;  // the count in digits
};

inline constexpr TableFormat kTable{.path = "NumberTrace/NumberTrace_Levels.tsv"};
using LevelData = LevelTable<Problem, kTable>;
using Worksheet = LevelData::Worksheet;

}  // namespace zavedorovu::numbertrace
