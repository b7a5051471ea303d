#include "menus/choosers/LevelGrid.h"

#include <map>
#include <optional>

#include "base/MavoUtil.h"

namespace {

constexpr int kRowLength = 10;

}  // namespace

std::vector<bool> rowBreaksOf(const std::vector<std::string>& levels) {
    std::vector<bool> breaks;
    std::map<std::string, int> testCounts;
    int plainCount = 0;
    std::optional<int> lastNumber;
    for (const std::string& level : levels) {
        const auto parts = MavoUtil::split(level, '_');
        if (!parts.empty() && (parts[0] == "specialtest" || parts[0] == "fishtest")) {
            breaks.push_back(testCounts[parts[0]]++ % kRowLength == 0);
        } else if (parts.size() >= 2) {
            const int number = MavoUtil::stoi(parts[1]);
            breaks.push_back(lastNumber && number != *lastNumber);
            lastNumber = number;
        } else {
            breaks.push_back(plainCount > 0 && plainCount % kRowLength == 0);
            ++plainCount;
        }
    }
    return breaks;
}
