#include "menus/choosers/GradeSelector.h"

#include <fmt/format.h>

#include "base/MavoUtil.h"
#include "base/Palette.h"
#include "core/CCAppController.h"
#include "core/UserManager.h"
#include "engine/NineSlice.h"
#include "engine/Store.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "menus/choosers/LevelGrid.h"
#include "menus/common/Navigation.h"
#include "toolkit/GameFrame.h"
#include "toolkit/HostPhrase.h"
#include "toolkit/ToolKey.h"

namespace {

constexpr HostPhrase kTitle{.en = "Choose a level to play",
                            .hi = "खेलने के लिए एक स्तर चुनें",
                            .ur = "سطح کو کھیلنے کے لئے منتخب کریں",
                            .bn = "খেলার একটি স্তর চয়ন করুন",
                            .sw = "Chagua kiwango kimoja cha kucheza"};
constexpr float kTextSize = kSmallestTextSize;
constexpr float kTitleDrop = 150;
// Its right end stands where the middle of a narrower key stood, so that the longer one keeps
// within the window; it hangs low enough to keep clear of the title's end above it.
constexpr Vec2 kToggleInset{90, 350};

constexpr float kGridLeftShare = 0.05f;
constexpr float kGridDrop = 450;      // below the toggle's key
constexpr float kGridFoot = 60;       // of a grid that scrolls, above the window's lower edge
constexpr float kScrollBarRoom = 40;  // beside the keys of a grid that scrolls
constexpr float kHeightBesideGrid = 600;
constexpr float kRoomAboveVolume = 60;
constexpr float kGridFill = 0.9f;
constexpr float kLevelSize = 120;
// A short list is drawn up to this size, that of the levels' words of old.
constexpr float kLargestLevelSize = 200;
// In the keys' own widths and heights: every key is as wide as the widest, so that the columns
// keep one pitch, and a row stands clear of the next.
constexpr float kColumnStep = 1.1f;
constexpr float kRowStep = 1.3f;

constexpr auto kListeningGame = "ReadingBird";
constexpr auto kVolumeKey = "TRIGGER_VOL";
constexpr int kDefaultVolume = 110;
constexpr int kVolumeDigits = 3;
constexpr int kVolumeHolderTag = 1000;
constexpr int kVolumeFieldTag = 100;
constexpr float kVolumeFieldWidth = 200;
constexpr float kVolumeHeight = 200;
constexpr auto kFieldPicture = "Common/Controls/PasswordPrompt/field.png";
constexpr Rect kFieldPictureMiddle{55, 0, 430, 110};  // of its 540 by 110, between its round ends
constexpr float kFieldRim = 30;                       // of the field beside the digits

const char* toggleTitle(bool isOn) {
    return isOn ? "worksheet all: on" : "worksheet all: off";
}

void addWorksheetToggle(Scene& scene) {
    ToolKey* toggle = addToolKey(
        scene, toggleTitle(currentUser().playsAllWorksheets()),
        {.at = winSize().at(Anchor::TopRight) - kToggleInset, .anchor = Anchor::MiddleRight}, {});
    toggle->setOnClick([toggle] {
        currentUser().worksheetAllMode = !currentUser().playsAllWorksheets();
        toggle->retitle(toggleTitle(currentUser().worksheetAllMode));
    });
}

// The field is drawn as one, white and rounded as the password prompt's, with its digits in ink:
// bare on the grass, "110" read as the end of its label, not as a number to change.
void addVolumeControls(Scene& scene) {
    const TextStyle style{.size = kTextSize};
    Node* holder = scene.add(create<Node>(), {.tag = kVolumeHolderTag});
    const Label* label =
        holder->add(Label::create("Trigger Volume: ", style), {.anchor = Anchor::BottomLeft});
    const Size field{kVolumeFieldWidth, label->height()};
    holder->addIfAny(NineSlice::create(kFieldPicture, {.size = field + Size{2 * kFieldRim, 0},
                                                       .centre = kFieldPictureMiddle}),
                     {.at = {label->width(), 0}, .anchor = Anchor::BottomLeft});
    TextStyle digits = style;
    digits.color = palette::kInk;
    holder
        ->add(ui::EditBox::create(
                  field, {.style = digits, .maxLength = kVolumeDigits, .digitsOnly = true}),
              {.at = {label->width() + kFieldRim, 0},
               .anchor = Anchor::BottomLeft,
               .tag = kVolumeFieldTag})
        ->setText(std::to_string(store::getInt(kVolumeKey, kDefaultVolume)));

    const Size size{label->width() + kVolumeFieldWidth / 2, label->height()};
    holder->apply({.at = {(scene.width() - size.width) / 2, kVolumeHeight}, .size = size});
}

// A scene without the field, and a field that is left empty, store nothing.
void storeVolume(const Scene& scene) {
    const Node* holder = scene.child(kVolumeHolderTag);
    if (!holder) return;
    const int volume = MavoUtil::stoi(holder->child<ui::EditBox>(kVolumeFieldTag)->text());
    if (volume == MavoUtil::kMissingNumber) return;
    store::setInt(kVolumeKey, volume);
    store::flush();
}

// Lays the keys out downwards from the grid's origin, and gives the scale, up to `largest`, at
// which they fit in `room`, and their extent at their own size.
struct GridFit {
    float scale = 1;
    Size extent;
};

GridFit layOut(Node& grid, const std::vector<bool>& rowBreaks, Size room, float largest) {
    float widest = 0;
    for (const Ref<Node>& key : grid.children()) widest = std::max(widest, key->width());
    for (const Ref<Node>& key : grid.children()) {
        static_cast<ToolKey&>(*key).setLeastWidth(widest);
    }

    GridFit fit{.scale = largest};
    Vec2 cursor;
    for (size_t index = 0; const Ref<Node>& button : grid.children()) {
        if (rowBreaks[index++]) cursor = {0, cursor.y - kRowStep * button->height()};
        button->setPosition(cursor);
        fit.extent.width = std::max(fit.extent.width, cursor.x + button->width());
        fit.extent.height = std::max(fit.extent.height, button->height() - cursor.y);
        cursor.x += kColumnStep * button->width();
        fit.scale = std::min(fit.scale, kGridFill * room.width / cursor.x);
    }
    if (fit.extent.height > 0) {
        fit.scale = std::min(fit.scale, kGridFill * room.height / fit.extent.height);
    }
    return fit;
}

// The breaks of a grid of at most `columns` keys to a row: a row that is too long is shared among
// as few rows as hold it, as evenly as they can, so that no key is left alone.
std::vector<bool> withinColumns(const std::vector<bool>& rowBreaks, int columns) {
    std::vector<bool> breaks;
    for (size_t start = 0; start < rowBreaks.size();) {
        size_t end = start + 1;
        while (end < rowBreaks.size() && !rowBreaks[end]) ++end;
        const int length = int(end - start);
        const int rows = (length + columns - 1) / columns;
        for (int row = 0; row < rows; ++row) {
            const int keys = length / rows + (row < length % rows ? 1 : 0);
            for (int key = 0; key < keys; ++key) breaks.push_back(key == 0 && !breaks.empty());
        }
        start = end;
    }
    return breaks;
}

// The breaks of a grid whose rows of keys `keyWidth` wide keep within `width`.
std::vector<bool> withinWidth(const std::vector<bool>& rowBreaks, float width, float keyWidth) {
    return withinColumns(rowBreaks, std::max(1, int((width + (kColumnStep - 1) * keyWidth) /
                                                    (kColumnStep * keyWidth))));
}

int longestRow(const std::vector<bool>& rowBreaks) {
    int longest = 0;
    for (int length = 0; const bool breaks : rowBreaks) {
        length = breaks ? 1 : length + 1;
        longest = std::max(longest, length);
    }
    return longest;
}

// A short list, as a game's dozen levels, in rows of ten filled the window's width and left the
// two thirds below them bare: its keys grow, up to the largest size, and its rows are shared
// among fewer columns wherever that lets them grow further.
std::vector<bool> largestLayout(Node& grid, const std::vector<bool>& rowBreaks, Size room) {
    const float largest = kLargestLevelSize / kLevelSize;
    std::vector<bool> best = rowBreaks;
    float bestScale = layOut(grid, rowBreaks, room, largest).scale;
    for (int columns = longestRow(rowBreaks) - 1; columns >= 1 && bestScale < largest; --columns) {
        std::vector<bool> shared = withinColumns(rowBreaks, columns);
        const float scale = layOut(grid, shared, room, largest).scale;
        if (scale > bestScale) {
            bestScale = scale;
            best = std::move(shared);
        }
    }
    return best;
}

}  // namespace

Ref<Scene> GradeSelector::createScene() {
    return sceneWith(create<GradeSelector>());
}

Ref<Scene> GradeSelector::createChooser(const std::string& gameName,
                                        const std::vector<GameLevel>& levels) {
    const auto selector = create<GradeSelector>();
    selector->setGameName(gameName);
    std::vector<int> numbers;
    std::vector<std::string> texts;
    for (const GameLevel& level : levels) {
        if (level.parameter.empty()) numbers.push_back(level.level);
        texts.push_back(level.levelID());
    }
    if (numbers.size() == levels.size()) {
        selector->setChoices(numbers);
    } else {
        selector->setChoices(texts);
    }
    return selector->minimalSceneByWrapping();
}

void GradeSelector::handleSelection(const std::string& gameName, int level) {
    launcher().startGame(gameName, level);
}

void GradeSelector::handleSelection(const std::string& gameName, const std::string& level) {
    launcher().startGame(gameName, 0, level);
}

void GradeSelector::init() {
    clearInternals();
    refreshChildNodes();
}

void GradeSelector::setChoices(const std::vector<int>& levels) {
    std::vector<std::string> texts;
    for (const int level : levels) texts.push_back(std::to_string(level));
    setChoices(std::move(texts));
    levelsAreNumbers_ = true;
}

void GradeSelector::setChoices(std::vector<std::string> levels) {
    levelTexts_ = std::move(levels);
    levelsAreNumbers_ = false;
    refreshChildNodes();
}

Ref<Scene> GradeSelector::minimalSceneByWrapping() {
    refreshChildNodes();
    const auto scene = create<Scene>();
    scene->add(createBackgroundSprite("MainScene/bg_ground.jpg"));
    addBackButton(*scene);
    scene->add(
        Label::create(fmt::format("{} ({})", kTitle.text(), gameName_), {.size = kTextSize}),
        {.at = {scene->width() / 2, scene->height() - kTitleDrop}, .anchor = Anchor::MiddleTop});
    if (gameName_ == kListeningGame) addVolumeControls(*scene);
    addLevelButtons(*scene);
    addWorksheetToggle(*scene);
    return scene;
}

void GradeSelector::addLevelButtons(Scene& scene) const {
    const Ref<Node> grid = create<Node>();
    grid->apply({.anchor = Anchor::TopLeft, .name = "levels"});
    for (const std::string& level : levelTexts_) {
        const auto start = [&scene, level, game = gameName_, isNumber = levelsAreNumbers_] {
            if (!canNavigate()) return;  // a second finger in the same frame
            storeVolume(scene);
            if (isNumber) {
                handleSelection(game, MavoUtil::stoi(level));
            } else {
                handleSelection(game, level);
            }
        };
        addToolKey(*grid, " " + level + " ", {.anchor = Anchor::TopLeft}, start,
                   {.textSize = kLevelSize});
    }
    const Vec2 corner{scene.width() * kGridLeftShare, scene.height() - kGridDrop};
    if (grid->children().empty()) {
        scene.add(grid, {.at = corner});
    } else if (!addWholeGrid(scene, grid, corner)) {
        addScrolledGrid(scene, grid, corner);
    }
}

// A grid that needs no scrolling stands in the middle of its room, below the toggle and above the
// trigger volume. Answers false, adding nothing, where it would have to shrink its keys' words
// below the least size of text.
bool GradeSelector::addWholeGrid(Scene& scene, const Ref<Node>& grid, Vec2 corner) const {
    const Node* volume = scene.child(kVolumeHolderTag);
    const float foot = std::max(corner.y - (scene.height() - kHeightBesideGrid),
                                volume ? volume->boundingBox().maxY() + kRoomAboveVolume : 0.0f);
    const Size room{scene.width(), corner.y - foot};
    // Plain levels go ten to a row only as far as the count goes: a short list shares them out
    // evenly, rather than leaving the eleventh and twelfth on a row of their own.
    const std::vector<bool> breaks = rowBreaksOf(levelTexts_);
    const std::vector<bool> largest = largestLayout(
        *grid, levelsAreNumbers_ ? std::vector<bool>(breaks.size(), false) : breaks, room);
    const GridFit fit = layOut(*grid, largest, room, kLargestLevelSize / kLevelSize);
    if (fit.scale * kLevelSize < kSmallestTextSize) return false;
    const Size drawn = fit.extent * fit.scale;
    const Vec2 middle{corner.x + scene.width() * (1 - 2 * kGridLeftShare) / 2,
                      (corner.y + foot) / 2};
    scene.add(grid, {.at = middle + Vec2{-drawn.width, drawn.height} / 2, .scale = fit.scale});
    return true;
}

// Shrunk to fit, the keys of many levels (the quizzes' forty) stood too small to read: they keep
// the least size of text, and the grid scrolls, downwards only: a row that is wider than the view
// goes on in the next. The view holds a whole number of rows, with half the gap between two above
// and below them, and comes to rest on a row, so that none is cut by it.
void GradeSelector::addScrolledGrid(Scene& scene, const Ref<Node>& grid, Vec2 corner) const {
    const float scale = kSmallestTextSize / kLevelSize;
    const float keyWidth = grid->children().front()->width() * scale;
    const float keyHeight = grid->children().front()->height() * scale;
    const float pitch = kRowStep * keyHeight;
    const float rim = (pitch - keyHeight) / 2;
    const float roomForRows = corner.y - kGridFoot - 2 * rim - keyHeight;
    const int rows = 1 + std::max(0, int(roomForRows / pitch));
    const Size view{scene.width() * (1 - 2 * kGridLeftShare),
                    2 * rim + (rows - 1) * pitch + keyHeight};
    const std::vector<bool> breaks =
        withinWidth(rowBreaksOf(levelTexts_), view.width - kScrollBarRoom, keyWidth);
    const GridFit fit = layOut(*grid, breaks, view, 1);
    auto* scroller = scene.add(create<ui::ScrollView>(),
                               {.at = corner, .anchor = Anchor::TopLeft, .size = view});
    const Size inner{std::max(view.width, fit.extent.width * scale),
                     std::max(view.height, 2 * rim + fit.extent.height * scale)};
    scroller->setInnerSize(inner);
    scroller->setRestPitch(pitch);
    scroller->inner().add(grid, {.at = {0, inner.height - rim}, .scale = scale});
}
