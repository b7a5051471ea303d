/*
 * Looks up the localized variant of a path and reads it.
 */
#include "toolkit/Levels.h"

#include "engine/Files.h"

std::string readLevelFile(std::string_view path) {
    return files::read(LanguageManager::getInstance().findLocalizedResource(std::string(path)));
}
