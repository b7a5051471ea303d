#include "menus/course/DeveloperPanel.h"

#include <numeric>

#include "core/CurriculumManager.h"
#include "core/UserManager.h"
#include "locale/LanguageManager.h"
#include "menus/common/MenuParts.h"
#include "menus/course/CourseScene.h"

namespace {

constexpr Color kBandColor{0, 0, 0, 64};
constexpr float kBandHeight = 200;
constexpr float kMargin = 30;
constexpr float kVersionFontSize = 25;
constexpr float kButtonFontSize = 50;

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

std::vector<float> spreadInRow(const std::vector<float>& widths, float left, float right) {
    const float total = std::accumulate(widths.begin(), widths.end(), 0.0f);
    const int gaps = std::max(int(widths.size()) - 1, 1);
    const float gap = std::max((right - left - total) / gaps, 0.0f);
    std::vector<float> middles(widths.size());
    float end = right;
    for (int index = int(widths.size()) - 1; index >= 0; --index) {
        middles[index] = end - widths[index] / 2;
        end -= widths[index] + gap;
    }
    return middles;
}

DeveloperPanel::DeveloperPanel() : ColorLayer(kBandColor) {}

// The buttons stand in a row, in this order, from the version at the left to "reset" at the right.
void DeveloperPanel::init(CourseScene* scene, float freeLeft, float freeRight) {
    setPosition({kMargin, height() - kBandHeight});
    const float left = freeLeft - position().x + kMargin;
    const float right = freeRight - position().x - kMargin;

    const Label* version = add(Label::create(currentUser().getAppVersion(),
                                             {.font = kSystemFont, .size = kVersionFontSize}),
                               {.at = {left, kBandHeight / 2}, .anchor = Anchor::MiddleLeft});
    const std::vector<ui::Button*> row = {
        addButton("ClearAll", [scene] { scene->openEveryLevel(/*clearsDays=*/true); }),
        addButton("OpenAll", [scene] { scene->openEveryLevel(/*clearsDays=*/false); }),
        addSwitch(languageTitle, [scene] { switchLanguage(*scene); }),
        addSwitch(gameTestingTitle,
                  [] { currentUser().gameTestingMode = !currentUser().gameTestingMode; }),
        addSwitch(debugTitle,
                  [this] {
                      currentUser().debugMode = !currentUser().debugMode;
                      setVisible(currentUser().debugMode);
                  }),
        addButton("reset", [scene] { scene->confirmReset(); }),
    };

    std::vector<float> widths;
    for (const ui::Button* button : row) widths.push_back(button->width());
    const std::vector<float> middles =
        spreadInRow(widths, version->boundingBox().maxX() + kMargin, right);
    for (std::size_t index = 0; index < row.size(); ++index) {
        row[index]->setPosition({middles[index], kBandHeight / 2});
    }
}

ui::Button* DeveloperPanel::addSwitch(std::function<std::string()> title,
                                      std::function<void()> action) {
    ui::Button* button = add(ui::Button::createWithTitle(title(), {.size = kButtonFontSize}));
    button->setOnClick([button, title, action] {
        action();
        button->setTitle(title());
    });
    return button;
}

ui::Button* DeveloperPanel::addButton(std::string title, std::function<void()> action) {
    return addSwitch([title] { return title; }, std::move(action));
}
