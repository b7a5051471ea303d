/*
 * Lists the level IDs for the current language, reading the table on each call.
 */
#include "games/matching/numbermatching/LevelData.h"

#include "locale/LanguageManager.h"

namespace zavedorovu::numbermatching {

std::vector<int> levelIDs() {
    return LevelData::defaultData().levelIDsFor(currentLanguageTag());
}

}  // namespace zavedorovu::numbermatching
