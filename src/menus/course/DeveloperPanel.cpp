#include "menus/course/DeveloperPanel.h"

#include <numeric>

#include "core/CurriculumManager.h"
#include "core/UserManager.h"
#include "locale/LanguageManager.h"
#include "menus/common/MenuParts.h"
#include "menus/course/CourseScene.h"

namespace {

constexpr Color kBandColor{0, 0, 0, 64};
constexpr float kBandHeight = DeveloperPanel::kHeight;
constexpr float kMargin = 30;
// The least room between two buttons of a row, and where the two rows stand in the band.
constexpr float kLeastGap = 40;
constexpr float kUpperRowY = 145;
constexpr float kLowerRowY = 55;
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

// The buttons stand in this order, from the version at the left to "reset" at the right.
void DeveloperPanel::init(CourseScene* scene, float freeLeft, float freeRight) {
    setPosition({kMargin, height() - kBandHeight});
    const float left = freeLeft - position().x + kMargin;
    right_ = freeRight - position().x - kMargin;

    const Label* version = add(Label::create(currentUser().getAppVersion(),
                                             {.font = kSystemFont, .size = kVersionFontSize}),
                               {.at = {left, kBandHeight / 2}, .anchor = Anchor::MiddleLeft});
    start_ = version->boundingBox().maxX() + kMargin;
    buttons_ = {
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
}

// The spans of the band that are free, from left to right, and how many buttons go in each: in
// their order, as many in a span as fit there with room between them.
std::vector<std::size_t> DeveloperPanel::fill(const std::vector<Span>& spans,
                                              std::size_t first) const {
    std::vector<std::size_t> counts;
    std::size_t next = first;
    for (const Span& span : spans) {
        float used = 0;
        std::size_t count = 0;
        for (; next < buttons_.size(); ++next, ++count) {
            const float more = buttons_[next]->width() + (count > 0 ? kLeastGap : 0);
            if (used + more > span.right - span.left) break;
            used += more;
        }
        counts.push_back(count);
    }
    return counts;
}

// One row where the buttons fit in it, else two; the last span takes what is left.
void DeveloperPanel::arrange(std::optional<Rect> sign) {
    std::vector<Span> spans = {{start_, right_}};
    if (sign && sign->maxY() > toWorld({0, 0}).y) {
        const float signLeft = toLocal({sign->minX(), 0}).x - kMargin;
        const float signRight = toLocal({sign->maxX(), 0}).x + kMargin;
        spans.clear();
        if (signLeft > start_) spans.push_back({start_, std::min(signLeft, right_)});
        if (signRight < right_) spans.push_back({std::max(signRight, start_), right_});
        if (spans.empty()) spans = {{start_, right_}};
    }
    const auto total = [](const std::vector<std::size_t>& counts) {
        return std::accumulate(counts.begin(), counts.end(), std::size_t{0});
    };
    std::vector<std::size_t> upper = fill(spans, 0);
    if (total(upper) == buttons_.size()) {
        placeRow(spans, upper, 0, kBandHeight / 2);
        return;
    }
    std::vector<std::size_t> lower = fill(spans, total(upper));
    lower.back() += buttons_.size() - total(upper) - total(lower);
    placeRow(spans, upper, 0, kUpperRowY);
    placeRow(spans, lower, total(upper), kLowerRowY);
}

void DeveloperPanel::placeRow(const std::vector<Span>& spans,
                              const std::vector<std::size_t>& counts, std::size_t first, float y) {
    std::size_t next = first;
    for (std::size_t index = 0; index < spans.size(); ++index) {
        std::vector<float> widths;
        for (std::size_t i = 0; i < counts[index]; ++i) {
            widths.push_back(buttons_[next + i]->width());
        }
        const std::vector<float> middles =
            spreadInRow(widths, spans[index].left, spans[index].right);
        for (std::size_t i = 0; i < counts[index]; ++i, ++next) {
            buttons_[next]->setPosition({middles[i], y});
        }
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
