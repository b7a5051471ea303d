/*
 * Asks the texture cache to decode pictures ahead of the menus that show them. The creature sheets
 * depend on which levels the user has open and cleared at the time of the call. `loadBirdCache`
 * counts the completions of those sheets down to its callback; the other pictures are asked for
 * and not waited for.
 */
#include "menus/common/CacheManager.h"

#include <fmt/format.h>

#include <memory>

#include "base/Singleton.h"
#include "core/CurriculumManager.h"
#include "core/UserManager.h"
#include "engine/Files.h"
#include "engine/TextureCache.h"
#include "menus/common/Bird.h"

namespace {

constexpr int kMostSheets = 3;

void preload(const std::string& folder, std::initializer_list<const char*> pictures) {
    for (const char* picture : pictures) {
        // The two are joined as they stand, so `folder` must end in a slash.
        if (files::exists(folder + picture)) textureCache().loadInBackground(folder + picture);
    }
}

// Has to follow the names by which `Bird` loads its sheets: page 0 of creature 4 with its level
// cleared is "BirdAnimation/Bird4/Bird4-crown-0.png".
std::string sheetOf(const LevelCurriculum& level, int page) {
    const int id = Bird::getBirdID(level.categoryChar, level.levelNumber);
    if (level.levelNumber == kFishBowlLevel) {
        return fmt::format("BirdAnimation/Bird{}/fishpresent.png", id);
    }
    const auto variant = currentUser().isLevelCleared(level.levelID) ? "-crown" : "";
    return fmt::format("BirdAnimation/Bird{0}/Bird{0}{1}-{2}.png", id, variant, page);
}

// Of the first level, and of all that are open.
std::vector<std::string> creatureSheets() {
    const auto& levels = CurriculumManager::getInstance().levels();
    std::vector<std::string> sheets;
    for (const auto& [levelID, level] : levels) {
        if (levelID != levels.begin()->first && !currentUser().isLevelOpen(levelID)) continue;
        // Pages are taken to be numbered without gaps, so the first that is missing ends the
        // search.
        for (int page = 0; page < kMostSheets && files::exists(sheetOf(level, page)); ++page) {
            sheets.push_back(sheetOf(level, page));
        }
    }
    return sheets;
}

}  // namespace

CacheManager& CacheManager::getInstance() {
    return singleton<CacheManager>();
}

void CacheManager::loadBirdCache(std::function<void()> callback) {
    preload("MainScene/", {"main_bg_sky.png", "cloud_day_1.png", "cloud_day_2.png",
                           "cloud_day_3.png", "right_mountain.png", "main_coop_math.png",
                           "main_coop_literacy.png", "day_grass_ground.png", "main_leaves_left.png",
                           "main_leaves_right.png", "coop_highlight_02.png",
                           "mainscreen_exitbutton_normal.png", "mainscreen_exitbutton_active.png"});

    // A sheet that is cached completes at once, so the asking itself counts as one more request.
    const std::vector<std::string> sheets = creatureSheets();
    // Each request holds its own copy of this function, so the count is shared through a pointer.
    // It is a plain number without a lock, which relies on completions not coming on several
    // threads at once.
    const auto countDown = [callback, left = std::make_shared<size_t>(sheets.size() + 1)] {
        if (--*left == 0 && callback) callback();
    };
    for (const std::string& sheet : sheets) {
        textureCache().loadInBackground(sheet, [countDown](const Ref<Texture>&) { countDown(); });
    }
    // With no sheets the count starts at 1, and this call brings it to 0 and runs the callback.
    // With two sheets it takes three calls.
    countDown();
}

void CacheManager::loadCoopCache() {
    preload("CoopScene/",
            {"coop-bg.png", "coop-roof-literacy.png", "coop_woodpanel_title_literacy.png",
             "coop-woodpanel-level-literacy.png", "coop-slot-bottom-literacy.png",
             "coop_bird_shadow.png", "coop-light.png", "coop-shade.png",
             "coop-slot-bottom-literacy-special.png", "effect_egg_glow_1.png",
             "effect_egg_glow_2.png", "effect_egg_glow_3.png"});
}

void CacheManager::loadDailyCache() {
    preload("MainScene/DailyScene/",
            {"daily_bg_large.png", "daily_beam_large.png", "daily_treetop_right.png",
             "daily_panel_prek.png", "freechoice_popup_bg.png", "freechoice_popup_button_open.png",
             "freechoice_icon_normal_bg.png", "freechoice_icon_normal.png"});
}
