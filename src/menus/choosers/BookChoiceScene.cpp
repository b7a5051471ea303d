#include "menus/choosers/BookChoiceScene.h"

#include <algorithm>

#include "base/MavoUtil.h"
#include "core/CCAppController.h"
#include "engine/Files.h"
#include "toolkit/GameFrame.h"
#include "toolkit/ListPopup.h"

namespace {

std::vector<std::string> bookFolders() {
    std::vector<std::string> folders;
    for (const std::string& path : files::list(kBooksFolder)) {
        if (path.ends_with('/') && files::exists(path + "bookinfo.csv")) {
            folders.push_back(MavoUtil::split(path, '/').back());
        }
    }
    // By the bytes of their paths, where the listing ignores letter case.
    std::ranges::sort(folders, {}, [](const std::string& folder) { return folder + '/'; });
    return folders;
}

}  // namespace

Ref<Scene> BookChoiceScene::createScene() {
    return sceneWith(create<BookChoiceScene>(/*withQuiz=*/false));
}

Ref<Scene> BookChoiceScene::createSceneForBookWithQuiz() {
    return sceneWith(create<BookChoiceScene>(/*withQuiz=*/true));
}

void BookChoiceScene::onEnter() {
    removeAllChildren();
    // The popup dims what lies below it; the level chooser's grass keeps the list from standing
    // on a bare black window.
    add(createBackgroundSprite("MainScene/bg_ground.jpg"));
    const std::vector<std::string> folders = bookFolders();
    showListPopup(*this, winSize(), folders, [this, folders](int index) { open(folders[index]); });
    addBackButton(*this);
}

void BookChoiceScene::open(const std::string& folder) {
    if (withQuiz_) {
        launcher().startBookWithQuizScene(folder);
    } else {
        launcher().startBookScene(folder, /*replace=*/true, /*completesPlay=*/true);
    }
}
