#include "menus/choosers/BookChoiceScene.h"

#include <algorithm>

#include "base/MavoUtil.h"
#include "core/CCAppController.h"
#include "engine/Files.h"
#include "engine/ui/ScrollView.h"
#include "toolkit/GameFrame.h"
#include "toolkit/PopupBase.h"

namespace {

constexpr float kTitleSize = 50;
constexpr float kRowHeight = 80;
constexpr float kTopMargin = 80;
constexpr float kBottomMargin = 100;

std::vector<std::string> bookFolders() {
    std::vector<std::string> paths = files::list(kBooksFolder);
    std::ranges::sort(paths);  // by bytes, where the listing ignores letter case
    std::vector<std::string> folders;
    for (const std::string& path : paths) {
        if (path.ends_with('/') && files::exists(path + "bookinfo.csv")) {
            folders.push_back(MavoUtil::split(path, '/').back());
        }
    }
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
    const auto list = create<Node>();
    float y = -kTopMargin;
    for (const std::string& folder : bookFolders()) {
        y -= kRowHeight;
        list->add(ui::Button::createWithTitle(folder, {.size = kTitleSize}),
                  {.at = {width() / 2, y}})
            ->setOnClick([this, folder] { open(folder); });
    }

    const auto popup = create<PopupBase>(this, winSize());
    popup_ = popup.get();
    ui::ScrollView* view = popup->add(create<ui::ScrollView>(), {.size = winSize()});
    const float listHeight = kBottomMargin - y;
    view->setInnerSize({width(), listHeight});
    view->inner().add(list, {.at = {0, listHeight}});
    popup->show(this, /*animated=*/true);
    addBackButton(*this);
}

void BookChoiceScene::open(const std::string& folder) {
    popup_->close();
    if (withQuiz_) {
        launcher().startBookWithQuizScene(folder);
    } else {
        launcher().startBookScene(folder, /*replace=*/true, /*completesPlay=*/true);
    }
}
