#include "app/ScreenTable.h"

// Toolkit
#include "app/ErrorScene.h"
#include "toolkit/MavoLoadingScene.h"
#include "toolkit/touch/TouchEventLogger.h"
#include "toolkit/video/GameVideoScene.h"

// Title

// Tutorials

// Choosers

// Books

// Digital quiz

Screens screenTable() {
    Screens table;

    // Toolkit
    table.loading = MavoLoadingScene::createScene;
    table.withTouchLogger = TouchEventLogger::wrapScene;
    table.error = [] { return create<ErrorScene>(); };
    table.video = GameVideoScene::createScene;
    table.videoExists = GameVideoScene::videoExists;

    // Title

    // Tutorials

    // Choosers

    // Books

    // Digital quiz

    return table;
}
