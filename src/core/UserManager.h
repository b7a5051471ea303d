// The current user's progress, kept in the key-value store under keys that begin with the user's
// name, and the developer switches, which are never stored. The host keeps the name and the coins.
//
// This edition has everything open, so a few answers are fixed. They are virtual, and tests reach
// the menus' other branches by substituting a subclass.
#pragma once

#include <memory>
#include <string>

// How far a level's placement quiz has come. The numbers are stored.
enum class PretestProgressType { Required = 0, Passed = 1, Failed = 2, Unlocked = 3 };

// The steps of a first-time guide. The numbers are stored.
enum class GuideStatus { NotStarted = 0, Started = 1, Finished = 2 };
using guideCoopType = GuideStatus;
using guideDayType = GuideStatus;

class UserManager {
public:
    using LevelID = const std::string&;

    static UserManager& getInstance();
    // Makes `replacement` the instance until the singletons are reset.
    static void substitute(std::unique_ptr<UserManager> replacement);

    // Erases the whole store when it meets the app version that asks for that.
    UserManager();
    virtual ~UserManager() = default;

    // The user

    // Asks the host who is playing now.
    void refreshUsername();
    // Forgets what is cached; the store is not touched.
    void clearStatus();
    // Erases the whole store, for every user, and locks the fish bowl.
    void resetStatus();

    std::string getAppVersion() const;
    std::string getCurrentUsername() const;
    int getStars() const;
    // Logs the change and hands the new number of coins to the host.
    void updateStars(int total);
    void sendAppToBack();

    // Levels and days. A level that the curriculum lacks counts as one without days.

    std::string getCurrentLevelID();
    void setCurrentLevelID(LevelID level);
    int getCurrentDay(LevelID level);
    void setCurrentDay(LevelID level, int day);

    virtual bool isLevelOpen(LevelID level) const;
    void setLevelOpen(LevelID level, bool open = true);
    virtual bool isDayCleared(LevelID level, int day) const;
    void setDayCleared(LevelID level, int day, bool cleared = true);
    // Whether the level's last day is cleared.
    bool isLevelCleared(LevelID level) const;
    int numDayCleared(LevelID level) const;
    // Reaches 1 with the last day still open, and passes it when that is cleared too.
    float ratioDayCleared(LevelID level) const;
    // Whether at most one game of the day at that position is not cleared.
    bool checkIfNextDayIsAvailable(LevelID level, int day) const;
    // Nothing is kept for single games.
    virtual bool isGameCleared(LevelID, int /*day*/, int /*gameIndex*/) const { return false; }
    void clearDayProgress(LevelID, int /*day*/) {}

    // The placement quiz, the guides and the special course

    virtual PretestProgressType getPretestProgressType(LevelID) const {
        return PretestProgressType::Unlocked;
    }
    // Stored only for the levels that have a placement quiz.
    void setPretestProgressType(LevelID level, PretestProgressType type);

    guideCoopType getGuideCoopStatus() const;
    void setGuideCoopStatus(guideCoopType status);
    guideDayType getGuideDayStatus() const;
    void setGuideDayStatus(guideDayType status);
    void finishTutorial();
    bool hasPlayedMenuTutorial() const;

    int getSpecialCourseCurrentProgress(LevelID level, int day) const;
    void setSpecialCourseCurrentProgress(LevelID level, int day, int progress);
    virtual bool getSpecialCourseLightOn(char /*course*/) const { return true; }

    // The fish bowl. Its progress is not stored in game-testing mode.

    int getFishPresentCurrentProgressLevel(LevelID level) const;
    void setFishPresentCurrentProgressLevel(LevelID level, int value);
    int getFishPresentCurrentProgressIndex(LevelID level, int index) const;
    void setFishPresentCurrentProgressIndex(LevelID level, int index, int value);
    bool getFishPresentLightOn(char course) const;
    void setFishPresentLightOn(char course);
    void setFishPresentEnable(LevelID level, bool enable);

    // The keys, for the current user

    std::string getCurrentLevelIDKey() const;
    std::string getCurrentDayKey(LevelID level) const;
    std::string getLevelOpenKey(LevelID level) const;
    std::string getDayClearedKey(LevelID level, int day) const;
    std::string getGameClearedKey(LevelID level, int day, int gameIndex) const;
    std::string getSpecialCourseCurrentProgressKey(LevelID level, int day) const;
    std::string getSpecialCourseLightOnKey(char course) const;
    std::string getFishPresentCurrentProgressLevelKey(LevelID level) const;
    std::string getFishPresentCurrentProgressIndexKey(LevelID level, int index) const;
    std::string getFishPresentLightOnKey(char course) const;
    std::string getFishPresentEnableKey(LevelID level) const;
    std::string getFinishTutorialKey() const;
    std::string getWelcomeVideoPlayedKey() const;

    // The day chosen on the day board, from 1; 0 for none.
    int selectedDay = 0;
    bool debugMode = false;
    bool gameTestingMode = false;
    // With `debugMode`, games offer all their worksheets.
    bool worksheetAllMode = false;
    bool playsAllWorksheets() const { return debugMode && worksheetAllMode; }

private:
    void checkAppVersion();

    std::string keyPrefix;
    std::string cachedLevelID;  // empty when not known
    int cachedDay = 0;          // of the cached level; 0 when not known
};

// Short for `UserManager::getInstance()`.
UserManager& currentUser();
