/*
 * Requires both of the user's switches for playing all worksheets, and counts level IDs from "1",
 * with none for a maximum below 1.
 */
#include "toolkit/RowTable.h"

#include "core/UserManager.h"

bool playsAllWorksheets() {
    const UserManager& user = currentUser();
    return user.debugMode && user.worksheetAllMode;
}

std::vector<std::string> levelIDsUpTo(int maxLevel) {
    std::vector<std::string> ids;
    for (int level = 1; level <= maxLevel; ++level) ids.push_back(std::to_string(level));
    return ids;
}
