/*
 * Runs one worksheet as a pile of paper pages. When the entrance is over, onStart draws the rows
 * and shows the first page; a page ends with onSolve, which waits and then calls turnPage to move
 * currentProblem on, build the next page beneath the old one and turn the old one away. The
 * question layers find their row through currentProblem, so it must stand at the question before
 * its layer is created. The story panel and its title bar belong to the scene, not to a page, and
 * so outlast page turns. The delays run as actions on the scene, where onSolve cancels them.
 */
#include "games/lrcomprehension/LRComprehensionScene.h"

#include <algorithm>

#include "base/ContentError.h"
#include "engine/Actions.h"
#include "engine/TextureCache.h"
#include "games/lrcomprehension/LRQuestionLayers.h"
#include "games/lrcomprehension/LRSoundButton.h"
#include "games/lrcomprehension/LRViews.h"
#include "locale/GameSoundManager.h"
#include "locale/VoiceMoldManager.h"
#include "toolkit/Fonts.h"
#include "toolkit/GameFrame.h"
#include "toolkit/HostPhrase.h"
#include "toolkit/quiz/QuestionText.h"

namespace {

constexpr char kFolder[] = "lrcomprehension/common/";
constexpr char kBackground[] = "lrcomprehension/common/comprehenson_background.png";
constexpr char kPaperStack[] = "lrcomprehension/common/comprehensive_papers_bottom.png";
constexpr char kPaper[] = "lrcomprehension/common/comprehensive_papers_top.png";
constexpr char kTitleBar[] = "lrcomprehension/common/comprehention_question_highlight.png";
constexpr char kPageTurnSound[] = "lrcomprehension/common/card_move_right.m4a";
constexpr char kSuccessSound[] = "Common/Sounds/Effect/success.m4a";

constexpr float kPanelWidth = 2272;

// The tray ends 40 above the screen's edge, not 16, which left its rim 8 pixels above the window's
// at 1280 x 900, and sentences to put in order wait up to just under their slots, at least 16
// apart: lower, they lay 11 apart, and read as one block.
constexpr quiz::TrayRoom kTrayRoom{.floor = 40, .sentencesTop = 690, .sentenceGap = 16};

// From the top-left corner: 65 lower than the rules put it, on sheets that end as much lower as
// keeps their corner clear of the back arrow in a window as narrow as 1280 x 900.
constexpr Vec2 kTitleBarPlace{200, -365};
constexpr float kTitleFontSize = kSmallestTextSize;
constexpr float kTitleMargin = 200;
constexpr float kGuideTextLeft = 100;
// Added to kTitleMargin: plain text starts at -100 + 200 = 100, in line with the story's title,
// and text beside a speaker at 40 + 200 = 240.
constexpr float kPlainTextOffset = -100;
constexpr float kSoundTextOffset = 40;
constexpr float kTitleSpeakerX = 88;

constexpr Seconds kSlideTime = 0.3f;
constexpr float kSlideEase = 4;  // quartic
constexpr int kSlideTag = 1;
constexpr Seconds kPanelDelay = 0.8f;
constexpr Seconds kTurnStepDelay = 0.8f;
constexpr Seconds kNextDotDelay = 0.85f;
constexpr Seconds kTurnDelay = 0.1f;
constexpr Seconds kTurnTime = 1.5f;
constexpr Seconds kPageFadeTime = 0.1f;
constexpr Seconds kPopupDelay = 1;
// The popup waits for the last page to have turned out of sight: coming while it still turned,
// it left a strip of the page along the window's left edge under the popup.
constexpr Seconds kPageGoneTime = kTurnDelay + kTurnTime + kPageFadeTime;

constexpr HostPhrase kListenTitle{.en = "Listen to the story.",
                                  .hi = "कहानी को सुनो।",
                                  .ur = "کہانی سنیں ۔",
                                  .bn = "গল্পটা শোনো|",
                                  .sw = "Sikiliza hadithi."};
constexpr HostPhrase kReadTitle{.en = "Read the story.",
                                .hi = "कहानी पढ़ें।",
                                .ur = "کہانی پڑھیں.",
                                .bn = "গল্প পড়ুন|",
                                .sw = "Soma hadithi."};

Placement onLowerEdge(Size size) {
    return {.at = {size.width / 2, 0}, .anchor = Anchor::MiddleBottom};
}

Ref<Label> titleLabel(const std::string& text) {
    return Label::create(
        text, {.font = kSystemFont, .size = kTitleFontSize, .color = quiz::kQuestionInk});
}

// Shrinks but does not enlarge, and scales the height with the width: a label 1500 wide in a room
// of 1200 gets the scale 0.8, one 900 wide stays as it is.
void fitWidth(Node& node, float room) {
    if (node.width() > room) node.setScale(room / node.width());
}

}  // namespace

Ref<Scene> LRComprehensionScene::createScene(int level) {
    const Ref<LRComprehensionScene> layer = create<LRComprehensionScene>();
    // onStart reads the level when the entrance ends, so it has to be set before the scene is run.
    layer->setLevel(level);
    return sceneWith(layer);
}

std::vector<int> LRComprehensionScene::getLevels() {
    return LRLevelData::parse()->levels();
}

quiz::Assets LRComprehensionScene::assets() {
    return {.cardFolder = kFolder,
            .orderFolder = kFolder,
            .choiceFolder = kFolder,
            .missSound = std::string(kFolder) + "card_miss.m4a",
            .problemFolders = {"lrcomprehension/images/"},
            .trayRoom = kTrayRoom};
}

void LRComprehensionScene::init() {
    const Size size = contentSize();
    // The open story panel stands in the middle of the page, so that its rim stays within the
    // paper and, at 4:3, within the window.
    guideShownPosition = {size.width / 2, 0};
    // The panel is placed by the middle of its lower edge, so its left rim lies 2272 / 2 = 1136 to
    // the left of these points. Peeking, the rim is 200 inside the right edge; hidden, it is
    // exactly on the edge. Both hold only while the panel is kPanelWidth wide.
    guidePeekPosition = {size.width + kPanelWidth / 2 - kPanelPeek, 0};
    guideHiddenPosition = {size.width + kPanelWidth / 2, 0};
    for (const char* effect : {kSuccessSound, kPageTurnSound}) sounds().preloadEffect(effect);
    // Each page comes without a pause in which its pictures could be decoded.
    textureCache().loadFolder(kFolder);

    add(createBackgroundSprite(kBackground));
    bottomPapers = add(Sprite::create(kPaperStack), onLowerEdge(size));
    pageHolder = add(create<Node>(), {.size = size});
    Node* blocker = add(create<Node>(), {.size = size});
    // Covers the whole page and accepts every touch it is given while enabled. The handle is kept
    // because setBlocking switches the listener, not the node.
    touchBlocker = blocker->listen({.began = [](const Touch&) { return true; }});
    setBlocking(false);
    addBackButton(*this);
    progressIndicator = addProgressIndicator(*this);
}

void LRComprehensionScene::onStart() {
    currentProblem = 0;
    selectProblem();
    showProblem();
    const auto isPageOnly = [](const LRProblem* row) {
        return row->type == lrtype::kTitle || lrtype::isStoryGuide(row->type);
    };
    // Titles and stories get no dot: a title, a story and two questions make 4 - 2 = 2.
    progressIndicator->setMax(int(problems.size() - std::ranges::count_if(problems, isPageOnly)));
    // showProblem has already stepped past an opening story, so unless a title is on show, a
    // question is, and its dot is lit at once. After an opening title the count stays 0 and
    // turnPage lights the first dot.
    if (!isFinished() && problems[currentProblem]->type != lrtype::kTitle) {
        solvedCount = 1;
        progressIndicator->setCurrent(1);
    }
    addSkipButton(*this, [this] { onSolve(true); });
}

void LRComprehensionScene::selectProblem() {
    data = LRLevelData::parse();
    // These are bare pointers into `data`, which must therefore be kept as long as they are used,
    // and be replaced together with them.
    problems = data->getRandomProblemsByLevel(level);
    // Title pages turn by themselves: a worksheet of nothing else would end untouched.
    const auto isQuestion = [](const LRProblem* row) { return lrtype::isQuestion(row->type); };
    // Also true of an empty list, so a level without rows ends in the same error.
    if (std::ranges::none_of(problems, isQuestion)) {
        throw ContentError("{} has no worksheet with a question to draw for level {}",
                           LRLevelData::kPath, level);
    }
}

void LRComprehensionScene::showProblem() {
    if (isFinished()) return showCompletePopup();
    // The z-orders fall, 0, -1, -2, so each new page lies under the one before it and is uncovered
    // as that one turns.
    pageGrid = pageHolder->add(createPageGrid(), {.z = nextPageZOrder--});
    pageContent = pageGrid->add(create<Node>(), {.size = contentSize()});
    const LRProblem& row = *problems[currentProblem];
    if (row.type == lrtype::kTitle) {
        // A title begins something new, so the old story's panel leaves; from one question to the
        // next it stays within reach.
        if (guideView) slideGuideTo(guideHiddenPosition);
        pageContent->add(LRTitlePageView::create(row.passage, this));
        return;
    }
    if (lrtype::isStoryGuide(row.type)) {
        const bool isText = row.type == lrtype::kReadingOnly;
        drawGuideView(isText, row.passage);
        // Made before the question, so that drawQuestionTitle finds guideTitle set and keeps its
        // own bar hidden.
        drawGuideTitle((isText ? kReadTitle : kListenTitle).text());
        ++currentProblem;  // the question after it shares the page
    }
    showQuestion();
}

void LRComprehensionScene::showQuestion() {
    if (isFinished()) return;
    using namespace LRComprehension;
    // The row's type picks the layer, which is handed only the scene. Titles and stories have been
    // dealt with in showProblem, and the table refuses unknown type names, so the default has
    // nothing to build.
    switch (problems[currentProblem]->type) {
        case lrtype::kListeningAllInOne:
            pageContent->add(LRAllInOneTypeQuestion::LRAllInOneTypeQuestionScene::createLayer(
                LRAllInOneTypeQuestion::QuestionType::Listening, this));
            break;
        case lrtype::kReadingAllInOne:
            pageContent->add(LRAllInOneTypeQuestion::LRAllInOneTypeQuestionScene::createLayer(
                LRAllInOneTypeQuestion::QuestionType::Reading, this));
            break;
        case lrtype::kMultipleChoices:
            pageContent->add(LRDividedTypeQuestion::LRDividedTypeQuestionScene::createLayer(
                LRDividedTypeQuestion::QuestionType::Text, this));
            break;
        case lrtype::kFillInTheBlank:
            pageContent->add(
                LRDividedTypeFillTheBlanks::LRDividedTypeFillTheBlanksScene::createLayer(this));
            break;
        case lrtype::kOrdering:
            pageContent->add(LRDividedTypeReordering::LRDividedTypeReorderingScene::createLayer(
                LRDividedTypeReordering::GameType::TextOrder, this));
            break;
        default:
            break;
    }
}

void LRComprehensionScene::showCompletePopup() {
    bottomPapers->setVisible(false);
    if (guideView) {
        run(sequence(wait(kSlideTime), [this] { slideGuideTo(guideHiddenPosition); }));
    }
    // The turn decides: 0.1 + 1.5 + 0.1 = 1.7 seconds is longer than kPopupDelay. Both times count
    // from the same moment, since turnPage starts the turn right after showProblem returns.
    completeGameAfter(std::max(kPopupDelay, kPageGoneTime));
}

Ref<GridNode> LRComprehensionScene::createPageGrid() const {
    const Ref<GridNode> page = create<GridNode>();
    page->setContentSize(contentSize());
    page->add(Sprite::create(kPaper), onLowerEdge(contentSize()));
    return page;
}

void LRComprehensionScene::drawGuideView(bool isText, const std::string& content) {
    // There is one story panel at a time; a new story takes the place of the last one, wherever
    // that stood.
    if (guideView) guideView->removeFromParent();
    setBlocking(true);
    const Ref<LRGuideView> view =
        isText ? LRGuideView::createWithText(content) : LRGuideView::createWithSound(content);
    guideView =
        add(view, {.at = guideShownPosition, .anchor = Anchor::MiddleBottom, .visible = false});
    guideView->onOpen = [this] {
        slideGuideTo(guideShownPosition);
        setBlocking(true);
    };
    guideView->onClose = [this] {
        slideGuideTo(guidePeekPosition);
        setBlocking(false);
        // The first close hands the top of the page over: the story's bar goes, and the
        // question's, hidden until then, appears. Later closes find guideTitle null and only slide
        // the panel.
        if (!guideTitle) return;
        guideTitle->removeFromParent();
        guideTitle = nullptr;
        if (questionTitle) questionTitle->setVisible(true);
    };
    // The story's title bar comes with it: over the page that still turns away, it would read as
    // that page's instruction.
    run(sequence(wait(kPanelDelay), [this] {
        // The panel was added at its shown place, invisible. It is put off the right edge before
        // it is made visible, or the slide would have no way to go.
        guideView->setPosition(guideHiddenPosition);
        guideView->setVisible(true);
        slideGuideTo(guideShownPosition);
        if (guideTitle) guideTitle->setVisible(true);
    }));
}

void LRComprehensionScene::drawGuideTitle(const std::string& text) {
    // The bar is placed from the corner of a holder of the game's size, centred on the lower edge,
    // and not from the corner of the scene, which may be wider.
    Node* holder = add(create<Node>(),
                       {.at = {width() / 2, 0}, .anchor = Anchor::MiddleBottom, .size = kGameSize});
    guideTitle = holder->add(Sprite::create(kTitleBar),
                             {.at = holder->contentSize().at(Anchor::TopLeft) + kTitleBarPlace,
                              .anchor = Anchor::MiddleLeft,
                              .visible = false});
    Node* label = guideTitle->add(
        titleLabel(text),
        {.at = {kGuideTextLeft, guideTitle->height() / 2}, .anchor = Anchor::MiddleLeft});
    fitWidth(*label, guideTitle->width() - kTitleMargin - kGuideTextLeft);
}

void LRComprehensionScene::drawQuestionTitle(const std::string& text, Node& parent, bool withSound,
                                             const std::string& soundText, float textOffset) {
    questionTitle = parent.add(Sprite::create(kTitleBar),
                               {.at = parent.contentSize().at(Anchor::TopLeft) + kTitleBarPlace,
                                .anchor = Anchor::MiddleLeft});
    const float left = textOffset + kTitleMargin;
    Node* label = questionTitle->add(titleLabel(text), {.at = {left, questionTitle->height() / 2},
                                                        .anchor = Anchor::MiddleLeft});
    // The room runs from the text's start to a margin at the right. On a bar 1500 wide, text
    // beside a speaker would get 1500 - 240 - 200 = 1060, plain text 1200.
    fitWidth(*label, questionTitle->width() - left - kTitleMargin);
    if (withSound) {
        questionTitle->add(
            LRSoundButton::createSmall(soundText),
            {.at = {kTitleSpeakerX, questionTitle->height() / 2}, .anchor = Anchor::Middle});
    }
    // While the story's bar is there, it has the place to itself; the panel's onClose brings this
    // one out.
    if (guideTitle) questionTitle->setVisible(false);
}

void LRComprehensionScene::drawQuestionTitleWithSoundButton(const std::string& text,
                                                            const std::string& soundText,
                                                            Node& parent) {
    drawQuestionTitle(text, parent, true, soundText, kSoundTextOffset);
}

void LRComprehensionScene::drawQuestionTitle(const std::string& text, Node& parent) {
    drawQuestionTitle(text, parent, false, "", kPlainTextOffset);
}

void LRComprehensionScene::onSolve(bool correct) {
    // Comes first, to drop a delayed onSolve or a page turn still waiting: two calls close
    // together then turn one page, not two. A page already turning goes on, since its actions run
    // on the page, not on the scene.
    stopAllActions();
    setBlocking(true);
    if (correct) sounds().playEffectSound(kSuccessSound);
    run(sequence(wait(kTurnStepDelay), [this] { turnPage(); }));
}

void LRComprehensionScene::onSolveWithDelay(float delay, bool correct) {
    // The wait is an action of the scene, so an onSolve that comes meanwhile, such as the skip
    // button's, cancels it.
    run(sequence(wait(delay), [this, correct] { onSolve(correct); }));
}

void LRComprehensionScene::turnPage() {
    if (isFinished()) return;  // the popup is already on its way
    // The old page's sounds stop before the page-turn sound is played, or it would be silenced
    // with them.
    sounds().stopBGM();
    sounds().stopAllEffects();
    LRSoundButton::soundButtons().clear();
    progressIndicator->setCurrent(solvedCount, /*done=*/true);
    // showProblem overwrites pageGrid, so the page to be turned has to be taken before it.
    GridNode* oldPage = pageGrid;
    ++currentProblem;
    showProblem();
    sounds().playEffectSound(kPageTurnSound);
    if (!isFinished()) {
        // By then currentProblem is past any story, so a story and its question count once and a
        // title not at all: title, story with question, question gives the dots 0, 1, 2.
        run(sequence(wait(kNextDotDelay), [this] {
            if (isFinished() || problems[currentProblem]->type == lrtype::kTitle) return;
            progressIndicator->setCurrent(++solvedCount);
        }));
    }
    // A count, not a flag: a page skipped at once starts to turn after 0.8 seconds, while the one
    // before it needs 1.7 to go, and isTurningPage must hold until both are gone.
    ++turningPages;
    oldPage->run(sequence(wait(kTurnDelay), pageTurn(kTurnTime), fadeOut(kPageFadeTime),
                          removeSelf(), [this] {
                              // The page has already been removed here, so this step uses the
                              // scene alone.
                              --turningPages;
                              setBlocking(false);
                          }));
}

bool LRComprehensionScene::isGuideOpen() const {
    // The position is compared exactly, so a panel still sliding does not count as open.
    return guideView && guideView->isVisible() && guideView->closeButton->isVisible() &&
           guideView->position() == guideShownPosition;
}

// From wherever the panel is: a tap while it slides sends it elsewhere, and two moves at once
// would add up.
// Off the window's right edge the panel is hidden, so that nothing of it waits out of sight.
void LRComprehensionScene::slideGuideTo(Vec2 position) {
    // There must be a panel: the callers test guideView first, or are set off by the panel itself.
    guideView->stopActions(kSlideTag);
    // An earlier slide off the edge may have ended in hide().
    guideView->setVisible(true);
    Action slide = easeOut(moveTo(kSlideTime, position), kSlideEase);
    // Recognised by its value, so a caller that wants the panel hidden at the end must pass
    // guideHiddenPosition itself.
    if (position == guideHiddenPosition) slide = sequence(std::move(slide), hide());
    guideView->run(std::move(slide), kSlideTag);
}

void LRComprehensionScene::setBlocking(bool blocking) {
    touchBlocker.setEnabled(blocking);
}

void LRComprehensionScene::onExit() {
    // The button list and the voice are shared and outlast this scene, so they are dealt with
    // before the base class leaves.
    LRSoundButton::soundButtons().clear();
    VoiceMoldManager::shared().speak(" ");
    sounds().stopBGM();
    sounds().stopAllEffects();
    Layer::onExit();
}
