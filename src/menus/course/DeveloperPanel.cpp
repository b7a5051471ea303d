#include "menus/course/DeveloperPanel.h"

#include <algorithm>
#include <numeric>

#include "core/CurriculumManager.h"
#include "core/UserManager.h"
#include "locale/LanguageManager.h"
#include "menus/common/MenuParts.h"
#include "menus/course/CourseScene.h"
#include "toolkit/Reach.h"

namespace {

constexpr Color kBandColor{0, 0, 0, 128};  // so that the white version stands at 4.5:1 on the roof
constexpr float kMargin = 30;
// The least room between two keys of a row, and between two rows.
constexpr float kLeastGap = 40;
constexpr float kRowGap = 16;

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

// How far a key's parts reach above it: the line of its title is taller than its slab.
float overhangOf(const Node& key) {
    float top = key.height();
    for (const Ref<Node>& part : key.children()) top = std::max(top, part->boundingBox().maxY());
    return top - key.height();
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

// The keys stand in this order, after the version at the left, "reset" at the end.
void DeveloperPanel::init(CourseScene* scene, float freeLeft, float freeRight) {
    setPosition({freeLeft + kMargin, 0});
    setContentSize({freeRight - freeLeft - 2 * kMargin, 0});
    right_ = width() - kMargin;

    version_ = add(Label::create(currentUser().getAppVersion(),
                                 {.font = kSystemFont, .size = kSmallestTextSize}),
                   {.anchor = Anchor::MiddleLeft});
    start_ = kMargin + version_->width() + kLeastGap;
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
    arrange(std::nullopt);
}

// The spans of the band that are free, from left to right, and how many keys go in each: in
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

// A row whose middle stands at `middleY` in the world: the whole band, or the parts of it beside
// the sign where the row lies beside it.
std::vector<DeveloperPanel::Span> DeveloperPanel::spansOfRow(
    float middleY, bool isFirst, const std::optional<Rect>& sign) const {
    const float left = isFirst ? start_ : kMargin;
    const float half = buttons_.front()->height() / 2;
    if (!sign || sign->maxY() <= middleY - half || sign->minY() >= middleY + half) {
        return {{left, right_}};
    }
    const float signLeft = sign->minX() - position().x - kMargin;
    const float signRight = sign->maxX() - position().x + kMargin;
    std::vector<Span> spans;
    if (signLeft > left) spans.push_back({left, std::min(signLeft, right_)});
    if (signRight < right_) spans.push_back({std::max(signRight, left), right_});
    return spans;
}

// Row under row from the window's upper margin, each as full as its spans allow; a row with no
// room beside the sign is left empty and the next one goes on below it. The band reaches up to the
// window's edge and ends below the lowest row.
void DeveloperPanel::arrange(std::optional<Rect> sign) {
    const auto sum = [](const std::vector<std::size_t>& counts) {
        return std::accumulate(counts.begin(), counts.end(), std::size_t{0});
    };
    constexpr float kRounding = 1;  // so that the margin is not cut
    const float keyHeight = buttons_.front()->height();
    const float top = winSize().height;
    const float margin = windowMarginInWorld() + overhangOf(*buttons_.front()) + kRounding;
    const float rowsTop = top - std::max(kRowGap, margin);
    struct Row {
        std::vector<Span> spans;
        std::vector<std::size_t> counts;
        float middleY;
    };
    std::vector<Row> rows;
    for (std::size_t placed = 0; placed < buttons_.size();) {
        const float middleY = rowsTop - keyHeight / 2 - float(rows.size()) * (keyHeight + kRowGap);
        Row row{spansOfRow(middleY, rows.empty(), sign), {}, middleY};
        row.counts = fill(row.spans, placed);
        // A key wider than the band still gets a row of its own.
        if (sum(row.counts) == 0 && row.spans.size() == 1) row.counts = {1};
        placed += sum(row.counts);
        rows.push_back(std::move(row));
    }
    const float bottom = rows.back().middleY - keyHeight / 2 - kRowGap;
    apply({.at = {position().x, bottom}, .size = {width(), top - bottom}});
    for (std::size_t first = 0; const Row& row : rows) {
        placeRow(row.spans, row.counts, first, row.middleY - bottom);
        first += sum(row.counts);
    }
    version_->setPosition({kMargin, rows.front().middleY - bottom});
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

ToolKey* DeveloperPanel::addSwitch(std::function<std::string()> title,
                                   std::function<void()> action) {
    ToolKey* key = addToolKey(*this, title(), {}, {});
    key->setOnClick([key, title, action] {
        action();
        key->retitle(title());
    });
    return key;
}

ToolKey* DeveloperPanel::addButton(std::string title, std::function<void()> action) {
    return addSwitch([title] { return title; }, std::move(action));
}
