#include "menus/course/DeveloperPanel.h"

#include "core/CurriculumManager.h"
#include "core/UserManager.h"
#include "engine/ui/Button.h"
#include "locale/LanguageManager.h"
#include "menus/common/MenuParts.h"
#include "menus/course/CourseScene.h"

namespace {

constexpr Color kBandColor{0, 0, 0, 64};
constexpr float kBandHeight = 200;
constexpr float kMargin = 30;
constexpr float kVersionFontSize = 25;
constexpr float kButtonFontSize = 50;

constexpr float kResetInset = 260;
constexpr float kDebugInset = 560;
constexpr float kGameTestingInset = 1060;
constexpr float kLanguageInset = 1560;
constexpr float kOpenAllInset = 1860;
constexpr float kClearAllInset = 2060;

std::string debugTitle() {
    return currentUser().debugMode ? "debug: on" : "debug: off";
}

std::string gameTestingTitle() {
    return currentUser().gameTestingMode ? "gameTesting: on" : "gameTesting: off";
}

std::string languageTitle() {
    return "Lang: " + LanguageManager::getInstance().getCurrentLocaleCode();
}

void switchLanguage(CourseScene& scene) {
    LanguageManager& language = LanguageManager::getInstance();
    language.setCurrentLocale(language.findNextLocale());
    CurriculumManager::getInstance().loadData();
    scene.setupCoop();
    scene.checkLight();
}

}  // namespace

DeveloperPanel::DeveloperPanel() : ColorLayer(kBandColor) {}

void DeveloperPanel::init(CourseScene* scene) {
    setPosition({kMargin, height() - kBandHeight});
    add(Label::create(currentUser().getAppVersion(),
                      {.font = kSystemFont, .size = kVersionFontSize}),
        {.at = {kMargin, kBandHeight / 2}, .anchor = Anchor::MiddleLeft});

    addButton(kResetInset, "reset", [scene] { scene->confirmReset(); });
    addSwitch(kDebugInset, debugTitle, [this] {
        currentUser().debugMode = !currentUser().debugMode;
        setVisible(currentUser().debugMode);
    });
    addSwitch(kGameTestingInset, gameTestingTitle,
              [] { currentUser().gameTestingMode = !currentUser().gameTestingMode; });
    addSwitch(kLanguageInset, languageTitle, [scene] { switchLanguage(*scene); });
    addButton(kOpenAllInset, "OpenAll", [scene] { scene->openEveryLevel(/*clearsDays=*/false); });
    addButton(kClearAllInset, "ClearAll", [scene] { scene->openEveryLevel(/*clearsDays=*/true); });
}

void DeveloperPanel::addSwitch(float inset, std::function<std::string()> title,
                               std::function<void()> action) {
    ui::Button* button = add(ui::Button::createWithTitle(title(), {.size = kButtonFontSize}),
                             {.at = {width() - inset, kBandHeight / 2}});
    button->setOnClick([button, title, action] {
        action();
        button->setTitle(title());
    });
}

void DeveloperPanel::addButton(float inset, std::string title, std::function<void()> action) {
    addSwitch(
        inset, [title] { return title; }, std::move(action));
}
