/*
 * Leads from a menu into a game, book, quiz or video and back again. A start method logs the
 * beginning, has `beginPlay` set up the shared `play` and timer, and usually hands a scene creator
 * to `show`, whose loading screen builds the scene later. At the end `handleGameComplete` or
 * `handleGameQuit` reports the play, and `leave` clears it, uncovers the screen beneath and has
 * `letGoOnceLeft` free what the old scene held. Creators are wrapped so that a failed build yields
 * the "Error" screen, while `onFailure` deals with what the stage reports.
 */
#include "core/CCAppController.h"

#include "base/Log.h"
#include "base/MavoUtil.h"
#include "base/Singleton.h"
#include "core/CurriculumManager.h"
#include "core/NativeAlert.h"
#include "core/Screens.h"
#include "core/StrictLogManager.h"
#include "core/UserManager.h"
#include "engine/Caches.h"
#include "engine/Stage.h"
#include "host/Host.h"
#include "locale/GameSoundManager.h"
#include "locale/LanguageManager.h"

#include <functional>

namespace {

using namespace playnames;

constexpr Seconds kFadeTime = 0.5f;
constexpr Seconds kLoadingTime = 0.5f;
// A fixed name lets `beginPlay` cancel the timer that `letGoOnceLeft` starts.
constexpr auto kLettingGoTimer = "letGoOnceLeft";

constexpr auto kDefaultBookFolder = "book2/";
constexpr int kBookQuizProblemSet = 1;
constexpr int kFreeChoiceReward = 1;
// A game's first level-1 entries in the curriculum show a tutorial that cannot be closed.
constexpr int kCompulsoryTutorials = 2;

// The mango shop teaches something new at this level, and has a second tutorial for it.
constexpr auto kShopName = "RovurAver";
constexpr int kSecondShopTutorialLevel = 5;
constexpr auto kSecondShopTutorial = "fEnlow Tutorial - RovurAver2.m4v";

std::string comprehensionTutorialFor(const std::string& folder) {
    if (folder == "sw_101" || folder == "sw_102") return "Comprehension Quiz Line";
    if (folder == "sw_201" || folder == "sw_202") return "Comprehension Quiz Sound";
    return "";
}

// Sounds are stopped here because the scene that failed may no longer get to stop its own. The tag
// is how `leave` recognises this screen later. The result is null if the "Error" screen itself
// cannot be made.
Ref<Scene> errorScreenFor(std::string_view cause) {
    logError("cannot go on: {}", cause);
    sounds().stopBGM();
    sounds().stopAllEffects();
    Ref<Scene> error = screens().error();
    if (error) error->setTag(Screens::kErrorTag);
    return error;
}

// Treats an exception and a null scene alike, so a creator may report failure either way.
Ref<Scene> buildOrExplain(const SceneCreator& creator) {
    try {
        if (Ref<Scene> scene = creator()) return scene;
    } catch (const std::exception& failure) {
        return errorScreenFor(causeOf(failure));
    }
    return errorScreenFor("there is nothing to show");
}

// A creator that always gives a scene: the "Error" screen when `creator` does not.
SceneCreator guarded(SceneCreator creator) {
    return [creator] { return buildOrExplain(creator); };
}

// What a game's scene goes by when neither the catalogue nor the game names it.
std::string implicitSceneName(const std::string& gameName) {
    return "(Implicit " + gameName + ")";
}

SceneCreator withTouchLogger(SceneCreator creator, const std::string& gameName) {
    return [creator, gameName]() -> Ref<Scene> {
        const Ref<Scene> scene = creator();
        // A null scene is passed on for `guarded` to explain.
        if (!scene) return nullptr;
        if (scene->name().empty()) scene->setName(implicitSceneName(gameName));
        return screens().withTouchLogger(scene);
    };
}

// Puts the tutorial video in front of a game where that level has one.
SceneCreator withTutorial(SceneCreator game, const std::string& name, const GameLevel& level,
                          bool closable) {
    // `stoi` reads only the leading number, so an ID such as "1_x" counts as level 1 too.
    if (MavoUtil::stoi(level.levelID()) == 1 && screens().tutorialExists(name)) {
        // Everything is captured by value, because the game is built only after the video. It is
        // guarded on its own, since its failure then lies outside the building of the tutorial.
        return [=] { return screens().tutorial(name, guarded(game), closable); };
    }
    if (name == kShopName && level.level == kSecondShopTutorialLevel &&
        screens().tutorialExistsWithCustomName(kSecondShopTutorial)) {
        return [=] {
            return screens().tutorialWithCustomFileName(kSecondShopTutorial, guarded(game), true);
        };
    }
    return game;
}

void showUnknownGame(const std::string& gameName) {
    stage().push(buildOrExplain([] { return screens().levelChooser("", {}); }), kFadeTime);
    NativeAlert::show("Wrong GameName", gameName + " does not exist", "OK");
}

}  // namespace

CCAppController& CCAppController::sharedAppController() {
    return singleton<CCAppController>();
}

CCAppController& launcher() {
    return CCAppController::sharedAppController();
}

// Nothing in here may call `launcher()` directly: the singleton is stored only once the
// constructor has returned, so such a call would construct another controller.
CCAppController::CCAppController() {
    playTimer.start();
    // The menus show the levels of the language whose curriculum stands in for the host's.
    if (const std::string& tag = CurriculumManager::getInstance().standInLanguageTag();
        !tag.empty()) {
        LanguageManager::getInstance().setCurrentLocale(
            LanguageManager::convertLocaleCodeToType(tag));
    }
    // The handler looks the controller up at each failure instead of capturing `this`, so it holds
    // no pointer that `resetSingletons` could leave dangling.
    stage().setFailureHandler([](const std::exception& failure) { launcher().onFailure(failure); });
}

bool CCAppController::isDebug() {
    return currentUser().debugMode;
}

bool CCAppController::startGame(Text gameName, int level, Text parameter, bool dryRun) {
    const SceneCreator creator = getGameCreator(gameName, level, parameter);
    // Books and videos have start methods of their own and count as known without a creator from
    // the catalogue.
    const bool isKnown =
        creator || gameName == kBook || gameName == kBookWithQuiz || gameName == kVideo;
    play = {.game = gameName, .level = level};
    host().firebase_setCurrentScreen(gameName, "");
    // A dry run shows nothing, but `play` and the reported screen name have been set by now.
    if (dryRun) return isKnown;

    sounds().stopBGM();
    dropUnusedCaches();
    if (gameName == kBook) {
        startBookScene(kDefaultBookFolder);
    } else if (gameName == kBookWithQuiz) {
        startBookWithQuizScene(kDefaultBookFolder);
    } else if (gameName == kVideo) {
        startVideoScene(parameter);
    } else if (creator) {
        startKnownGame(gameName, {level, parameter}, creator);
    } else {
        showUnknownGame(gameName);
    }
    return isKnown;
}

void CCAppController::startKnownGame(Text gameName, const GameLevel& level,
                                     const SceneCreator& creator) {
    eventLog().game_Begin(gameName, level.level, level.parameter);
    beginPlay({.game = gameName, .level = level.level});
    // Reading the flag also sets it back to true, so a compulsory tutorial binds one game and the
    // next can be closed again.
    const bool closable = std::exchange(isTutorialClosable, true);
    show(withTutorial(withTouchLogger(creator, gameName), gameName, level, closable));
}

// Gives an empty creator for a game that is not in the catalogue or has no `create`; `startGame`
// takes that as unknown.
SceneCreator CCAppController::getGameCreator(Text gameName, int level, Text parameter) {
    const GameEntry* found = GameCatalog::shared().find(gameName);
    if (!found || !found->create) return nullptr;
    // The entry and the level are copied because the creator runs after this call has returned.
    return [entry = *found, gameLevel = GameLevel{level, parameter}] {
        const std::string name =
            entry.sceneName.empty() ? implicitSceneName(entry.name) : entry.sceneName;
        const Ref<Scene> scene = buildScreen(name, [&] { return entry.create(gameLevel); });
        // Only a name from the catalogue is set here. Otherwise the scene keeps its own, and
        // `withTouchLogger` supplies the implicit one if that is empty.
        if (scene && !entry.sceneName.empty()) scene->setName(entry.sceneName);
        return scene;
    };
}

void CCAppController::startCurriculumGame(Text levelID, int day, int gameIndex) {
    const LevelCurriculum* level = CurriculumManager::getInstance().findCurriculum(levelID);
    const DayCurriculum* found = level ? level->findDay(day) : nullptr;
    // Games count from 0, so with three games the indices 0 to 2 pass. A wrong place leaves the
    // current play untouched.
    if (!found || gameIndex < 0 || gameIndex >= std::ssize(found->games)) {
        logWarning("the curriculum has no game {} on day {} of {}", gameIndex, day, levelID);
        return;
    }
    const GameDescription& entry = found->games[gameIndex];
    isFreeChoice = false;
    // Ordinals 1 and 2 at level 1 make the tutorial compulsory; from 3 on it can be closed.
    if (entry.gameLevel == 1 && entry.level1Ordinal <= kCompulsoryTutorials) {
        isTutorialClosable = false;
    }
    startCurriculumEntry(entry);
    // Must follow the start, because `beginPlay` clears the place. Set earlier, it would be lost
    // and the special course would not advance.
    curriculumPlace = {levelID, day};
}

void CCAppController::startCurriculumEntry(const GameDescription& entry) {
    // A book that is not named is the default one, as when it is started by its game's name.
    const std::string bookFolder =
        entry.gameParameter.empty() ? kDefaultBookFolder : entry.gameParameter;
    if (entry.gameName == kBook) {
        startBookScene(bookFolder);
    } else if (entry.gameName == kBookWithQuiz) {
        startBookWithQuizScene(bookFolder);
    } else if (entry.gameName == kComprehension) {
        startComprehensionScene(entry.gameParameter, entry.gameLevel);
    } else if (entry.gameName == kVideo) {
        startVideoScene(entry.gameParameter);
    } else {
        // Only an egg quiz gets its parameter passed on; other games start with an empty one.
        startGame(entry.gameName, entry.gameLevel, entry.isEggQuiz() ? entry.gameParameter : "");
    }
}

void CCAppController::startFreeChoiceGame(Text gameName, int level) {
    // Makes `handleGameComplete` add a star; `leave` clears the flag again.
    isFreeChoice = true;
    startGame(gameName, level);
}

void CCAppController::startGameWithLevelChoice(Text gameName) {
    // With no game set, `handleGameQuit` reports nothing when a chooser is left.
    play = {};
    if (gameName == kBook) {
        show(screens().bookChooser);
    } else if (gameName == kBookWithQuiz) {
        show(screens().bookWithQuizChooser);
    } else if (gameName == kDigitalQuiz) {
        startGame(gameName, 0);
    } else {
        show([gameName] {
            return screens().levelChooser(gameName, GameCatalog::shared().levelsOf(gameName));
        });
    }
}

void CCAppController::startBookScene(Text folder, bool replace, bool completesPlay) {
    eventLog().book_Begin(folder);
    // A book that does not complete the play is a step within a larger one, so the curriculum
    // place survives it. The play's name and timer start afresh all the same.
    beginPlay({.game = Play::kBook, .subName = folder}, /*isInnerStep=*/!completesPlay);
    sounds().stopBGM();
    const std::string language = LanguageManager::getInstance().getCurrentLanguageCode();
    show([=] { return screens().book(kBooksFolder + folder, language, completesPlay); }, replace);
}

void CCAppController::startBookWithQuizScene(Text folder) {
    eventLog().book_Begin(folder);
    beginPlay({.game = Play::kBookWithQuiz, .subName = folder});
    // Goes onto the stage at once, without a loading screen. The creator runs before this
    // statement ends, so capturing by reference is enough.
    stage().push(
        buildOrExplain([&] { return screens().bookWithQuiz(folder, kBookQuizProblemSet); }));
}

void CCAppController::startComprehensionScene(Text folder, int problemSet, bool replace,
                                              bool completesPlay) {
    eventLog().comprehension_Begin(folder, problemSet);
    beginPlay({.game = Play::kComprehension, .subName = folder, .level = problemSet},
              /*isInnerStep=*/!completesPlay);
    sounds().stopBGM();
    const SceneCreator quiz = [=] {
        return screens().comprehension(kBooksFolder + folder, problemSet, completesPlay);
    };
    const std::string tutorial = comprehensionTutorialFor(folder);
    // Without a tutorial for the folder, or without its video, the quiz is shown directly.
    if (!tutorial.empty() && screens().tutorialExists(tutorial)) {
        show([=] { return screens().tutorial(tutorial, guarded(quiz), /*closable=*/true); });
    } else {
        show(quiz, replace);
    }
}

void CCAppController::startVideoScene(Text videoName, bool replace) {
    eventLog().video_Begin(videoName);
    beginPlay({.game = Play::kVideo, .subName = videoName});
    sounds().stopBGM();
    show([=] { return screens().video(videoName); }, replace);
}

void CCAppController::startQuiz(Text classroom, int studentNumber, Text course) {
    // `beginPlay` is not called here, so the place is cleared by hand and `play` stays as the
    // caller left it.
    curriculumPlace.reset();
    show([=, this] {
        // Logging and timing begin when the creator runs, so the wait on the loading screen before
        // that is not counted as play.
        eventLog().game_Begin(play.game, play.level, "");
        playTimer.start();
        return screens().digitalQuiz(classroom, studentNumber, course == "Pre-Test");
    });
}

void CCAppController::beginPlay(Play newPlay, bool isInnerStep) {
    play = std::move(newPlay);
    playTimer.start();
    // Forgets the scene that was being left, so that `isLeaving` cannot swallow the end of the new
    // play.
    leavingScene = {};
    // Otherwise the clean-up after the last play could unload sounds that the new one has already
    // loaded.
    timers.cancelTimer(kLettingGoTimer);
    if (!isInnerStep) curriculumPlace.reset();
}

void CCAppController::show(SceneCreator creator, bool replace) {
    // Two guards are needed: the inner one covers the scene, which the loading screen builds
    // later, and the outer one covers the loading screen itself.
    const Ref<Scene> loading = buildOrExplain(
        [&] { return screens().loading(guarded(std::move(creator)), kLoadingTime, kFadeTime); });
    // Replacing keeps the stage's depth, so the later pop still leads to the screen from which the
    // play began.
    if (replace) {
        stage().replace(loading, kFadeTime);
    } else {
        stage().push(loading, kFadeTime);
    }
}

void CCAppController::handleGameComplete(int result) {
    if (isLeaving()) return;
    advanceSpecialCourse();
    // The report comes first because it yields the duration for the log. Both need `play` and
    // `isFreeChoice`, which `leave` clears.
    play.logCompletion(reportEndToAnalytics(/*completed=*/true), result);
    if (isFreeChoice) currentUser().updateStars(currentUser().getStars() + kFreeChoiceReward);
    leave(kFadeTime);
}

void CCAppController::handleGameQuit(bool plainPop) {
    if (isLeaving()) return;
    if (!play.game.empty()) play.logQuit(reportEndToAnalytics(/*completed=*/false));
    leave(plainPop ? 0 : kFadeTime);
}

void CCAppController::advanceSpecialCourse() {
    // Takes the place out as it reads it, so one completion advances the course at most once.
    const auto place = std::exchange(curriculumPlace, std::nullopt);
    if (!place || !place->levelID.ends_with(fmt::format("_{}", kSpecialCourseLevel))) return;
    const int progress = currentUser().getSpecialCourseCurrentProgress(place->levelID, place->day);
    currentUser().setSpecialCourseCurrentProgress(place->levelID, place->day, progress + 1);
}

double CCAppController::reportEndToAnalytics(bool completed) {
    const double duration = playTimer.stop();
    host().logFirebaseEvent_playGame(play.game, play.level, duration, isFreeChoice, completed);
    host().firebase_setCurrentScreen("", "");
    // `stop` keeps its total and the old starting time. Stopped at 10 and again at 15 seconds, the
    // timer would give 25 the second time; restarted here, it gives 5.
    playTimer.start();
    return duration;
}

// A scene's timers run on while it fades out, and a second end would pop the menu beneath it.
bool CCAppController::isLeaving() const {
    // A scene still on stage with no change under way is not being left, so its end counts.
    return leavingScene && leavingScene->isOnStage() &&
           (stage().isChangePending() || stage().isFading());
}

void CCAppController::leave(Seconds fade) {
    play = {};
    isFreeChoice = false;
    // Taken before the stage changes, while the scene being left is still the running one.
    leavingScene = stage().runningScene();
    if (stage().depth() == 1 && leavingScene && leavingScene->tag() == Screens::kErrorTag) {
        leaveLastErrorScreen(fade);
    } else {
        stage().pop(fade);
    }
    // Comes last, so that the depth it remembers is the one after the pop or replacement.
    letGoOnceLeft();
}

// An "Error" screen may have taken the place of the last screen: its back leads to the title,
// never out of the app, and the title's touches are recorded as at the start. Where the title is
// what cannot be shown, its back leads where the title's exit sign does, to the background, and
// the screen stays for the app's return.
void CCAppController::leaveLastErrorScreen(Seconds fade) {
    // The guarded creator is run on the spot; a title that fails comes back as a scene with the
    // error tag, which the next test looks for.
    const Ref<Scene> title = guarded([] { return screens().withTouchLogger(screens().title()); })();
    if (title && title->tag() != Screens::kErrorTag) {
        stage().replace(title, fade);
        return;
    }
    // The screen stays, so it must not count as being left; a later press of back would otherwise
    // risk being ignored.
    leavingScene = nullptr;
    host().sendToBack();
}

// A screen that was left holds its pictures and sounds until it is gone, at the end of its fade.
// Then they go too, and the menu that it uncovered keeps only what it shows. Should another scene
// come first, what that scene loads ahead of time stays.
void CCAppController::letGoOnceLeft() {
    timers.everyFrame(
        [this, depth = stage().depth()](Seconds) {
            // Another depth means that a scene was pushed or popped meanwhile, and the clean-up is
            // given up.
            if (stage().depth() != depth) {
                timers.cancelTimer(kLettingGoTimer);
                return;
            }
            // Checked anew each frame until the old scene is gone and the stage is at rest;
            // earlier, its pictures would still be in use.
            if (leavingScene || stage().isFading() || stage().isChangePending()) return;
            timers.cancelTimer(kLettingGoTimer);
            sounds().unloadAllEffect();
            dropUnusedCaches();
        },
        kLettingGoTimer);
}

void CCAppController::onFailure(const std::exception& failure) {
    // The play has been reported and its scene is about to go, so the failure is only logged; an
    // "Error" screen now would get in the way of the pending change.
    if (isLeaving() && stage().isChangePending()) {
        logError("after the end of a play: {}", failure.what());
    } else if (dynamic_cast<const ScreenFailure*>(&failure)) {
        // A `ScreenFailure` is shown with its own text alone, while other failures get the running
        // screen's name in front.
        stage().replace(errorScreenFor(failure.what()));
    } else {
        const std::string screen = screenName(stage().runningScene());
        stage().replace(errorScreenFor(fmt::format("{}: {}", screen, failure.what())));
    }
}
