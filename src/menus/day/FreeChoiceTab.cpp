#include "menus/day/FreeChoiceTab.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Actions.h"
#include "locale/GameSoundManager.h"
#include "locale/LanguageManager.h"
#include "menus/common/MenuParts.h"
#include "menus/day/DayParts.h"
#include "toolkit/Labels.h"
#include "toolkit/Reach.h"

namespace {

constexpr auto kOpenSound = "FishTank/Sounds/HB_turn on.m4a";
constexpr auto kCloseSound = "FishTank/Sounds/HB_turn off.m4a";

constexpr float kHeight = 1789;
constexpr float kRailHeight = 105;
constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr Size kCell{574, 508};
constexpr Size kPictureArea{574, 408};
constexpr float kThumbnailScale = 0.6f;

constexpr Vec2 kUpperName{287, 100};
constexpr Vec2 kLowerName{287, 10};
// A name alone stands lower, where its capitals keep clear of the frame's rim above it.
constexpr Vec2 kOnlyName{287, 80};
constexpr float kNameGap = 40;  // between the names of two cells side by side
// A name alone that would be drawn narrower than this share of its width takes two lines, where
// the rows leave room for them: "Letter Tracing Card" stood at 0.70 at 4:3.
constexpr float kLeastNarrowing = 0.85f;
constexpr float kTwoLinePitch = 1.15f;  // of the size of the letters, as one name
constexpr float kNameSize = kSmallestTextSize;
constexpr Color kNameColor{255, 210, 74};
constexpr int kShutNameOpacity = 25;

constexpr Seconds kBlinkTime = 0.7f;
constexpr int kBlinkOpacity = 128;

// The cells share the width evenly, but for the window's margin along the sides, which a narrow
// window's even share (9 pixels at 1024 x 768) would cut into: the gaps between them are the
// narrower. The rows that the games fill share the height evenly, so that seven games do not leave
// the lower third of the drawer bare.
Size cellGap(float tabWidth, int rows) {
    constexpr float kRounding = 1;
    const float spare = tabWidth - kColumns * kCell.width;
    const float side = std::max(spare / (kColumns + 1), windowMarginInWorld() + kRounding);
    return {(spare - 2 * side) / (kColumns - 1),
            (kHeight - kRailHeight - rows * kCell.height) / (rows + 1)};
}

Vec2 cellPosition(int index, float tabWidth, int rows) {
    const float top = kHeight - kRailHeight;
    const Size gap = cellGap(tabWidth, rows);
    const float side = (tabWidth - kColumns * kCell.width - (kColumns - 1) * gap.width) / 2;
    const Vec2 first{side + kCell.width / 2, top - gap.height - kCell.height / 2};
    return first + Vec2{(index % kColumns) * (kCell.width + gap.width),
                        -(index / kColumns) * (kCell.height + gap.height)};
}

// The name broken at the space nearest its middle.
std::string inTwoLines(const std::string& name) {
    size_t best = std::string::npos;
    const auto offMiddle = [&](size_t at) { return std::abs(2 * int(at) - int(name.size())); };
    for (size_t at = name.find(' '); at != std::string::npos; at = name.find(' ', at + 1)) {
        if (best == std::string::npos || offMiddle(at) < offMiddle(best)) best = at;
    }
    if (best == std::string::npos) return name;
    return name.substr(0, best) + "\n" + name.substr(best + 1);
}

// The English name, and beneath it the host language's own where there is one. A name wider than
// `width` is drawn narrower, not lower, so that it keeps the least size of text; a name alone that
// would be drawn much narrower takes two lines instead where `roomBelow` the cell holds a line.
void addNames(Node& cell, const std::string& gameName, bool isAvailable, float width,
              float roomBelow) {
    const Color color = isAvailable ? kNameColor : kNameColor.withAlpha(kShutNameOpacity);
    const auto addName = [&](const std::string& name, const Placement& placement) {
        Label* label = cell.add(
            MavoUtil::createLabel(name, kNameSize, {}, kBoldFont, color, Align::Center), placement);
        if (label->width() > width) label->setScale(width / label->width(), 1);
        return label;
    };
    constexpr auto kSeparator = LanguageManager::kEnglishSeparator;
    const std::string names =
        LanguageManager::getInstance().getLocalizedString(gameName, /*withEnglish=*/true);
    const size_t cut = names.find(kSeparator);
    if (cut != std::string::npos) {
        addName(names.substr(0, cut), {.at = kLowerName});
        addName(names.substr(cut + kSeparator.size()), {.at = kUpperName});
        return;
    }
    Label* name = addName(names, {.at = kOnlyName});
    const float lineHeight = name->height();
    if (name->scaleX() >= kLeastNarrowing || roomBelow < lineHeight) return;
    // The two lines hang from where the one line's top stood.
    name->removeFromParent();
    addName(inTwoLines(names),
            {.at = kOnlyName + Vec2{0, lineHeight / 2}, .anchor = Anchor::MiddleTop})
        ->setLineHeight(kTwoLinePitch * kNameSize);
}

void addPictures(Node& area, const std::string& gameName, const FreeChoiceInfo& info) {
    const auto addLayer = [&](const char* picture) {
        return area.add(Sprite::create(dayPicture(picture)), {.at = area.middle()});
    };
    if (info.isNew) {
        addLayer("freechoice_icon_new_effect.png")
            ->run(forever(sequence(fadeTo(kBlinkTime, kBlinkOpacity), fadeIn(kBlinkTime))));
    }
    addLayer(info.isNew ? "freechoice_icon_new_bg.png" : "freechoice_icon_normal_bg.png");
    area.addIfAny(Sprite::create("Main/" + thumbnailOf(gameName)),
                  {.at = area.middle(), .scale = kThumbnailScale});
    addLayer(info.isNew ? "freechoice_icon_new.png" : "freechoice_icon_normal.png");
    if (!info.isAvailable()) addLayer("freechoice_icon_disabled.png");
}

}  // namespace

// The handle that a child taps keeps the window's margin: closed, the drawer shows 140 of its top
// rather than 135, and the handle stands 45 below it rather than 55, where its lower edge came
// within 11 pixels of the window's foot at 1024 x 768; open, it hangs 85 below the top, where it
// came within 5 pixels of the window's top. Closed, the top of the highest games still lies below
// the window's edge.
FreeChoiceTab::FreeChoiceTab()
    : FreeChoiceDrawer({.height = kHeight,
                        .closedHandle = "freechoice_popup_button_open.png",
                        .openHandle = "freechoice_popup_button_close.png",
                        .shownWhenClosed = 140,
                        .closedHandleDrop = 45,
                        .openHandleDrop = 85}) {}

void FreeChoiceTab::setGames(const FreeChoiceInfos& games) {
    // Past twelve, the later games lie below the drawer's foot, as the rows of three would put
    // them.
    const int filled = (int(games.size()) + kColumns - 1) / kColumns;
    rows_ = std::clamp(filled, 1, kRows);
    FreeChoiceDrawer::setGames(games);
}

void FreeChoiceTab::setOpen(bool open) {
    if (isVisible()) FreeChoiceDrawer::setOpen(open);
}

Ref<Node> FreeChoiceTab::createBackground() const {
    const Ref<Sprite> ground = Sprite::create(dayPicture("freechoice_popup_bg.png"));
    if (ground) ground->setName("ground");
    return ground;
}

Ref<Node> FreeChoiceTab::createCell(int index, const std::string& gameName,
                                    const FreeChoiceInfo& info) const {
    const auto cell = create<Node>();
    cell->apply({.at = cellPosition(index, width(), rows_), .size = kCell});
    Node* area = cell->add(
        create<Node>(),
        {.at = kCell.at(Anchor::MiddleTop), .anchor = Anchor::MiddleTop, .size = kPictureArea});
    addPictures(*area, gameName, info);
    const Size gap = cellGap(width(), rows_);
    addNames(*cell, gameName, info.isAvailable(), kCell.width + gap.width - kNameGap, gap.height);
    return cell;
}

void FreeChoiceTab::toggle() {
    sounds().playEffectSound(isOpen() ? kCloseSound : kOpenSound);
    FreeChoiceDrawer::toggle();
}
