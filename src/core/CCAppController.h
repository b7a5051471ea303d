// The launcher, through which every game, book, video and quiz starts and ends. It logs the play,
// pays the free-choice coin, and shows the "Error" screen for a play that throws.
#pragma once

#include <optional>
#include <string>

#include "base/PlayTimer.h"
#include "core/Curriculum.h"
#include "core/GameCatalog.h"
#include "core/Play.h"
#include "engine/Scheduler.h"

class CCAppController {
public:
    using Text = const std::string&;

    static CCAppController& sharedAppController();
    CCAppController();

    // Whether the developer's debug mode is on.
    static bool isDebug();

    // Games

    // With level 0 the parameter names the level. Answers false for an unknown name. A dry run
    // only answers, though it too overwrites the record of the current play.
    bool startGame(Text gameName, int level, Text parameter = "", bool dryRun = false);
    bool gameExists(Text gameName) { return startGame(gameName, 0, "", /*dryRun=*/true); }
    // Days count from 1 and a day's games from 0. A place that does not exist starts nothing.
    void startCurriculumGame(Text levelID, int day, int gameIndex);
    // Starts what such an entry names, without a place in the curriculum.
    void startCurriculumEntry(const struct GameDescription& entry);
    // Completing such a play earns a coin.
    void startFreeChoiceGame(Text gameName, int level);
    // The end of any play clears this, so a play of several steps restores it for its last one.
    bool isFreeChoicePlay() const { return isFreeChoice; }
    void setFreeChoicePlay(bool isFree) { isFreeChoice = isFree; }
    // Opens the developer's chooser of that game's levels, or of the books.
    void startGameWithLevelChoice(Text gameName);
    // Empty for an unknown name.
    static SceneCreator getGameCreator(Text gameName, int level, Text parameter);

    // Other plays. `replace` puts the play in place of the running scene. Without `completesPlay`
    // it is one step of a book with its quiz, and its end is a quit.

    void startBookScene(Text folder, bool replace = false, bool completesPlay = true);
    void startBookWithQuizScene(Text folder);
    void startComprehensionScene(Text folder, int problemSet, bool replace = false,
                                 bool completesPlay = true);
    void startVideoScene(Text videoName, bool replace = false);
    // The digital quiz; every course but "Pre-Test" is the post-test.
    void startQuiz(Text classroom, int studentNumber, Text course);

    // The end of a play. Both pop the running scene, and do nothing while it is already leaving.

    void handleGameComplete(int result = 1);
    // `plainPop` leaves out the fade. The menus' back buttons come here too, with no play current.
    void handleGameQuit(bool plainPop = false);

    const Play& currentPlay() const { return play; }

private:
    struct CurriculumPlace {
        std::string levelID;
        int day = 0;
    };

    void startKnownGame(Text gameName, const GameLevel& level, const SceneCreator& creator);
    void beginPlay(Play newPlay, bool isInnerStep = false);
    void show(SceneCreator creator, bool replace = false);
    void advanceSpecialCourse();
    double reportEndToAnalytics(bool completed);
    bool isLeaving() const;
    void leave(Seconds fade);
    void leaveLastErrorScreen(Seconds fade);
    void letGoOnceLeft();
    void onFailure(const std::exception& failure);

    PlayTimer playTimer;
    Play play;
    bool isFreeChoice = false;
    // For the next game start only.
    bool isTutorialClosable = true;
    // Set while the current play is one that the curriculum started.
    std::optional<CurriculumPlace> curriculumPlace;
    Weak<Scene> leavingScene;
    Timers timers;
};

// Short for `CCAppController::sharedAppController()`.
CCAppController& launcher();
