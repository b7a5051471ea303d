/*
 * Fills a table of functions through which other code shows screens without including their
 * classes. AppDelegate's constructor stores it in screens(), so it is in place before launching
 * runs the splash. Building it makes no screen: each entry does its work when it is called.
 * Lambdas stand where a class's own function does not fit the entry's signature or where several
 * steps belong together.
 */
#include "app/ScreenTable.h"

// Toolkit
#include "app/ErrorScene.h"
#include "toolkit/MavoLoadingScene.h"
#include "toolkit/touch/TouchEventLogger.h"
#include "toolkit/video/GameVideoScene.h"

// Title
#include "menus/common/CacheManager.h"
#include "menus/title/MainScene.h"
#include "menus/video/WelcomeVideoScene.h"

// Tutorials
#include "menus/video/TutorialVideoScene.h"

// Choosers
#include "menus/choosers/BookChoiceScene.h"
#include "menus/choosers/GradeSelector.h"

// Books
#include "games/books/quiz/ComprehensionScene.h"
#include "games/books/reader/BookView.h"
#include "games/books/reader/BookWithQuiz.h"

// Digital quiz
#include "games/digitalquiz/DigitalQuizScene.h"

Screens screenTable() {
    Screens table;

    // Toolkit
    table.loading = MavoLoadingScene::createScene;
    table.withTouchLogger = TouchEventLogger::wrapScene;
    // ErrorScene has no createScene of its own, so create makes it directly.
    table.error = [] { return create<ErrorScene>(); };
    table.video = GameVideoScene::createScene;
    table.videoExists = GameVideoScene::videoExists;

    // Title
    table.title = MainScene::createScene;
    // `done` has to reach the loader: the splash learns from it that the title is loaded, and
    // stays in its waiting state until then.
    table.preloadTitle = [](auto done) {
        MainScene::preloadLogo();
        CacheManager::getInstance().loadBirdCache(done);
    };
    table.welcomeVideo = WelcomeVideoScene::createScene;

    // Tutorials
    table.tutorialExists = TutorialVideoScene::tutorialExists;
    table.tutorial = TutorialVideoScene::createScene;
    table.tutorialExistsWithCustomName = TutorialVideoScene::tutorialExistsWithCustomName;
    table.tutorialWithCustomFileName = TutorialVideoScene::createSceneWithCustomFileName;

    // Choosers
    table.levelChooser = GradeSelector::createChooser;
    table.bookChooser = BookChoiceScene::createScene;
    table.bookWithQuizChooser = BookChoiceScene::createSceneForBookWithQuiz;

    // Books
    table.book = BookView::createScene;
    table.bookWithQuiz = BookWithQuiz::createScene;
    table.comprehension = ComprehensionScene::createScene;

    // Digital quiz
    table.digitalQuiz = [](const std::string& classroom, int studentNumber, bool isPreTest) {
        // A new quiz for each call, so no setting carries over from an earlier one.
        DigitalQuiz quiz;
        quiz.setClassroom(classroom);
        quiz.setStudentNumber(studentNumber);
        quiz.setCourseKind(isPreTest ? DigitalQuiz::PreTest : DigitalQuiz::PostTest);
        return quiz.createScene();
    };

    return table;
}
