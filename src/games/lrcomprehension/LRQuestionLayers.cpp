/*
 * Builds four kinds of question page on one base layer, which in `setUp` copies the scene's
 * current row and adds an empty page node. `init` only stores what it is given and calls `setUp`;
 * the page is built in `onEnter`, and a page node that already has children marks it as built.
 * There a judge or a board gets the answers' logging as one callback, while solving leads by
 * another to the base `onSolve`, which tells the scene to go on. The scene may be null, and the
 * title is then left out.
 */
#include "games/lrcomprehension/LRQuestionLayers.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/MavoUtil.h"
#include "core/StrictLogManager.h"
#include "engine/NineSlice.h"
#include "games/lrcomprehension/LRComprehensionScene.h"
#include "games/lrcomprehension/LRSoundButton.h"
#include "locale/GameSoundManager.h"
#include "toolkit/DeviceSpec.h"
#include "toolkit/Fonts.h"
#include "toolkit/HostPhrase.h"
#include "toolkit/quiz/AnswerItems.h"
#include "toolkit/quiz/BlanksBoard.h"
#include "toolkit/quiz/OrderBoard.h"
#include "toolkit/quiz/QuestionText.h"

namespace LRComprehension {
namespace {

constexpr char kGameName[] = "LRComprehension";
constexpr const char* kQuestionFont = kPlainBoldFont;
constexpr auto kStoryFont = kBoldFont;

// Lowers the answers within the page, as y grows upwards. Both pages with choices add their layer
// here, and it may then be moved left in a narrow window.
constexpr Vec2 kAnswerLayerPlace{0, -194};

// Only looks for the marker and leaves the text as it is, unlike `quiz::removeChooseMarker`, which
// the divided page runs on its own copy.
bool asksForPicture(const std::string& question) {
    return MavoUtil::contains(question, "Choose:");
}

constexpr float kTrayClearance = 24;  // between the tray's ends and the story panel's edge

// Where the window is narrow, the tray is as much narrower as keeps its right end clear of the
// story panel that peeks in at the window's edge.
void addTray(Node& layer, float depth, float rise = 0, bool runsOffTheEdge = false) {
    // Taken off both ends, so that a tray centred in the layer stays clear on the right: with a
    // peek of 100 the room is 2 * 124 = 248 less than the layer's width.
    const float room = layer.width() - 2 * (LRComprehensionScene::kPanelPeek + kTrayClearance);
    LRComprehensionScene::assets().addTray(
        layer, {.depth = depth, .rise = rise, .runsOffTheEdge = runsOffTheEdge, .mostWidth = room});
}

}  // namespace

// Must run before `onEnter`, which relies on `pageNode`. With no scene, or a finished one, there
// is no current row to read: the row stays as constructed and the index 0.
void QuestionLayer::setUp(LRComprehensionScene* scene, std::string kind, bool slashed) {
    comprehensionScene = scene;
    kind_ = std::move(kind);
    slashed_ = slashed;
    if (scene && !scene->isFinished()) {
        problemIndex_ = scene->getCurrentProblem();
        // A copy, so the page keeps its own question and answers when the scene moves on to
        // another row.
        row_ = *scene->getProblems()[std::size_t(problemIndex_)];
    }
    // The page keeps the fixed game size whatever the layer's width, and stands at the middle of
    // its foot, so a narrower layer loses as much on the left as on the right.
    pageNode = add(create<Node>(),
                   {.at = {width() / 2, 0}, .anchor = Anchor::MiddleBottom, .size = kGameSize});
}

std::string QuestionLayer::makeWorkPath() const {
    // Index 3 gives "/LRComprehension//multiplechoices-3" for a slashed kind and
    // "LRComprehension//ordering-3" for the ordering page.
    return fmt::format("{}{}//{}-{}", slashed_ ? "/" : "", kGameName, kind_, problemIndex_);
}

void QuestionLayer::writePlayLog(const std::string& given, const std::string& correct) const {
    // The path uses the index stored in `setUp`, not the scene's present one, so an answer that
    // arrives after the scene has turned is still logged under its own row.
    eventLog().game_Peek_Answer(kGameName, makeWorkPath(), given, correct);
}

void QuestionLayer::onSolve() {
    // The flag is set before the other checks, so the first call uses up the only chance: even if
    // the scene is null or has turned by then, later calls return at once.
    if (std::exchange(hasSolved_, true) || !comprehensionScene) return;
    // A late callback from a page already left must not move the scene on from the row it now
    // shows.
    if (comprehensionScene->getCurrentProblem() != problemIndex_) return;
    comprehensionScene->onSolve(true);
}

namespace LRAllInOneTypeQuestion {
namespace {

// The page with the story beside its question ends the Urdu instruction with a dash.
constexpr HostPhrase kTitle = quiz::kChooseAnswerTitle.with(&HostPhrase::ur, "صحیح جواب چنیں-");

constexpr Size kStoryBox{874, 1218};
constexpr float kStoryShare = 0.88f;  // of the box, for the text
// The stories of the pack fit their box at the least size of the games' text with lines this
// close, so that none is made smaller to fit.
constexpr float kStoryFontSize = kSmallestTextSize;
constexpr float kStoryLineSpacing = 2.0f;
// The box is anchored at its right edge, so it spans -1070 to -196 from the middle; the column,
// from -120 to -120 + 1189 = 1069, balances it.
constexpr float kStoryBoxRight = -196;  // from the middle

constexpr Size kAnswerBox{1189, 268};
constexpr float kAnswerSpacing = 30;
constexpr int kUsualAnswers = 3;
// Three boxes of 268 and the two gaps of 30 between them, 864 in all. The column keeps this height
// whatever the number of answers.
constexpr float kColumnHeight = kUsualAnswers * kAnswerBox.height + 60;
constexpr Vec2 kColumnLeft{-120, -184};  // from the middle

constexpr Vec2 kSpeakerCorner{5, 90};  // above the column's top-left corner
constexpr float kQuestionFontSize = kSmallestTextSize;
constexpr Vec2 kQuestionShift{32, -10};
constexpr float kQuestionHeight = 268;

// Where a layer's answers stand: the union of their boxes, wherever they are held in it.
Rect answersBoxOf(const Node& node, Rect found = {}) {
    // The box found so far is handed down the tree and back. A width of 0 means that no answer has
    // been met yet, so the first box is taken as it is rather than united with an empty one. The
    // children of an answer are not searched.
    for (const Ref<Node>& child : node.children()) {
        if (dynamic_cast<const quiz::AnswerItem*>(child.get())) {
            const Rect box = child->worldBox();
            found = found.size.width <= 0 ? box : found.united(box);
        } else {
            found = answersBoxOf(*child, found);
        }
    }
    return found;
}

// The story and the answers stand where they do in a page that the window shows whole. A narrower
// window cuts the page's sides, and the answers would reach under the story panel that peeks in at
// its right edge: they move left as far as keeps them clear of it, the story no nearer the left
// edge than that.
void keepClearOfThePanel(Node& layer, const Rect& drawn) {
    const float panelEdge = winSize().width - LRComprehensionScene::kPanelPeek - kTrayClearance;
    // With the drawn box from 100 to 1900 and the panel's edge at 1850 the shift is 50; had the
    // box begun at 40, it would stop at 40 - 24 = 16. The inner max keeps the upper bound from
    // falling below 0, since `std::clamp` needs its bounds in order.
    const float shift =
        std::clamp(drawn.maxX() - panelEdge, 0.0f, std::max(drawn.minX() - kTrayClearance, 0.0f));
    // The layer must have a parent by now. The shift is a distance in the window; taking the
    // difference of two converted points turns it into the parent's units and cancels the parent's
    // own offset.
    const Node& parent = *layer.parent();
    const float local = parent.toLocal({shift, 0}).x - parent.toLocal({0, 0}).x;
    layer.setPosition(layer.position() - Vec2{local, 0});
}

}  // namespace

Ref<LRAllInOneTypeQuestionScene> LRAllInOneTypeQuestionScene::createLayer(
    QuestionType type, LRComprehensionScene* scene) {
    return create<LRAllInOneTypeQuestionScene>(type, scene);
}

void LRAllInOneTypeQuestionScene::init(QuestionType type, LRComprehensionScene* scene) {
    questionType = type;
    setUp(scene, type == QuestionType::Listening ? "lcallinone" : "rcallinone");
}

void LRAllInOneTypeQuestionScene::onEnter() {
    Layer::onEnter();
    if (!pageNode->children().empty()) return;  // built on the first entrance
    const std::vector<std::string> answers = choicesOf(row());
    // The row's answer is trimmed so that stray blanks around it do not become part of what the
    // judge expects.
    quiz::ChoiceJudge judge(answers, {MavoUtil::trim(row().answer)});
    // Set while the judge is still held here, as it is moved into the layer next.
    judge.onAnswer = [this](const std::string& given, const std::string& correct) {
        writePlayLog(given, correct);
    };
    const Ref<TextAndTextLayer> layer =
        create<TextAndTextLayer>(LRComprehensionScene::assets(), std::move(judge));
    layer->onSolve = [this] { onSolve(); };
    // `setAnswers` builds the story, the question and the column together from what these two
    // calls store, so it has to come after them.
    layer->setGuideView(questionType, row().passage);
    layer->setQuestion(row().question, row().questionSound);
    layer->setAnswers(answers);
    pageNode->add(layer, {.at = kAnswerLayerPlace});
    // Boxes are measured in the window, so the layer has to stand in the page first; `drawnBox`
    // also needs the nodes that `setAnswers` made.
    keepClearOfThePanel(*layer, layer->drawnBox());

    const HostPhrase& title = asksForPicture(row().question) ? quiz::kChoosePictureTitle : kTitle;
    if (comprehensionScene) comprehensionScene->drawQuestionTitle(title.text(), *pageNode);
}

Rect TextAndTextLayer::drawnBox() const {
    return storyBox_->worldBox().united(column_->worldBox());
}

void TextAndTextLayer::setGuideView(QuestionType type, const std::string& content) {
    guideType = type;
    guideContent = content;
}

void TextAndTextLayer::setQuestion(const std::string& text, const std::string& sound) {
    question = text;
    questionSound = sound;
}

void TextAndTextLayer::setAnswers(const Answers& answers) {
    const Vec2 centre = middle();
    Node* box = storyBox_ =
        add(NineSlice::create(assets_.choiceFolder + "comprehensivequiz-picture-box.png",
                              {.size = kStoryBox}),
            {.at = centre + Vec2{kStoryBoxRight, 0}, .anchor = Anchor::MiddleRight});
    if (guideType == QuestionType::Reading) {
        // The text may take 0.88 of the box each way, about 769 by 1072, and the rest is its
        // margin.
        box->add(
            quiz::createMultiLine(
                guideContent, kStoryBox * kStoryShare,
                {.font = kStoryFont, .fontSize = kStoryFontSize, .lineSpacing = kStoryLineSpacing}),
            {.at = box->middle()});
    } else {
        // Here the story's text is not shown: the same string goes to the large speaker to be
        // spoken.
        addListeningStory(*box, guideContent);
    }

    // Four answers take the room of three: their boxes are lower, their words as large.
    const int count = int(answers.size());
    const float spacings = float(std::max(count - 1, 0)) * kAnswerSpacing;
    // Four answers get (864 - 90) / 4 = 193.5 each. Three get 268; two would get 417 but are held
    // at 268. With none, the float division gives infinity and the minimum is again 268.
    const Size answerBox{kAnswerBox.width,
                         std::min(kAnswerBox.height, (kColumnHeight - spacings) / float(count))};
    const Vec2 columnLeft = centre + kColumnLeft;
    Node* column = column_ = add(create<Node>(), {.at = columnLeft,
                                                  .anchor = Anchor::MiddleLeft,
                                                  .size = {kAnswerBox.width, kColumnHeight}});
    addBoxes(*column, answers, answerBox, kAnswerSpacing);

    const Vec2 columnTop = columnLeft + Vec2{0, kColumnHeight / 2};
    Node* speaker = add(LRSoundButton::createSmall(questionSound),
                        {.at = columnTop + kSpeakerCorner, .anchor = Anchor::BottomLeft});
    // The question has the room beside its speaker up to the answers' right edge.
    const Size questionBox{
        kAnswerBox.width - kSpeakerCorner.x - speaker->width() - kQuestionShift.x, kQuestionHeight};
    // The question is the speaker's child, so its place counts from the speaker's left edge. Its
    // width is 1152 less the speaker's; with the 5 and 32 of the two shifts it ends at 1189, the
    // column's right edge.
    speaker->add(quiz::createMultiLine(question, questionBox,
                                       {.font = kQuestionFont, .fontSize = kQuestionFontSize}),
                 {.at = Vec2{speaker->width(), speaker->height() / 2} + kQuestionShift,
                  .anchor = Anchor::MiddleLeft});
}

}  // namespace LRAllInOneTypeQuestion

namespace LRDividedTypeQuestion {
Ref<LRDividedTypeQuestionScene> LRDividedTypeQuestionScene::createLayer(
    QuestionType type, LRComprehensionScene* scene) {
    return create<LRDividedTypeQuestionScene>(type, scene);
}

void LRDividedTypeQuestionScene::init(QuestionType type, LRComprehensionScene* scene) {
    questionType = type;
    setUp(scene, "multiplechoices");
}

void LRDividedTypeQuestionScene::onEnter() {
    Layer::onEnter();
    if (!pageNode->children().empty()) return;
    // A copy, since the marker is taken out of it below while the row stays whole.
    std::string question = row().question;
    if (questionType == QuestionType::Text) {
        const std::vector<std::string> answers = choicesOf(row());
        quiz::ChoiceJudge judge(answers, {MavoUtil::trim(row().answer)});
        judge.onAnswer = [this](const std::string& given, const std::string& correct) {
            writePlayLog(given, correct);
        };
        const Ref<quiz::TextAndTextLayer> layer =
            create<quiz::TextAndTextLayer>(LRComprehensionScene::assets(), std::move(judge));
        layer->onSolve = [this] { onSolve(); };
        layer->setAnswers(answers);
        pageNode->add(layer, {.at = kAnswerLayerPlace});
        // This layer comes from the toolkit, so its answers are found by walking its tree, once it
        // stands in the page.
        LRAllInOneTypeQuestion::keepClearOfThePanel(*layer,
                                                    LRAllInOneTypeQuestion::answersBoxOf(*layer));
    }
    // The size is chosen from the whole question, marker and all.
    const float fontSize = quiz::questionFontSize(question);
    // Has to follow the choice of size, because the call that picks the title also strips the
    // marker.
    const HostPhrase& title =
        quiz::removeChooseMarker(question) ? quiz::kChoosePictureTitle : quiz::kChooseAnswerTitle;
    if (comprehensionScene) {
        comprehensionScene->drawQuestionTitleWithSoundButton(title.text(), row().questionSound,
                                                             *pageNode);
    }
    quiz::addQuestion(*pageNode, question, {.font = kQuestionFont, .fontSize = fontSize});
}

}  // namespace LRDividedTypeQuestion

namespace LRDividedTypeFillTheBlanks {
namespace {

// Its Bengali ends with a full stop.
constexpr HostPhrase kTitle = quiz::kFillBlanksTitle.with(&HostPhrase::bn, "ফাঁকা পূরণ করুন।");
constexpr Vec2 kSentenceCentre{1280, 900};
constexpr float kSentenceWidth = 2000;

}  // namespace

Ref<LRDividedTypeFillTheBlanksScene> LRDividedTypeFillTheBlanksScene::createLayer(
    LRComprehensionScene* scene) {
    return create<LRDividedTypeFillTheBlanksScene>(scene);
}

void LRDividedTypeFillTheBlanksScene::init(LRComprehensionScene* scene) {
    setUp(scene, "filltheblank");
}

void LRDividedTypeFillTheBlanksScene::onEnter() {
    Layer::onEnter();
    if (!pageNode->children().empty()) return;
    const quiz::Assets assets = LRComprehensionScene::assets();
    // The tray hangs on the layer, not on the page, and is added after the page node, hence the
    // z-order below. The check on entrance looks at the page node, which the board fills, so a
    // second entrance adds no second tray.
    addTray(*this, quiz::BlanksBoard::kTrayDepth);
    pageNode->setZOrder(1);  // over the tray
    const quiz::GapSentence sentence =
        quiz::GapSentence::parse(row().question, extraWordsOf(row()));
    const Ref<quiz::BlanksBoard> board =
        create<quiz::BlanksBoard>(assets, sentence, kSentenceCentre, kSentenceWidth);
    board->logsLateDrops = true;
    board->onAnswer = [this](const std::string& given, const std::string& correct) {
        writePlayLog(given, correct);
    };
    board->onSolve = [this] {
        // Music and effects are stopped before the scene is told, so that they do not play on into
        // what it shows next.
        sounds().stopBGM();
        sounds().stopAllEffects();
        onSolve();
    };
    pageNode->add(board);
    if (comprehensionScene) {
        comprehensionScene->drawQuestionTitleWithSoundButton(kTitle.text(), row().questionSound,
                                                             *pageNode);
    }
}

}  // namespace LRDividedTypeFillTheBlanks

namespace LRDividedTypeReordering {
namespace {

constexpr HostPhrase kTitle{.en = "Place the events in the correct sequence.",
                            .hi = "घटनाओं को सही क्रम में रखें।",
                            .ur = "واقعات کو صحیح ترتیب دیں۔",
                            .bn = "সঠিক ক্রম ইভেন্ট রাখুন",
                            .sw = "Yaweke matukio katika mpangilio ulio sahihi."};

}  // namespace

Ref<LRDividedTypeReorderingScene> LRDividedTypeReorderingScene::createLayer(
    GameType type, LRComprehensionScene* scene) {
    return create<LRDividedTypeReorderingScene>(type, scene);
}

void LRDividedTypeReorderingScene::init(GameType type, LRComprehensionScene* scene) {
    gameType = type;
    setUp(scene, "ordering", /*slashed=*/false);
}

void LRDividedTypeReorderingScene::onEnter() {
    Layer::onEnter();
    if (!pageNode->children().empty()) return;
    const quiz::Assets assets = LRComprehensionScene::assets();
    // Made before the tray, whose rise and reach are asked of the board, but added to the page
    // only once its callbacks are set.
    const Ref<quiz::OrderBoard> board =
        create<quiz::OrderBoard>(assets, orderingItemsOf(row()), gameType == GameType::TextOrder);
    addTray(*this, quiz::OrderBoard::kTrayDepth, board->trayRise(), board->reachesTheEdge());
    pageNode->setZOrder(1);
    board->logsLateDrops = true;
    board->onAnswer = [this](const std::string& given, const std::string& correct) {
        writePlayLog(given, correct);
    };
    board->onSolve = [this] { onSolve(); };
    pageNode->add(board);
    if (comprehensionScene) {
        comprehensionScene->drawQuestionTitleWithSoundButton(kTitle.text(), row().questionSound,
                                                             *pageNode);
    }
}

}  // namespace LRDividedTypeReordering

}  // namespace LRComprehension
