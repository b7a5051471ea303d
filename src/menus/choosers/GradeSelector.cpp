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
#include "toolkit/Reach.h"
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

constexpr float kGridDrop = 450;      // below the toggle's key
constexpr float kGridFoot = 60;       // of a grid that scrolls, above the window's lower edge
constexpr float kScrollBarRoom = 40;  // beside the keys of a grid that scrolls
constexpr float kHeightBesideGrid = 600;
constexpr float kRoomAboveVolume = 60;
constexpr float kLevelSize = 120;
// A short list is drawn up to this size, that of the levels' words of old.
constexpr float kLargestLevelSize = 200;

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
// bare on the grass, "110" read as the end of its label, not as a number to change. It is as high
// as a finger needs, which the label's height was not, and the label stands in its middle.
void addVolumeControls(Scene& scene) {
    const TextStyle style{.size = kTextSize};
    Node* holder = scene.add(create<Node>(), {.tag = kVolumeHolderTag});
    const Ref<Label> label = Label::create("Trigger Volume: ", style);
    const Size field{kVolumeFieldWidth, std::max(label->height(), kLeastTouchSize)};
    holder->add(label,
                {.at = {0, (field.height - label->height()) / 2}, .anchor = Anchor::BottomLeft});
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

    const Size size{label->width() + kVolumeFieldWidth / 2, field.height};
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

// Every key as wide as the widest, so that the columns keep one pitch: the size of each.
Size keySize(Node& grid) {
    float widest = 0;
    for (const Ref<Node>& key : grid.children()) widest = std::max(widest, key->width());
    for (const Ref<Node>& key : grid.children()) {
        static_cast<ToolKey&>(*key).setLeastWidth(widest);
    }
    return grid.children().front()->contentSize();
}

// Lays the keys out downwards from the grid's origin, each row in the middle of the widest, and
// gives the scale, up to `largest`, at which they fit in `room`, and their extent at their own
// size.
struct GridFit {
    float scale = 1;
    Size extent;
};

GridFit layOut(Node& grid, const std::vector<LevelRow>& rows, Size room, float largest) {
    const Size key = keySize(grid);
    const Size extent = extentOf(rows, key);
    Vec2 corner{0, 0};
    for (const LevelRow& row : rows) {
        corner.x = (extent.width - widthOf(row, key.width)) / 2;
        for (size_t group = 0; group < row.groups.size(); ++group) {
            if (group > 0 && isGapBetween(row.groups[group - 1], row.groups[group])) {
                corner.x += kGroupGap * key.width;
            }
            for (const int place : row.groups[group]) {
                grid.children()[place]->setPosition(corner);
                corner.x += kColumnStep * key.width;
            }
        }
        corner.y -= kRowStep * key.height;
    }
    return {.scale = scaleWithin(rows, key, room, largest), .extent = extent};
}

// A short list, as a game's dozen levels, in rows of ten filled the window's width and left the
// two thirds below them bare: its keys grow, up to the largest size, in about as many rows as lets
// them grow furthest, as long as they keep a finger's size and readable words.
std::vector<LevelRow> largestLayout(Node& grid, const std::vector<std::string>& levels, Size room) {
    const Size key = keySize(grid);
    const float least = std::max(kLeastTouchSize / key.height, kSmallestTextSize / kLevelSize);
    return roomiestRows(levels, key, room, kLargestLevelSize / kLevelSize, least);
}

// The rows of a grid whose keys, `keyWidth` wide, keep within `width`: as many to a row as fit.
std::vector<LevelRow> withinWidth(const std::vector<std::string>& levels, float width,
                                  float keyWidth) {
    for (int columns = kMostColumns; columns > 1; --columns) {
        std::vector<LevelRow> rows = levelRows(levels, columns);
        if (widestOf(rows, keyWidth) <= width) return rows;
    }
    return levelRows(levels, 1);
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
    const float top = scene.height() - kGridDrop;
    if (grid->children().empty()) {
        scene.add(grid, {.at = {scene.width() / 2, top}});
    } else if (!addWholeGrid(scene, grid, top)) {
        addScrolledGrid(scene, grid, top);
    }
}

// A grid that needs no scrolling stands in the middle of its room, below the toggle and above the
// trigger volume. Answers false, adding nothing, where it would have to shrink its keys' words
// below the least size of text.
bool GradeSelector::addWholeGrid(Scene& scene, const Ref<Node>& grid, float top) const {
    const Node* volume = scene.child(kVolumeHolderTag);
    const float foot = std::max(top - (scene.height() - kHeightBesideGrid),
                                volume ? volume->boundingBox().maxY() + kRoomAboveVolume : 0.0f);
    const Size room{scene.width(), top - foot};
    const std::vector<LevelRow> rows = largestLayout(*grid, levelTexts_, room);
    const GridFit fit = layOut(*grid, rows, room, kLargestLevelSize / kLevelSize);
    if (fit.scale * kLevelSize < kSmallestTextSize) return false;
    const Size drawn = fit.extent * fit.scale;
    const Vec2 middle{scene.width() / 2, (top + foot) / 2};
    scene.add(grid, {.at = middle + Vec2{-drawn.width, drawn.height} / 2, .scale = fit.scale});
    return true;
}

// Shrunk to fit, the keys of many levels (the quizzes' forty) stood too small to read: they keep
// the least size of text, and the grid scrolls, downwards only, in a view as wide as the window's
// margins allow: a kind whose levels would not fit in a row goes on in the next. The rows keep as
// clear of the view's left side as of its scroll bar on the right, so that they stand in the
// middle of the window. The view holds a whole number of rows, with half the gap between two above
// and below them, and comes to rest on a row, so that none is cut by it.
void GradeSelector::addScrolledGrid(Scene& scene, const Ref<Node>& grid, float top) const {
    const float scale = kSmallestTextSize / kLevelSize;
    const Size key = keySize(*grid) * scale;
    const float pitch = kRowStep * key.height;
    const float rim = (pitch - key.height) / 2;
    const float roomForRows = top - kGridFoot - 2 * rim - key.height;
    const int rowsInView = 1 + std::max(0, int(roomForRows / pitch));
    const Rect reach = reachableArea(scene);
    const Size view{reach.size.width, 2 * rim + float(rowsInView - 1) * pitch + key.height};
    const std::vector<LevelRow> rows =
        withinWidth(levelTexts_, view.width - 2 * kScrollBarRoom, key.width);
    const GridFit fit = layOut(*grid, rows, view, 1);
    auto* scroller =
        scene.add(create<ui::ScrollView>(),
                  {.at = {reach.minX(), top}, .anchor = Anchor::TopLeft, .size = view});
    const Size inner{std::max(view.width, fit.extent.width * scale),
                     std::max(view.height, 2 * rim + fit.extent.height * scale)};
    scroller->setInnerSize(inner);
    scroller->setRestPitch(pitch);
    scroller->inner().add(
        grid,
        {.at = {(inner.width - fit.extent.width * scale) / 2, inner.height - rim}, .scale = scale});
}
