#include "games/lrcomprehension/LRViews.h"

#include "games/lrcomprehension/LRComprehensionScene.h"
#include "games/lrcomprehension/LRSoundButton.h"
#include "locale/GameSoundManager.h"
#include "toolkit/DeviceSpec.h"
#include "toolkit/Fonts.h"
#include "toolkit/Labels.h"
#include "toolkit/quiz/QuestionText.h"

namespace {

constexpr char kFolder[] = "lrcomprehension/common/";
constexpr const char* kTitleFont = kPlainBoldFont;
// A story stands in the largest letters, from a title page's down to 96, in which it fits its box,
// so that a short one fills its panel rather than lie in two lines across its middle; one that
// does not fit at 96 is made smaller.
constexpr float kStoryLargestSize = 140;
constexpr float kStorySize = 96;
constexpr float kStorySizeStep = 4;
// A story's text keeps clear of the edge buttons.
constexpr Size kStoryBox{1860, 844};
constexpr float kEdgeButtonInset = 12;
constexpr float kTitleFontSize = 140;
constexpr float kHighlightRise = 38;
constexpr Seconds kTitleTime = 2;  // before the title page turns by itself

std::string picture(const char* name) {
    return std::string(kFolder) + name;
}

Ref<Label> storyLabel(const std::string& text) {
    for (float size = kStoryLargestSize; size > kStorySize; size -= kStorySizeStep) {
        Ref<Label> label =
            MavoUtil::createLabelMultiline(text, size, kStoryBox, kSystemFont, quiz::kQuestionInk);
        if (label->height() <= kStoryBox.height) return label;
    }
    return MavoUtil::createLabelMultilineToFit(text, kStorySize, kStoryBox, kSystemFont,
                                               quiz::kQuestionInk);
}

}  // namespace

Ref<LRGuideView> LRGuideView::createWithSound(const std::string& soundText) {
    return ::create<LRGuideView>(true, soundText, "");
}

Ref<LRGuideView> LRGuideView::createWithText(const std::string& text) {
    return ::create<LRGuideView>(false, "", text);
}

void LRGuideView::init(bool sound, const std::string& spoken, const std::string& shown) {
    isSound = sound;
    soundText = spoken;
    text = shown;
    const std::string panel = picture("comprehension-textbody-bg.png");
    const Ref<ui::Button> background = ui::Button::create(panel, panel);
    background->setPressZoom(0);
    setContentSize(background->contentSize());
    // It takes the taps that land on the panel.
    Node* body = add(background, {.at = middle(), .name = "storyPanel"});
    if (isSound) {
        const ListeningStory story = addListeningStory(*body, soundText);
        speakerButton = story.speaker;
        listeningPicture = story.picture;
    } else {
        textLabel = add(storyLabel(text), {.at = middle(), .anchor = Anchor::Middle});
    }

    openButton = add(
        ui::Button::create(picture("comprehension-textbody-prevbutton.png")),
        {.at = {kEdgeButtonInset, height() / 2}, .anchor = Anchor::MiddleLeft, .name = "openTab"});
    openButton->setOnClick([this] {
        showPanel(true);
        if (const auto open = onOpen) open();
    });
    closeButton = add(ui::Button::create(picture("comprehension-textbody-nextbutton.png")),
                      {.at = {width() - kEdgeButtonInset, height() / 2},
                       .anchor = Anchor::MiddleRight,
                       .name = "closeTab"});
    closeButton->setOnClick([this] {
        showPanel(false);
        if (const auto close = onClose) close();
        sounds().stopBGM();
        sounds().stopAllEffects();
        LRSoundButton::releaseAll();
    });
    showPanel(true);
}

// Slid aside, the panel shows only its edge: what it holds lies out of the window, and is hidden.
void LRGuideView::showPanel(bool shown) {
    closeButton->setVisible(shown);
    openButton->setVisible(!shown);
    for (Node* content :
         {static_cast<Node*>(speakerButton), static_cast<Node*>(textLabel), listeningPicture}) {
        if (content) content->setVisible(shown);
    }
}

Ref<LRTitlePageView> LRTitlePageView::create(const std::string& title,
                                             LRComprehensionScene* scene) {
    return ::create<LRTitlePageView>(title, scene);
}

void LRTitlePageView::init(const std::string& newTitle, LRComprehensionScene* owner) {
    title = newTitle;
    scene = owner;
    contentNode = add(::create<Node>(),
                      {.at = {width() / 2, 0}, .anchor = Anchor::MiddleBottom, .size = kGameSize});
    Node* label = contentNode->add(
        MavoUtil::createLabel(title, kTitleFontSize, {}, kTitleFont, quiz::kQuestionInk),
        {.at = contentNode->middle()});
    label->add(Sprite::create("lrcomprehension/common/comprehention-question-cover-highlight.png"),
               {.at = {label->width() / 2, kHighlightRise}, .anchor = Anchor::MiddleTop, .z = -1});
}

void LRTitlePageView::onEnter() {
    Layer::onEnter();
    if (scene) scene->onSolveWithDelay(kTitleTime, false);
}
