/*
 * Keeps a child's progress in the store and passes requests about stars, version and user on to
 * the host. Store keys for progress begin with `keyPrefix`, the user name last taken from the
 * host, so refreshUsername must run after a change of user before progress is read or written. The
 * current level and its day are also cached: an empty level or a day of 0 means not read yet, and
 * the cached day belongs to the cached level alone. Questions about whole levels combine the
 * stored flags with the days listed by CurriculumManager.
 */
#include "core/UserManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "base/Singleton.h"
#include "core/CurriculumManager.h"
#include "core/StrictLogManager.h"
#include "engine/Store.h"
#include "host/Host.h"

namespace {

// Has no user name in it, so one version is kept for all users.
constexpr auto kAppVersionKey = "lastAppVersion";
constexpr auto kErasingVersion = "1.0.2";  // older progress does not fit this version
constexpr int kFirstPlacementLevel = 1;
constexpr int kLastPlacementLevel = 4;

// These follow the user's name without a "_".
constexpr auto kPretestKey = "pretest_progress_";
constexpr auto kCoopGuideKey = "guide_coop_flag";
constexpr auto kDayGuideKey = "guide_day_flag";

// Holds the manager by pointer so that `substitute` can put another in its place.
struct Instance {
    std::unique_ptr<UserManager> manager = std::make_unique<UserManager>();
};

// Flushes after each write. Setters that call the store directly, such as those for the guides, do
// not.
void save(const std::string& key, bool value) {
    store::setBool(key, value);
    store::flush();
}

void save(const std::string& key, int value) {
    store::setInt(key, value);
    store::flush();
}

const LevelCurriculum* findLevel(const std::string& levelID) {
    return CurriculumManager::getInstance().findCurriculum(levelID);
}

// An unknown level gives an empty span, so callers need no null check. The span only refers to the
// curriculum's own days and must not outlive them.
std::span<const DayCurriculum> daysOf(const std::string& levelID) {
    const LevelCurriculum* level = findLevel(levelID);
    return level ? level->days : std::span<const DayCurriculum>();
}

}  // namespace

UserManager& UserManager::getInstance() {
    return *singleton<Instance>().manager;
}

UserManager& currentUser() {
    return UserManager::getInstance();
}

void UserManager::substitute(std::unique_ptr<UserManager> replacement) {
    // This destroys the former manager, so a reference from getInstance must not be kept across
    // the call.
    singleton<Instance>().manager = std::move(replacement);
}

UserManager::UserManager() {
    checkAppVersion();
    refreshUsername();
}

// Acts only when the version differs from the stored one, which includes a first start with none
// stored. Going from "1.0.1" to "1.0.2" erases progress; going from "1.0.2" to "1.0.3" only
// records the new version.
void UserManager::checkAppVersion() {
    const std::string version = getAppVersion();
    if (version == store::getString(kAppVersionKey)) return;
    // Comes before the version is stored: a later wipe could take that entry with it, and the next
    // start would erase again.
    if (version == kErasingVersion) resetStatus();
    store::setString(kAppVersionKey, version);
}

void UserManager::refreshUsername() {
    const std::string name = getCurrentUsername();
    // The cache holds the former user's level. If it stayed, getCurrentLevelID would answer with
    // it, and setting the same level for the new user would return early without a write.
    if (name != keyPrefix) clearStatus();
    keyPrefix = name;
}

void UserManager::clearStatus() {
    cachedLevelID.clear();
    cachedDay = 0;
}

void UserManager::resetStatus() {
    host().deleteAllUserDefault();
    // Cleared here as well, because setCurrentLevelID returns early when the cached level is
    // already empty.
    cachedDay = 0;
    setCurrentLevelID("");
    store::flush();
    host().setUnlockFishBowl(false);
}

std::string UserManager::getAppVersion() const {
    return host().getAppVersion();
}

std::string UserManager::getCurrentUsername() const {
    return host().getCurrentUsername();
}

int UserManager::getStars() const {
    return host().getStars();
}

void UserManager::updateStars(int total) {
    // Logged before the host gets the new total, so getStars still gives the old one. `total` is
    // the new sum, not the gain.
    eventLog().starStat_UpdateStarsInVorVinSchool(getStars(), total);
    host().updateStars(total);
}

void UserManager::sendAppToBack() {
    host().sendToBack();
}

// Reads the store only while the cache is empty, so for a user without a level each call reads
// again.
std::string UserManager::getCurrentLevelID() {
    if (cachedLevelID.empty()) {
        cachedLevelID = store::getString(getCurrentLevelIDKey());
        cachedDay = 0;
    }
    return cachedLevelID;
}

// Setting the level that is already cached writes nothing and keeps its cached day. A different
// level drops the day, which is then read again under that level's key.
void UserManager::setCurrentLevelID(LevelID level) {
    if (level == cachedLevelID) return;
    cachedLevelID = level;
    cachedDay = 0;
    store::setString(getCurrentLevelIDKey(), level);
    store::flush();
}

// A level without a stored day is at day 1. Only the current level uses the cache; asking about
// another reads the store and leaves the cache alone.
int UserManager::getCurrentDay(LevelID level) {
    const bool isCached = level == cachedLevelID;
    if (isCached && cachedDay > 0) return cachedDay;
    const int day = store::getInt(getCurrentDayKey(level), 1);
    if (isCached) cachedDay = day;
    return day;
}

void UserManager::setCurrentDay(LevelID level, int day) {
    if (level == cachedLevelID) {
        // The cached day may be the default 1 that was never written. Skipping the write then
        // changes nothing, as a later read gives 1 again.
        if (day == cachedDay) return;
        cachedDay = day;
    }
    if (!level.empty()) save(getCurrentDayKey(level), day);
}

bool UserManager::isLevelOpen(LevelID level) const {
    return store::getBool(getLevelOpenKey(level));
}

void UserManager::setLevelOpen(LevelID level, bool open) {
    save(getLevelOpenKey(level), open);
}

bool UserManager::isDayCleared(LevelID level, int day) const {
    return store::getBool(getDayClearedKey(level, day));
}

void UserManager::setDayCleared(LevelID level, int day, bool cleared) {
    save(getDayClearedKey(level, day), cleared);
}

// Only the last day in the list decides; earlier days may still be open. An unknown level, or one
// without days, is not cleared, and that test must come first because back() needs a day.
bool UserManager::isLevelCleared(LevelID level) const {
    const auto days = daysOf(level);
    return !days.empty() && isDayCleared(level, days.back().dayOrdinal);
}

int UserManager::numDayCleared(LevelID level) const {
    return std::ranges::count_if(daysOf(level), [&](const DayCurriculum& day) {
        return isDayCleared(level, day.dayOrdinal);
    });
}

float UserManager::ratioDayCleared(LevelID level) const {
    const size_t dayCount = daysOf(level).size();
    // The divisor is one less than the number of days: with 2 of 5 days cleared the ratio is 2 / 4
    // = 0.5. Levels with fewer than two days, unknown ones included, give 1 and so avoid a
    // division by zero.
    return dayCount < 2 ? 1.0f : float(numDayCleared(level)) / (dayCount - 1);
}

// True once at most one of the day's games is uncleared. With four games, three cleared are enough
// and two are not; a day with a single game passes from the start. An unknown level or day gives
// false.
bool UserManager::checkIfNextDayIsAvailable(LevelID level, int day) const {
    const LevelCurriculum* curriculum = findLevel(level);
    const DayCurriculum* found = curriculum ? curriculum->findDay(day) : nullptr;
    if (!found) return false;
    int gamesLeft = 0;
    for (int game = 0; game < found->numGames; ++game)
        gamesLeft += !isGameCleared(level, day, game);
    return gamesLeft <= 1;
}

void UserManager::setPretestProgressType(LevelID level, PretestProgressType type) {
    const LevelCurriculum* found = findLevel(level);
    if (!found) return;
    // Levels numbered 1 to 4 have a pretest record; for others, such as 5, the call does nothing.
    if (found->levelNumber < kFirstPlacementLevel || found->levelNumber > kLastPlacementLevel)
        return;
    store::setInt(keyPrefix + kPretestKey + level, int(type));
}

guideCoopType UserManager::getGuideCoopStatus() const {
    // Stored as the enum's number, so renumbering its values would change the meaning of saved
    // progress.
    return GuideStatus(store::getInt(keyPrefix + kCoopGuideKey));
}

void UserManager::setGuideCoopStatus(guideCoopType status) {
    store::setInt(keyPrefix + kCoopGuideKey, int(status));
}

guideDayType UserManager::getGuideDayStatus() const {
    return GuideStatus(store::getInt(keyPrefix + kDayGuideKey));
}

void UserManager::setGuideDayStatus(guideDayType status) {
    store::setInt(keyPrefix + kDayGuideKey, int(status));
}

void UserManager::finishTutorial() {
    host().finishTutorial();
    save(getFinishTutorialKey(), true);
}

bool UserManager::hasPlayedMenuTutorial() const {
    return store::getBool(getFinishTutorialKey());
}

int UserManager::getSpecialCourseCurrentProgress(LevelID level, int day) const {
    return store::getInt(getSpecialCourseCurrentProgressKey(level, day));
}

void UserManager::setSpecialCourseCurrentProgress(LevelID level, int day, int progress) {
    save(getSpecialCourseCurrentProgressKey(level, day), progress);
}

int UserManager::getFishPresentCurrentProgressLevel(LevelID level) const {
    return store::getInt(getFishPresentCurrentProgressLevelKey(level));
}

void UserManager::setFishPresentCurrentProgressLevel(LevelID level, int value) {
    // In testing mode the write is skipped and saved progress stays as it was, while the getters
    // still read the store.
    if (!gameTestingMode) save(getFishPresentCurrentProgressLevelKey(level), value);
}

int UserManager::getFishPresentCurrentProgressIndex(LevelID level, int index) const {
    return store::getInt(getFishPresentCurrentProgressIndexKey(level, index));
}

void UserManager::setFishPresentCurrentProgressIndex(LevelID level, int index, int value) {
    if (!gameTestingMode) save(getFishPresentCurrentProgressIndexKey(level, index), value);
}

bool UserManager::getFishPresentLightOn(char course) const {
    return store::getBool(getFishPresentLightOnKey(course));
}

// Can only turn the light on; there is no argument for turning it off.
void UserManager::setFishPresentLightOn(char course) {
    save(getFishPresentLightOnKey(course), true);
}

void UserManager::setFishPresentEnable(LevelID level, bool enable) {
    save(getFishPresentEnableKey(level), enable);
}

// The key texts here and below are the format of saved progress: changing one makes the values
// under the old key unreachable. For user "u1", level "A" and day 3, getDayClearedKey gives
// "u1_dayCleared_A_3".
std::string UserManager::getCurrentLevelIDKey() const {
    return keyPrefix + "_currentLevelID";
}

std::string UserManager::getCurrentDayKey(LevelID level) const {
    return fmt::format("{}_currentDay_{}", keyPrefix, level);
}

std::string UserManager::getLevelOpenKey(LevelID level) const {
    return fmt::format("{}_levelOpen_{}", keyPrefix, level);
}

std::string UserManager::getDayClearedKey(LevelID level, int day) const {
    return fmt::format("{}_dayCleared_{}_{}", keyPrefix, level, day);
}

std::string UserManager::getGameClearedKey(LevelID level, int day, int gameIndex) const {
    return fmt::format("{}_gameCleared_{}_{}_{}", keyPrefix, level, day, gameIndex);
}

std::string UserManager::getSpecialCourseCurrentProgressKey(LevelID level, int day) const {
    return fmt::format("{}_SCCurrentProgress_{}_{}", keyPrefix, level, day);
}

// `course` is a char and is formatted as the character itself, so 'A' gives "u1_SCLight_A" for
// user "u1".
std::string UserManager::getSpecialCourseLightOnKey(char course) const {
    return fmt::format("{}_SCLight_{}", keyPrefix, course);
}

std::string UserManager::getFishPresentCurrentProgressLevelKey(LevelID level) const {
    return fmt::format("{}_FPCurrentProgressLevel_{}", keyPrefix, level);
}

std::string UserManager::getFishPresentCurrentProgressIndexKey(LevelID level, int index) const {
    return fmt::format("{}_FPCurrentProgressIndex_{}_{}", keyPrefix, level, index);
}

std::string UserManager::getFishPresentLightOnKey(char course) const {
    return fmt::format("{}_FPLight_{}", keyPrefix, course);
}

std::string UserManager::getFishPresentEnableKey(LevelID level) const {
    return fmt::format("{}_FPEnable_{}", keyPrefix, level);
}

// No "_" follows the user's name here, unlike in the keys above; adding one would lose the saved
// flag.
std::string UserManager::getFinishTutorialKey() const {
    return keyPrefix + "hasPlayedMenuTutorial";
}

std::string UserManager::getWelcomeVideoPlayedKey() const {
    return keyPrefix + "_welcomeVideoPlayed";
}
