// How the word kicker lays out its field, its balloon and its cards.
#include "base/Random.h"
#include "core/CCAppController.h"
#include "engine/Actions.h"
#include "engine/ProgressTimer.h"
#include "engine/TextureCache.h"
#include "games/wordquiz/wordkicker/WordKickerScene.h"
#include "locale/GameSoundManager.h"
#include "locale/VoiceMoldManager.h"
#include "toolkit/Fonts.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Labels.h"

namespace WordKicker {

const char* const fontName = kBoldFont;
const Color textColor{49, 38, 38, 255};
// A deeper red and blue than the first ones, so that the answer stands at 4.5:1 on its balloon.
const Color timeoverAnswerColor{200, 0, 0, 255};
const Color correctAnswerColor{0, 100, 180, 255};

namespace {

// Sizes and places inside the game node are in units of a window of this height. init() scales the
// node to fit, so a window 900 high shows it at 0.5.
constexpr float kDesignHeight = 1800;
constexpr float kProblemPanelRise = 527;  // of the balloon's middle, where the window lets it
constexpr float kBandGap = 20;            // between the balloon and the band of the back arrow
// Play starts with the panel moved out of the window, and kAnswerPanelShown brings it back to this
// same place.
constexpr Vec2 kAnswerPanelPlace{0, -630};

constexpr Rect kBalloonInsets{200, 0, 21, 380};
constexpr Size kFirstBalloonSize{1200, 380};
constexpr float kBalloonMiddle = 190;
constexpr float kSpeakerInset = 76;  // from the balloon's left edge
constexpr float kTextInset = 74;     // from the speaker
constexpr float kBalloonTail = 175;  // right of the text
// What the widest balloon leaves of the window's width, beside the speaker and the insets of its
// text.
constexpr float kScreenMargin = 100 + 72 + 72;

constexpr Rect kCardInsets{70, 0, 88, 190};
constexpr float kCardHeight = 190;
constexpr float kCardPadding = 144;  // around a card's text
constexpr float kCardGap = 72;       // between the columns
constexpr float kCardRow = 100;
constexpr float kCardLabelRise = 25;
constexpr float kCardFontSize = 120;
// The cards and their texts stand in front of the whole field: as they come in, they rise a moment
// past their place, over the goal's foot, whose front posts are drawn out of turn.
constexpr float kCardsZ = kFlyingZ + 1;

constexpr Rect kGapInsets{20, 0, 164, 18};
constexpr float kGapDepth = 60;  // of the line below the text
constexpr float kGapHeight = 18;
constexpr float kRowOffset = 70;  // of each of two rows from the middle

constexpr float kSpokenFontSize = 120, kSpokenGap = 600;
constexpr float kSilentFontSize = 180, kSilentGap = 300;  // the child reads alone
constexpr float kKickSpeedUp = 1.2f;
constexpr int kSpeakTag = 1;

constexpr char kTimeBarTrack[] = "timebar_track.png";
constexpr char kTimeBarFill[] = "timebar_fill.png";
constexpr float kTimeBarDrop = 40;  // of its middle below the balloon

constexpr Vec2 kCornerInset{25, 25};
constexpr float kCountdownDrop = 125;
constexpr float kCountdownFontSize = 80;

// A bounding box is in the coordinates of the node's parent, so the touch is converted by the
// parent and not by the node. A node without a parent contains no touch.
bool isInside(const Node& node, const Touch& touch) {
    return node.parent() && node.boundingBox().contains(node.parent()->toLocal(touch.location));
}

}  // namespace

Ref<Scene> WordKickerScene::createScene(const std::string& levelID, GAMETYPE type) {
    modeSettings() = ModeSettings::forType(type);
    const Ref<Scene> scene = create<Scene>();
    const Ref<WordKickerScene> layer = create<WordKickerScene>();
    // The level comes after the layer is created, which is early enough: it is first used when
    // startGame() loads the table.
    layer->setLevel(MavoUtil::stoi(levelID));
    scene->add(layer);
    return scene;
}

std::string WordKickerScene::picture(std::string_view name) const {
    return _mode.resourcePath + std::string(name);
}

// Builds the nodes once; the problems later refill them. A parent has to exist before the helper
// that hangs something in it: the answer panel before the cards, the balloon before the speaker,
// the problem panel before the time bar.
bool WordKickerScene::init() {
    const Size size = contentSize();
    const float scale = size.height / kDesignHeight;
    addIfAny(Sprite::create(picture("bg.png")),
             {.at = {size.width / 2, 0}, .anchor = Anchor::MiddleBottom, .scale = scale});
    _gameNode = add(create<Node>(), {.at = size.middle(), .scale = scale});
    // The balloon stands below the band of the back arrow and the dots, so that the widest one
    // can take the window's width.
    const Rect free = freeArea(*_gameNode);
    // The lower of two heights wins. The balloon's middle must stay 190 + 20 below the top of the
    // free area: with a top at 800 that allows 590 and the usual 527 stands, with a top at 700 it
    // allows only 490.
    _problemPanelShown = {
        0, std::min(kProblemPanelRise, free.maxY() - kFirstBalloonSize.height / 2 - kBandGap)};
    _problemPanel = _gameNode->add(create<Node>(), {.at = _problemPanelShown, .visible = false});

    _goalpost = _gameNode->add(create<WordKicker_NodeGoalpost>());
    _goalkeeper = _gameNode->add(create<WordKicker_NodeBirdGoalkeeper>());
    _kicker = _gameNode->add(create<WordKicker_NodeBirdKicker>());
    _ball = _gameNode->add(create<WordKicker_NodeBall>());
    _goalpost->createSprites();
    _goalkeeper->createSprites();
    _kicker->createSprites();
    _ball->createSprites();

    _answerPanel = _gameNode->add(create<Node>(), {.at = kAnswerPanelPlace, .visible = false});
    makeExampleButtons();

    _balloon = _problemPanel->add(
        NineSlice::create(picture("WardKicker_image_yellow.png"), {.centre = kBalloonInsets}),
        {.size = kFirstBalloonSize});
    makeSpeakerButton();
    makeTimeBar();
    _problemTextNode = _balloon->add(
        create<Node>(), {.at = {speakerWidth() + kSpeakerInset + kTextInset, kBalloonMiddle}});
    // The widest text that still leaves the balloon inside the window. In a free width of 2400
    // with a speaker 100 wide it is 2400 - (100 + 76 + 74 + 244) = 1906. calcBalloonSize() shrinks
    // longer rows to it.
    _maxTextWidth = free.size.width - (speakerWidth() + kSpeakerInset + kTextInset + kScreenMargin);

    addBackButton(*this);
    _progress = addProgressIndicator(*this);

    if (CCAppController::isDebug()) {
        // Skipping takes the way of a tap on the right card, so the answer is recorded and a shot
        // is played. It does nothing while touches are off, as during a sequence, which would
        // otherwise be started twice.
        addSkipButton(*this, [this] {
            if (_touchEnabled) onExampleSelected(_correctCard, false);
        });
        // The label is made in debug mode only, so the timer's methods test for it before they
        // write to it.
        _countdownLabel =
            add(MavoUtil::createLabel("0", kCountdownFontSize, {}, fontName, textColor,
                                      Align::Center, VerticalAlign::Center),
                {.at = {size.width - kCornerInset.x, size.height - kCountdownDrop},
                 .anchor = Anchor::TopRight});
    }
    return true;
}

// Below the balloon, while a problem has a time limit: the time that is left, running out.
void WordKickerScene::makeTimeBar() {
    _timeBar = _problemPanel->add(
        create<Node>(),
        {.at = {0, -kFirstBalloonSize.height / 2 - kTimeBarDrop}, .visible = false});
    _timeBar->addIfAny(Sprite::create(sharedPicture(kTimeBarTrack)));
    // Without its picture there is no fill, and the timer then runs without a moving bar; its
    // methods test `_timeFill` for that reason.
    if (Ref<ProgressTimer> fill = ProgressTimer::create(sharedPicture(kTimeBarFill))) {
        // The fill is fixed at its left end and changes in width only, so it shrinks to the left
        // as the progress falls from full to 0.
        fill->setMidpoint({0, 0.5f});
        fill->setBarChangeRate({1, 0});
        _timeFill = _timeBar->add(fill);
    }
}

void WordKickerScene::onExit() {
    // Timers and waiting actions call back into this scene, so they have to end when it leaves.
    cancelAllTimers();
    stopAllActions();
    sounds().stopAllEffects();
    frameCache().removeUnused();
    textureCache().removeUnused();
}

// The cards

void WordKickerScene::makeExampleButtons() {
    const float width = contentSize().width;
    _minCardLabelWidth = 748;
    _cardWidth = _minCardLabelWidth + kCardPadding;
    // Half the width less three and a half gaps. At a width of 2400 that is 1200 - 252 = 948,
    // which makes a card 1092 wide; two cards and the gap between them take 2256 and leave 72 on
    // either side.
    _maxCardLabelWidth = width / 2 - 3 * kCardGap - kCardGap / 2;
    for (int index = 0; index < kCardCount; ++index) {
        _cards[index] = _answerPanel->add(
            NineSlice::create(picture("card_on.png"), {.centre = kCardInsets}), {.name = "card"});
        _cardLabels[index] =
            _answerPanel->add(MavoUtil::createLabel("", kCardFontSize, {}, fontName, textColor,
                                                    Align::Center, VerticalAlign::Center),
                              {.name = "answer"});
        _cards[index]->setGlobalZOrder(kCardsZ);
        _cardLabels[index]->setGlobalZOrder(kCardsZ);
    }
    // These places only hold until the first problem: makeExamples() sets them anew from the width
    // that the texts need.
    const float x = (_maxCardLabelWidth + kCardPadding) / 2 + kCardGap / 2;
    const Vec2 places[] = {{-x, kCardRow}, {x, kCardRow}, {-x, -kCardRow}, {x, -kCardRow}};
    for (int index = 0; index < kCardCount; ++index) {
        makeExampleButtons_sub(_cards[index], _cardLabels[index], places[index].x, places[index].y);
    }
}

void WordKickerScene::makeExampleButtons_sub(NineSlice* card, Label* label, float x, float y) {
    card->apply({.at = {x, y}, .size = {_cardWidth, kCardHeight}});
    label->setPosition({x, y + kCardLabelRise});
    // The listening is kept in the list that setTouchEnabled() goes through, together with the
    // speaker's, so that all of them go on and off at once.
    _choiceListenings.push_back(card->listen({
        .began =
            [this, card](const Touch& touch) {
                if (!_touchEnabled || !isInside(*card, touch)) return false;
                setCardPicture(card, "card_on_down.png");
                return true;
            },
        .moved =
            [this, card](const Touch& touch) {
                if (!_touchEnabled) return;
                setCardPicture(card, isInside(*card, touch) ? "card_on_down.png" : "card_on.png");
            },
        .ended =
            [this, card](const Touch& touch) {
                // Touches can go off while a finger is down, for instance when the time runs out.
                // Such a press must not count as a choice when it lifts.
                if (!_touchEnabled) return;
                setCardPicture(card, "card_on.png");
                if (isInside(*card, touch)) onExampleSelected(card, true);
            },
        .cancelled = [this, card](const Touch&) { setCardPicture(card, "card_on.png"); },
    }));
    _choiceListenings.back().setEnabled(_touchEnabled);
}

void WordKickerScene::setCardPicture(NineSlice* card, std::string_view name) {
    // The size is given again with every picture, from `_cardWidth`. A new width therefore takes
    // effect when it is stored first and the pictures are set afterwards, as makeExamples() does.
    card->setPicture(picture(name));
    card->setContentSize({_cardWidth, kCardHeight});
}

// Changes the look of the cards only. Whether they can be tapped is up to setTouchEnabled().
void WordKickerScene::resetExampleButtons(bool on) {
    for (NineSlice* card : _cards) setCardPicture(card, on ? "card_on.png" : "card_off.png");
}

// Every card that shows the answer is right, also when a wrong answer is written as the answer.
void WordKickerScene::showAnswerCards() {
    resetExampleButtons(false);
    for (int index = 0; index < kCardCount; ++index) {
        if (currentProblem().isAnswer(_answerTexts[index])) {
            setCardPicture(_cards[index], "card_on_down.png");
        }
    }
}

// Deals the answers of the current problem to the cards. The text at an index of `_answerTexts`
// belongs to the card and the label at the same index, and onExampleSelected() finds the chosen
// text that way, so the three arrays must keep one order.
void WordKickerScene::makeExamples() {
    _answerPanel->setVisible(true);
    const WordKickerProblemStruct& problem = currentProblem();
    _answerTexts = {problem.wrongAnswer1, problem.wrongAnswer2, problem.wrongAnswer3,
                    problem.answer};
    zavedorovu::Random::shuffle(_answerTexts);

    float widest = 0;
    for (int index = 0; index < kCardCount; ++index) {
        _cardLabels[index]->setText(_answerTexts[index]);
        // A long text of the problem before may have left the label shrunk, so it returns to full
        // size before it is measured.
        _cardLabels[index]->setScale(1);
        widest = std::max(widest, _cardLabels[index]->width());
    }
    _correctCard = nullptr;  // the first card, in card order, that shows the answer
    for (int index = 0; index < kCardCount && !_correctCard; ++index) {
        if (problem.isAnswer(_answerTexts[index])) _correctCard = _cards[index];
    }

    // All four cards take the width of the widest text, within limits. With limits of 748 and 948,
    // a widest text of 600 gives 748, one of 800 gives 800, and one of 1200 gives 948.
    const float labelWidth =
        widest < _minCardLabelWidth ? _minCardLabelWidth : std::min(widest, _maxCardLabelWidth);
    _cardWidth = labelWidth + kCardPadding;
    resetExampleButtons(true);

    // Half a card and half a gap from the middle: cards 892 wide stand at 446 + 36 = 482 to either
    // side, which leaves 72 between them.
    const float x = _cardWidth / 2 + kCardGap / 2;
    const Vec2 places[] = {{-x, kCardRow}, {x, kCardRow}, {-x, -kCardRow}, {x, -kCardRow}};
    for (int index = 0; index < kCardCount; ++index) {
        Label* label = _cardLabels[index];
        // Each long text shrinks by its own factor, so that the shorter ones beside it keep their
        // size: 1200 on a width of 948 is shown at 0.79.
        if (label->width() >= labelWidth) label->setScale(labelWidth / label->width());
        _cards[index]->setPosition(places[index]);
        label->setPosition(places[index] + Vec2{0, kCardLabelRise});
    }
}

// The balloon

void WordKickerScene::makeSpeakerButton() {
    _speakerButton = _balloon->add(Sprite::create(picture("WardKicker_button_speaker_normal.png")),
                                   {.name = "speaker"});
    const Vec2 place{speakerWidth() / 2 + kSpeakerInset, kBalloonMiddle};
    _speakerButton->setPosition(place);
    _kickerMark = _balloon->add(Sprite::create(picture("WardKicker_image_thumbnail_kicker.png")),
                                {.at = place});
    _keeperMark = _balloon->add(Sprite::create(picture("WardKicker_image_thumbnail_keeper.png")),
                                {.at = place});

    Sprite* speaker = _speakerButton;
    const auto show = [this, speaker](std::string_view name) {
        speaker->setPicture(picture(name));
    };
    _choiceListenings.push_back(speaker->listen({
        .began =
            [this, speaker, show](const Touch& touch) {
                const bool isShown = speaker->isVisibleWithAncestors();
                // The button is hidden while a bird's mark stands in its place, and its panel is
                // hidden between problems. A touch there must not start the speech, so visibility
                // is tested along with the flag.
                if (!_touchEnabled || _isSpeaking || !isShown || !isInside(*speaker, touch)) {
                    return false;
                }
                show("wardkicker_button_speaker_playing.png");
                return true;
            },
        .moved =
            [this, speaker, show](const Touch& touch) {
                if (!_touchEnabled) return;
                show(isInside(*speaker, touch) ? "wardkicker_button_speaker_playing.png"
                                               : "wardkicker_button_speaker_normal.png");
            },
        .ended =
            [this, speaker, show](const Touch& touch) {
                show("wardkicker_button_speaker_normal.png");
                if (_touchEnabled && isInside(*speaker, touch)) touchSpeakerButton(false, true);
            },
        .cancelled = [show](const Touch&) { show("wardkicker_button_speaker_normal.png"); },
    }));
    _choiceListenings.back().setEnabled(_touchEnabled);
}

// Switches the listenings and the flag together. The flag is needed besides them, as the handlers
// and the skip button ask it at the moment they run.
void WordKickerScene::setTouchEnabled(bool enabled) {
    _touchEnabled = enabled;
    for (Listening& listening : _choiceListenings) listening.setEnabled(enabled);
    // A finger held on the speaker is not heard when it lifts.
    if (!enabled) _speakerButton->setPicture(picture("wardkicker_button_speaker_normal.png"));
}

// A problem without speech has nothing to play, so the goalkeeper's mark takes the place of the
// button.
void WordKickerScene::resetBirdMarkInBalloon() {
    const bool speaks = !currentProblem().speechText.empty();
    _speakerButton->setVisible(speaks);
    _keeperMark->setVisible(!speaks);
    _kickerMark->setVisible(false);
}

void WordKickerScene::showProblem() {
    showBalloon(Answer::Gap);
}

void WordKickerScene::showTimeoverBalloon() {
    showBalloon(Answer::TimeOver);
}

void WordKickerScene::showAnswerBalloon() {
    showBalloon(Answer::Correct);
}

// Draws the current problem anew in one of three forms: with a gap, with the answer after the time
// is over, or with the right answer. The gap form also deals the cards, and the right answer marks
// them; after a timeover start_timeover() marks them itself.
void WordKickerScene::showBalloon(Answer answer) {
    _problemPanel->setVisible(true);
    _problemTextNode->removeAllChildren();

    const WordKickerProblemStruct& problem = currentProblem();
    const std::string& text = problem.problemText;
    const int pos = problem.answerPos, length = problem.answerLength;
    const int lineBreak = problem.lineBreakPos;
    const bool shown = answer != Answer::Gap, timeover = answer == Answer::TimeOver;
    float upper = 0, lower = 0;
    // Covers a text without a break, whose position is -1, and a break at 0, which would leave the
    // upper row empty.
    if (lineBreak < 1) {
        upper = makeProblemLabels(text, pos, length, 0, shown, timeover);
    } else {
        // The lower row starts at its first word, under the upper row's first, whether the
        // break was put before or after a blank.
        const int lowerStart = int(text.find_first_not_of(' ', std::size_t(lineBreak)));
        // The blanks stay when nothing but blanks follows, where the search gives -1, and when the
        // answer itself begins within them: cutting them off would make its position in the row
        // negative, which stands for a row without an answer.
        const bool keepsBlanks = lowerStart < 0 || (pos >= lineBreak && pos < lowerStart);
        const int start = keepsBlanks ? lineBreak : lowerStart;
        const std::string upperRow = text.substr(0, std::size_t(lineBreak));
        const std::string lowerRow = text.substr(std::size_t(start));
        // The answer lies wholly in one row, because the parser refuses a break inside the
        // brackets. The other row gets -1 for no answer.
        if (pos < lineBreak) {
            upper = makeProblemLabels(upperRow, pos, length, kRowOffset, shown, timeover);
            lower = makeProblemLabels(lowerRow, -1, 0, -kRowOffset, shown, timeover);
        } else {
            upper = makeProblemLabels(upperRow, -1, 0, kRowOffset, shown, timeover);
            lower = makeProblemLabels(lowerRow, pos - start, length, -kRowOffset, shown, timeover);
        }
    }

    _balloon->setPicture(picture(answer == Answer::Correct ? "WardKicker_image_green.png"
                                                           : "WardKicker_image_yellow.png"));
    // The cards come before the width below, which for a silent problem depends on the
    // `_cardWidth` that makeExamples() sets.
    if (answer == Answer::Gap) makeExamples();
    if (answer == Answer::Correct) showAnswerCards();

    // A silent problem gets a balloon as wide as the two columns of cards. The terms taken off
    // here are the ones calcBalloonSize() adds again, so cards of 892 give 2 * 892 + 72 = 1856,
    // unless the text limit cuts it.
    const float width = problem.speechText.empty() ? 2 * _cardWidth + kCardGap - kSpeakerInset -
                                                         speakerWidth() - kBalloonTail
                                                   : std::max(upper, lower);
    calcBalloonSize(width);
}

// Lays out one row from left to right as up to three pieces: the text before the answer, the gap
// or the answer, and the rest. Returns the width by which the balloon is sized. Positions are in
// bytes, as the parser counted them.
float WordKickerScene::makeProblemLabels(const std::string& text, int answerPos, int answerLength,
                                         float y, bool showAnswer, bool timeover) {
    const bool speaks = !currentProblem().speechText.empty();
    // Rows of the large size, 140 apart, run into each other: two rows take the spoken size.
    const bool oneOfTwoRows = y != 0;
    const float fontSize = speaks || oneOfTwoRows ? kSpokenFontSize : kSilentFontSize;
    const float gap = speaks ? kSpokenGap : kSilentGap;
    const auto addLabel = [&](const std::string& part, Color colour, float x) {
        return _problemTextNode->add(
            MavoUtil::createLabel(part, fontSize, {}, fontName, colour, Align::Center,
                                  VerticalAlign::Center),
            {.at = {x, y}, .anchor = Anchor::MiddleLeft, .name = "problem"});
    };

    if (answerPos < 0) return addLabel(text, textColor, 0)->width();
    float x = 0, width = 0;
    if (answerPos > 0) x = width = addLabel(text.substr(0, answerPos), textColor, 0)->width();
    if (showAnswer) {
        const Color colour = timeover ? timeoverAnswerColor : correctAnswerColor;
        x += addLabel(text.substr(answerPos, answerLength), colour, x)->width();
    } else {
        _problemTextNode->add(
            NineSlice::create(picture("WardKicker_image_line.png"), {.centre = kGapInsets}),
            {.at = {x, y - kGapDepth}, .anchor = Anchor::MiddleLeft, .size = {gap, kGapHeight}});
        x += gap;
    }
    // `x` follows the real pieces while `width` counts the gap in either case. With 300 before the
    // answer, a gap of 600 and 200 after it, the result is 1100, also when an answer 250 wide is
    // shown, so the balloon does not jump.
    width += gap;  // the answer counts as the gap, so that a row keeps its width
    const std::size_t rest = std::size_t(answerPos + answerLength);
    if (rest < text.size()) width += addLabel(text.substr(rest), textColor, x)->width();
    return width;
}

void WordKickerScene::calcBalloonSize(float width) {
    width = std::min(width, _maxTextWidth);
    _balloon->setContentSize(
        {speakerWidth() + kSpeakerInset + width + kBalloonTail, kFirstBalloonSize.height});
    // The row's real right edge can lie beyond the counted width, when the answer is wider than
    // the gap or the limit has cut the width. Labels that reach 1250 in a width of 1000 are shown
    // at 0.8; shorter ones are not enlarged, and an empty node keeps 1.
    float natural = 0;
    for (const Ref<Node>& child : _problemTextNode->children()) {
        natural = std::max(natural, child->position().x + child->width());
    }
    _problemTextNode->setScale(natural > 0 ? std::min(width / natural, 1.0f) : 1);
}

// Speech

void WordKickerScene::touchSpeakerButton(bool isAnswer, bool restoreMarks) {
    _isSpeaking = true;
    _speakerButton->setVisible(false);
    _kickerMark->setVisible(isAnswer);
    _keeperMark->setVisible(!isAnswer);
    if (isAnswer) {
        _kicker->setAnimation_2_kick_success();
    } else {
        _goalkeeper->setAnimation_6_speak();
    }
    const std::string& speech = currentProblem().speechText;
    float duration = getDuration(speech);
    VoiceMoldManager::shared().speak(speech);
    // The kicker's turn is counted shorter than the recorded duration: 2.4 seconds become 2.
    if (isAnswer) duration /= kKickSpeedUp;

    // A choice can come while the goalkeeper still speaks. The end of that earlier speech has to
    // be dropped, or it would clear `_isSpeaking` and change the marks in the middle of the new
    // one.
    stopActions(kSpeakTag);
    run(sequence(wait(duration),
                 [this, isAnswer, restoreMarks] {
                     _isSpeaking = false;
                     if (restoreMarks) resetBirdMarkInBalloon();
                     if (isAnswer) {
                         _kicker->setAnimation_1_idle();
                     } else {
                         _goalkeeper->setAnimation_5_idle();
                     }
                 }),
        kSpeakTag);
}

}  // namespace WordKicker
