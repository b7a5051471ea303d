// The word window's board with its turns and shake, the speaker, the question, the four cards and
// the right formula.
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/RichText.h"
#include "games/wordquiz/wordwindow/WordWindowScene.h"
#include "games/wordquiz/wordwindow/WordWindowSpace.h"
#include "toolkit/Fonts.h"
#include "toolkit/Labels.h"
#include "toolkit/ShiningParticles.h"

using namespace WordWindowSceneSpace;
using namespace zavedorovu::wordwindow;

namespace {

constexpr Vec2 kBoardAt{1280, 1070};
constexpr Vec2 kSpeakerAt{503, 1069};
// The room right of the speaker, reaching left to just beyond it. The question stands in its
// middle, its lines flush left.
constexpr Vec2 kQuestionAt{1423, 1069};
constexpr Size kQuestionBox{1500, 800};
// The story of the sum is what the child reads, so it stands above the least size of the games'
// text. Each of its lines stands whole on a line of its own: a line a little wider than the room,
// such as "How many apples are there now?", is set smaller rather than leave "now?" alone below it,
// and a short question, such as a missing number's, larger, rather than small in a corner of an
// empty board.
constexpr float kQuestionSize = 100;
constexpr float kLargestQuestion = 150;
constexpr float kLineSlack = 4;
// The cards' middles lie at 407, 989, 1571 and 2153, evenly around the board's middle at 1280.
// playRightAnswerEffect finds a card by the same numbers.
constexpr float kCardX = 407, kCardPitch = 582, kCardY = 285;
// The heights on a card of the number and its caption, which stand as far from the face's top as
// from its foot, and of a number that has no caption under it; all stand in the card's middle.
constexpr float kCardTextY = 266.5f, kCardCaptionY = 132, kCardMiddleY = 205;
constexpr float kCardTextSize = 188;
// The caption starts above the least size of the games' text, so that a long one set smaller to fit
// its box stays near it.
constexpr Size kCaptionBox{440, 130};
constexpr float kCaptionSize = 100;
constexpr int kTransparent = 51;
constexpr Seconds kLabelFade = 1;
constexpr Seconds kCardHold = 5;
constexpr float kFormulaWidest = 2236;
constexpr Vec2 kFormulaFront{1280, 295.5f}, kFormulaBack{1280, 287.5f};
constexpr float kFormulaSize = 288;
// Five items 300 apart from 680 end at 1880, so an equation without a wide box is centred on 1280.
constexpr float kEquationFirstX = 680, kEquationPitch = 300, kWideBoxExtra = 20;
constexpr float kEquationBoxY = 275.5f;
constexpr Size kWideBox{400, 360};
constexpr float kShineScale = 1.8f;

// The names go into the file names as they stand, spelling included, and their frames follow in
// the order given; a name may come twice to show its picture again.
SpriteFrames framesOf(std::initializer_list<const char*> names) {
    SpriteFrames frames;
    for (const char* name : names) {
        const auto more =
            framesFromFiles(picture(fmt::format("wordwindow_frame_{}.png", name)), 0, 0);
        frames.insert(frames.end(), more.begin(), more.end());
    }
    return frames;
}

}  // namespace

void WordWindowScene::createBoard() {
    board =
        gameNode->add(Sprite::create(picture("wordwindow_frame_question_1.png")), {.at = kBoardAt});
    // The button is an unseen copy of the board's picture that only takes taps, so turns and
    // shakes can change the frames of the board without touching it. A tap is just noted in
    // boardTouched, and noTouchTime starts again from 0.
    boardButton = gameNode->add(ui::Button::create(picture("wordwindow_frame_question_1.png")),
                                {.at = kBoardAt, .opacity = 0});
    boardButton->setPressZoom(0);
    boardButton->setOnClick([this] {
        boardTouched = true;
        noTouchTime = 0;
    });
}

void WordWindowScene::hideBoardContents() {
    // The casts give the pointers one type, which a braced list in a range loop needs. Each is
    // tested because the contents may not have been created yet.
    for (Node* node :
         {static_cast<Node*>(boardButton), static_cast<Node*>(soundButton), questionLabel}) {
        if (node) node->setVisible(false);
    }
}

void WordWindowScene::showBoardContents() {
    for (Node* node :
         {static_cast<Node*>(boardButton), static_cast<Node*>(soundButton), questionLabel}) {
        if (node) node->setVisible(true);
    }
}

void WordWindowScene::playBoardFlip1() {
    // An earlier turn or shake would go on changing the frames of the same sprite. Stopping a turn
    // also drops its closing step, so onEndPlayBoardFlip1 is not called for a turn that is cut
    // short.
    board->stopAllActions();
    SoundEffect(sound("board_flip")).play();
    board->run(sequence(
        animate(framesOf({"question_2", "question_3", "question_4", "squence_5", "squence_4",
                          "squence_3", "squence_2", "squence_1", "squence_0", "squence_1"}),
                boardFlipFrameDelay),
        [this] { onEndPlayBoardFlip1(); }));
}

// Hands back the turn without running it, so the caller can place it among other actions. It takes
// up after squence_1, where playBoardFlip1 ends, and finishes on question_1, the picture
// createBoard starts with.
Action WordWindowScene::boardFlipBack() {
    return animate(framesOf({"squence_2", "squence_3", "squence_4", "squence_5", "question_4",
                             "question_3", "question_2", "question_1", "question_0", "question_1"}),
                   boardFlipFrameDelay);
}

// The last frame is question_1 again, so the board comes to rest as createBoard made it. Unlike
// the turn, the shake calls nothing when it ends.
void WordWindowScene::playBoardShake() {
    board->stopAllActions();
    SoundEffect(sound("board_fliphint")).play();
    board->run(animate(framesOf({"question_0", "question_5", "question_0", "question_6",
                                 "question_7", "question_6", "question_1"}),
                       boardShakeFrameDelay));
}

void WordWindowScene::createSoundButton() {
    soundButton = gameNode->add(ui::Button::create(picture("wordwindow-btn-speaker-normal.png"), {},
                                                   picture("wordwindow-btn-speaker-active.png")),
                                {.at = kSpeakerAt});
    soundButton->setPressZoom(-0.1f);
    soundButton->setOnClick([this] {
        // While soundRemainingTime is above 0 a tap is passed over, so the question is not started
        // again on top of itself.
        if (soundRemainingTime <= 0) playSoundQuestion(currentProblem.questionSpeech);
    });
}

// Only the look and the press zoom change: the click handler stays in place and goes by
// soundRemainingTime. Before the speaker is created the call does nothing.
void WordWindowScene::disableSoundButton() {
    if (!soundButton) return;
    soundButton->setPressZoom(0);
    soundButton->setNormalPicture(picture("wordwindow-btn-speaker-active.png"));
}

void WordWindowScene::enableSoundButton() {
    if (!soundButton) return;
    soundButton->setPressZoom(-0.1f);
    soundButton->setNormalPicture(picture("wordwindow-btn-speaker-normal.png"));
}

void WordWindowScene::createQuestion() {
    const std::string text = questionLines(currentProblem.questionText);
    TextStyle style{.font = arialFont,
                    .size = kQuestionSize,
                    .align = Align::Left,
                    .verticalAlign = VerticalAlign::Center,
                    .shrinkToFit = true};
    // The text is measured at size 100 with no box yet, so its lines are unbroken, and the width
    // is then scaled to the size chosen. A question 800 wide and 110 high could grow to 187, is
    // held at 150, and gets a box 800 * 1.5 + 4 = 1204 wide.
    const Size natural = measureText(text, style);
    // The slack comes off the room first, so that a question sized to fit still has it when the
    // box ends at 1500.
    const Size room{kQuestionBox.width - kLineSlack, kQuestionBox.height};
    style.size = questionSize(natural, kQuestionSize, room, kSmallestTextSize, kLargestQuestion);
    const float scale = style.size / kQuestionSize;
    // As wide as its widest line and a little more, so that no line breaks.
    style.box = {std::min(kQuestionBox.width, natural.width * scale + kLineSlack),
                 kQuestionBox.height};
    questionLabel = gameNode->add(Label::create(text, style), {.at = kQuestionAt});
}

void WordWindowScene::createExamples() {
    for (int i = 0; i < kCards; ++i) {
        const std::size_t k = std::size_t(i);
        ui::Button* button =
            gameNode->add(ui::Button::create(picture("wordwindow-btn-answer-normal.png"),
                                             picture("wordwindow-btn-answer-normal.png"),
                                             picture("wordwindow-btn-answer-disabled.png")),
                          {.at = {kCardX + kCardPitch * float(i), kCardY}, .tag = i + 1});
        button->setOnClick([this, i] {
            exampleTouched = true;
            // The tap is only noted here, and the card is counted from 1, as rightAnswer is.
            touchedExample = i + 1;
        });
        const float middle = button->width() / 2;
        const bool hasCaption = !currentProblem.exampleSubTexts[k].empty();
        exampleLabels[k] = button->add(
            Label::create(currentProblem.exampleTexts[k],
                          {.font = arialFont, .size = kCardTextSize, .color = cardTextColour}),
            {.at = {middle, hasCaption ? kCardTextY : kCardMiddleY}});
        // The caption's label is made even when its text is empty, so a card has both labels or
        // neither. setOpacityExamples and hideExamplesLabel rely on this: they test one pointer
        // and use the others.
        exampleSubLabels[k] = button->add(Label::create(currentProblem.exampleSubTexts[k],
                                                        {.font = arialFont,
                                                         .size = kCaptionSize,
                                                         .color = cardTextColour,
                                                         .box = kCaptionBox,
                                                         .align = Align::Center,
                                                         .verticalAlign = VerticalAlign::Center,
                                                         .shrinkToFit = true}),
                                          {.at = {middle, kCardCaptionY}});
        exampleButtons[k] = button;
    }
}

void WordWindowScene::releaseExamples() {
    // The loop goes by reference so that the array itself is cleared. The labels are children of
    // the buttons and leave with them, so their pointers are cleared below rather than left
    // dangling.
    for (ui::Button*& button : exampleButtons) {
        if (button) button->removeFromParent();
        button = nullptr;
    }
    exampleLabels.fill(nullptr);
    exampleSubLabels.fill(nullptr);
}

// Undoes the look that startFirstDisableExamples gives the cards: the buttons take taps again, and
// setOpacityExamples brings back faces and labels together.
void WordWindowScene::enableExamples() {
    for (int i = 0; i < kCards; ++i) {
        if (!exampleButtons[std::size_t(i)]) continue;
        exampleButtons[std::size_t(i)]->setEnabled(true);
        setOpacityExamples(i, kOpaque);
    }
}

void WordWindowScene::disableExamples() {
    for (ui::Button* button : exampleButtons) {
        if (button) button->setEnabled(false);
    }
}

void WordWindowScene::transparentExamples() {
    for (int i = 0; i < kCards; ++i) setOpacityExamples(i, kTransparent);
}

void WordWindowScene::setOpacityExamples(int index, int opacity) {
    if (index < 0 || index >= kCards || !exampleButtons[std::size_t(index)]) return;
    exampleButtons[std::size_t(index)]->setOpacity(opacity);
    exampleLabels[std::size_t(index)]->setOpacity(opacity);
    exampleSubLabels[std::size_t(index)]->setOpacity(opacity);
}

void WordWindowScene::hideExamples() {
    for (ui::Button* button : exampleButtons) {
        if (button) button->setVisible(false);
    }
}

void WordWindowScene::hideExamplesLabel() {
    for (int i = 0; i < kCards; ++i) {
        if (!exampleLabels[std::size_t(i)]) continue;
        exampleLabels[std::size_t(i)]->setOpacity(0);
        exampleSubLabels[std::size_t(i)]->setOpacity(0);
    }
}

void WordWindowScene::showExamplesLabel(bool fade) {
    for (int i = 0; i < kCards; ++i) {
        for (Node* label : {exampleLabels[std::size_t(i)], exampleSubLabels[std::size_t(i)]}) {
            if (!label) continue;
            if (fade) {
                label->run(fadeIn(kLabelFade));
            } else {
                label->setOpacity(kOpaque);
            }
        }
    }
}

// The cards wait while the question is first said.
void WordWindowScene::startFirstDisableExamples() {
    firstDisableActive = true;
    firstDisableRemainingTime = kCardHold;
    disableExamples();
    // This sets the opacity of the labels too, so hideExamplesLabel has to come after it; the
    // other way round the numbers would show faintly.
    transparentExamples();
    hideExamplesLabel();
}

// Ends only the wait. The cards stay disabled and faint until enableExamples is called.
void WordWindowScene::endFirstDisableExamples() {
    firstDisableActive = false;
    firstDisableRemainingTime = 0;
}

void WordWindowScene::createRightFormula() {
    releaseRightFormula();
    rightFormulaNode = gameNode->add(create<Node>());
    // Lets a fade of this one node carry over to the texts under it. The equation's boxes set it
    // again for the number inside them.
    rightFormulaNode->setCascadeOpacity(true);
    if (currentProblem.type() != Type::Equation) {
        std::vector<WordWindowRightFormulaText> pieces;
        getRightFormulaTexts(currentProblem.rightFormula, pieces);
        const auto markup = [&](const char* colour) {
            std::string text;
            for (const auto& [highlighted, piece] : pieces) {
                const std::string face =
                    highlighted ? "main/" + std::string(highlightFont) : formulaPlainFont;
                // The size in the markup is kFormulaSize written out, so the two have to change
                // together if equations and other formulas are to match.
                text += fmt::format("<font color='{}' face='{}' size='288'>{}</font>", colour, face,
                                    piece);
            }
            return text;
        };
        const Ref<RichText> front = RichText::createWithMarkup(markup("#140d07"));
        // A formula 2795 wide is set at 2236 / 2795 = 0.8, and a narrower one keeps its size. The
        // shadow takes the front's scale so that the two stay in line.
        const float scale = front->width() > kFormulaWidest ? kFormulaWidest / front->width() : 1;
        rightFormulaNode->add(front, {.at = kFormulaFront, .scale = scale, .z = 10});
        rightFormulaNode->add(RichText::createWithMarkup(markup("#d8bfa3")),
                              {.at = kFormulaBack, .scale = scale, .z = 5, .name = "shadow"});
        return;
    }

    const Equation equation = equationOf(currentProblem);
    // The order has to match equationOf, whose unknownSlot counts these items from 0.
    const std::string items[] = {std::to_string(equation.left), equation.sign,
                                 std::to_string(equation.right), "=",
                                 std::to_string(equation.result)};
    float x = kEquationFirstX;
    for (int slot = 0; slot < 5; ++slot) {
        const std::string& text = items[slot];
        if (slot == equation.unknownSlot) {
            const TextStyle boxed{
                .font = highlightFont, .size = kFormulaSize, .color = formulaFront};
            // fault holds the values to 10, so the wide box is for 10 alone. It pushes the items
            // after it 20 to the right: with 10 as the first item, the sign stands at 680 + 20 +
            // 300 = 1000.
            if (equation.unknownValue < 10) {
                Sprite* box =
                    rightFormulaNode->add(Sprite::create(picture("wordwindow-equation-xbox.png")),
                                          {.at = {x, kEquationBoxY}});
                box->setCascadeOpacity(true);
                box->add(Label::create(text, boxed), {.at = {180, 200}});
            } else {
                Sprite* box = rightFormulaNode->add(
                    NineSlice::create(picture("wordwindow-equation-xbox.png")),
                    {.at = {x, kEquationBoxY}, .size = kWideBox});
                box->setCascadeOpacity(true);
                box->add(Label::create(text, boxed), {.at = {200, 200}});
                x += kWideBoxExtra;
            }
        } else {
            rightFormulaNode->add(
                Label::create(text,
                              {.font = arialFont, .size = kFormulaSize, .color = formulaFront}),
                {.at = {x, kFormulaFront.y}, .z = 10});
            // The shadow is the same text 8 lower, and its z of 5 keeps it behind the front at 10.
            rightFormulaNode->add(
                Label::create(text,
                              {.font = arialFont, .size = kFormulaSize, .color = formulaBack}),
                {.at = {x, kFormulaBack.y}, .z = 5, .name = "shadow"});
        }
        x += kEquationPitch;
    }
}

void WordWindowScene::releaseRightFormula() {
    if (rightFormulaNode) rightFormulaNode->removeFromParent();
    rightFormulaNode = nullptr;
}

void WordWindowScene::createShiningParticle(Vec2 at) {
    shiningParticles.push_back(gameNode->add(
        createShiningParticles({.scale = kShineScale, .emitting = true}), {.at = at}));
}

void WordWindowScene::releaseShiningParticle() {
    for (Node* shine : shiningParticles) shine->removeFromParent();
    shiningParticles.clear();
}

// The index counts from 0 here, unlike touchedExample: 2 puts the shine at 407 + 2 * 582 = 1571.
// The wait runs on the scene, and at its end all the shining particles are removed, not just this
// one.
void WordWindowScene::playRightAnswerEffect(int index, Seconds duration) {
    createShiningParticle({kCardX + kCardPitch * float(index), kCardY});
    run(sequence(wait(duration), [this] { releaseShiningParticle(); }));
}
