/*
 * Builds the shared pieces of the result popups: glow, buttons, titled window and confetti.
 * Positions mostly come from belowTop, which turns a depth into the node's own coordinates.
 * Functions that return a Ref leave the adding to the caller, whereas addDismissButton,
 * addTitledWindow and addConfetti attach their nodes to the popup themselves.
 */
#include "games/eggquiz/popups/PopupParts.h"

#include "base/Random.h"
#include "core/CurriculumManager.h"
#include "engine/Actions.h"
#include "games/eggquiz/Style.h"
#include "locale/LanguageManager.h"
#include "toolkit/Labels.h"
#include "toolkit/Motions.h"

namespace EggQuiz {
namespace {

// Level 0 has one panel for all courses, so the level is tested before the course counts. The
// underscore in "english_" belongs to the file name, which ends in "_english_.png".
std::string titlePanelPicture(char course, int level) {
    const char* kind = course == kLiteracyCourse ? "english_" : "math";
    return fmt::format("MainScene/DaySelect/daily_window_title_panel_{}.png",
                       level == 0 ? "prek" : kind);
}

// The three angles are drawn once, when the action is made, and the same turn then repeats. A
// piece therefore spins steadily, at up to 30 / 0.3 = 100 degrees a second on each axis, and
// differs from its neighbours.
Action tumbling() {
    constexpr Seconds kStepTime = 0.3f;
    constexpr float kMostDegrees = 30;
    const auto turn = [] { return randomFloat(-kMostDegrees, kMostDegrees); };
    return forever(rotateBy(kStepTime, Vec3{turn(), turn(), turn()}));
}

// A short wait, a quick rise to a random peak and a straight fall. The peak lies between 15 and 85
// percent of the popup's width and 40 and 90 percent of its height.
Action burstAndFall(Size popup) {
    constexpr Rect kCloud{0.15f, 0.4f, 0.7f, 0.5f};  // in shares of the popup
    constexpr float kOutOfSight = -100;
    constexpr float kSlowestFall = 150;
    constexpr float kFastestFall = 250;
    constexpr Seconds kLongestDelay = 0.2f;
    constexpr Seconds kShortestRise = 0.3f;
    constexpr Seconds kLongestRise = 0.5f;
    const Vec2 peak = popup.at(randomPointIn(kCloud));
    const float fallSpeed = randomFloat(kSlowestFall, kFastestFall);
    const Seconds delay = randomFloat(0, kLongestDelay);
    const Seconds riseTime = randomFloat(kShortestRise, kLongestRise);
    return sequence(wait(delay), easeOut(moveTo(riseTime, peak), kGentleEase),
                    moveTo(peak.y / fallSpeed, {peak.x, kOutOfSight}));
}

}  // namespace

// Heights count upwards from the lower edge, hence the subtraction: in a node 1000 wide and 1800
// high, depth 1120 gives (500, 680). It works for any node, and the egg and the bowl use it for
// their own children.
Vec2 belowTop(const Node& popup, float depth) {
    return {popup.width() / 2, popup.height() - depth};
}

Ref<Label> createPhrase(const std::string& key, float fontSize, Color color,
                        const std::string& font) {
    return MavoUtil::createLabel(localized(key), fontSize, {}, font, color, Align::Center);
}

Ref<Node> createGlow() {
    const Ref<Node> glow = create<Node>();
    // The two sets of rays turn against each other, and the light is added last so that it covers
    // their centre.
    glow->add(partSprite("popup_window_glow_toleft.png"))->run(turningRays(Spin::Clockwise));
    glow->add(partSprite("popup_window_glow_toright.png"))
        ->run(turningRays(Spin::CounterClockwise));
    glow->add(partSprite("popup_window_glow.png"));
    return glow;
}

Ref<ui::Button> createButton(const std::string& image, const std::string& text) {
    constexpr float kFontSize = kMessageFontSize;
    constexpr Vec2 kRise{0, 10};  // the face sinks by this while it is pressed

    const std::string base = kPartsFolder + image;
    const Ref<ui::Button> button = ui::Button::create(base + "_normal.png", base + "_active.png");
    if (text.empty()) return button;
    Label* label = button->add(createPhrase(text, kFontSize, kCream, kSystemFont),
                               {.at = button->middle() + kRise});
    // The handler takes a plain pointer, since a Ref held by the button's own handler would keep
    // the button alive for ever. It goes by the highlighted state and not by the touch phase: the
    // label sits 10 above the middle normally and at the middle while highlighted.
    button->setOnTouch([button = button.get(), label, kRise](TouchPhase) {
        label->setPosition(button->middle() + (button->isHighlighted() ? Vec2{} : kRise));
    });
    return button;
}

ui::Button* addDismissButton(PopupBase& popup, const std::string& image, float depth,
                             const std::string& text) {
    ui::Button* button = popup.add(createButton(image, text), {.at = belowTop(popup, depth)});
    // The popup holds the button, so the captured reference is valid whenever the button can be
    // clicked.
    button->setOnClick([&popup] { popup.dismiss(true); });
    return button;
}

Node* addTitledWindow(PopupBase& popup, char course, int level, const std::string& font) {
    constexpr float kTitleDepth = 320;
    constexpr float kTitleFontSize = kMessageFontSize;

    popup.fromTop = true;
    Node* window = popup.add(partSprite("popup_window_bg.png"),
                             {.at = belowTop(popup, 0), .anchor = Anchor::MiddleTop});
    Node* panel = popup.add(Sprite::create(titlePanelPicture(course, level)),
                            {.at = belowTop(popup, kTitleDepth)});
    // A level without a curriculum keeps its panel but gets no title.
    if (const auto* curriculum = CurriculumManager::getInstance().findCurriculum(course, level)) {
        panel->add(
            MavoUtil::createLabel(curriculum->categoryName, kTitleFontSize, {}, font, kCream),
            {.at = panel->middle()});
    }
    return window;
}

void addConfetti(Node& popup, Vec2 source) {
    constexpr int kPieces = 60;
    constexpr int kPictures = 8;
    for (int i = 0; i < kPieces; ++i) {
        // The holder travels while the piece inside it tumbles, so the rotation does not disturb
        // the path. If a picture is missing, the holder simply flies empty.
        Node* holder = popup.add(create<Node>(), {.at = source});
        const auto picture = fmt::format("popup_effect_confetti_{}.png", randomInt(1, kPictures));
        if (Node* piece = holder->addIfAny(partSprite(picture))) piece->run(tumbling());
        holder->run(burstAndFall(popup.contentSize()));
    }
}

}  // namespace EggQuiz
