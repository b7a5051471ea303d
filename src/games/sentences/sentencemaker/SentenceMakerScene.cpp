/*
 * Runs the sentence maker's level, one problem after another. setLevel loads the problems, onEnter
 * builds the lasting frame, and createGame clears and redraws the page, blanks and cards for each
 * problem. Cards report being picked, moved and released; a release over the blank with the same
 * text links the two, and once all blanks are linked onSolve speaks the sentence and leads to the
 * next problem or the end. A blank and its card point at each other, and the tray is laid out from
 * the cards that have no blank.
 */
#include "games/sentences/sentencemaker/SentenceMakerScene.h"

#include <cmath>

#include "base/Log.h"
#include "base/MavoUtil.h"
#include "base/Palette.h"
#include "core/CCAppController.h"
#include "core/NativeAlert.h"
#include "engine/Actions.h"
#include "engine/ColorLayer.h"
#include "engine/Files.h"
#include "games/sentences/Shuffle.h"
#include "games/sentences/sentencemaker/Layout.h"
#include "locale/GameSoundManager.h"
#include "locale/LanguageManager.h"
#include "locale/SoundEffect.h"
#include "locale/VoiceMoldManager.h"
#include "toolkit/DurationSheet.h"
#include "toolkit/Fonts.h"
#include "toolkit/GameFrame.h"
#include "toolkit/JsonFile.h"
#include "toolkit/Labels.h"
#include "toolkit/Levels.h"

using SentenceMakerSpace::kPickEffectSound;
using SentenceMakerSpace::kSnapEffectSound;
using SentenceMakerSpace::kSolveEffectSound;
using namespace zavedorovu::sentencemaker;

// Holds the window's size only once onEnter has run.
Size SentenceMakerSpace::winSize;

namespace {

constexpr char kBackground[] = "SentenceMaker/sentencemaker_bg.jpg";
constexpr char kSketchbook[] = "SentenceMaker/sentencemaker_sketchbook.png";
constexpr char kBinding[] = "SentenceMaker/sentencemaker_binding.png";
constexpr char kWordTray[] = "SentenceMaker/sentencemaker_wordtray.png";
constexpr char kImageFolder[] = "SentenceMaker/images/";
constexpr char kSpeaker[] = "ComprehensionTest/Common/comprehension_speaker_normal.png";
constexpr char kPressedSpeaker[] = "ComprehensionTest/Common/comprehension_speaker_active.png";
constexpr char kSentenceDurations[] = "SentenceMaker/sentence_sound_duraion.json";

constexpr Size kGameArea{2560, 1800};
// The page is as wide as the tray, to hold the longest sentence once its cards are in, so its top
// is lowered from the game area's top edge to below the back button, which it would meet there.
constexpr float kSketchbookTop = 1560;
constexpr Size kImageBox{1000, 640};
constexpr float kImageRise = 100;
constexpr Vec2 kSpeakerInset{130, 180};
constexpr Vec2 kBlankLinePlace{1280, 700};
constexpr float kBlankGap = 20;
// Twice the cards' text: at the cards' own size the full stop was a dot of a few pixels on a
// small window.
constexpr float kPeriodSize = 160;
constexpr float kTrayTop = 400;
constexpr float kTrayHeight = 400;
// Moving the area does not move the cards, since the rows are centred afterwards on the game
// area's middle and on kTrayRowsMiddle. What counts is its width, which decides where a row ends.
constexpr Vec2 kTrayOffset{50, -820};  // of the cards' area, from the game area's middle
// The cards' rows are centred on the tray picture's face, above its lower edge, rather than hung
// from the area's top, which left the tray's top empty and put the second row on that edge.
constexpr float kTrayRowsMiddle = 221;
// Cards that stay in the tray close up when one leaves it or comes back.
constexpr Seconds kTraySlideTime = 0.2f;
constexpr float kTraySlideRate = 2;

constexpr Seconds kSpeechDelay = 0.6f;
constexpr Seconds kAfterSpeech = 0.6f;
constexpr Seconds kNextProblemDelay = 1;
constexpr Seconds kPopupDelay = 1;

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

// A missing key, or a table that is not an object, counts as 0 seconds. The value may be a number
// or a string: 1.5 and "1.5" read the same.
double secondsIn(const Json::Value& table, const std::string& key) {
    if (!table.isObject() || !table.isMember(key)) return 0;
    const Json::Value& value = table[key];
    return MavoUtil::stod(value.isString() ? value.asString() : value.toStyledString());
}

// The game waits each length out, so one that no voice could take is left out, and the sound is
// taken to be as short as one that the table lacks.
void dropUnlikelyLengths(const std::string& path, Json::Value& table) {
    if (!table.isObject()) return;
    // getMemberNames returns a list of its own, so members can be removed while it is walked.
    for (const std::string& key : table.getMemberNames()) {
        const double seconds = secondsIn(table, key);
        // isfinite also turns away NaN and infinity. A length of 0 is kept, and one of exactly the
        // limit is not.
        if (std::isfinite(seconds) && seconds >= 0 && seconds < kLongestSpokenLength) continue;
        logError("{}: the length of \"{}\" is not from 0 to {} seconds", path, key,
                 kLongestSpokenLength);
        table.removeMember(key);
    }
}

}  // namespace

Ref<Scene> SentenceMakerScene::createScene(int level) {
    const Ref<SentenceMakerScene> game = create<SentenceMakerScene>();
    game->setLevel(level);
    return sceneWith(game);
}

// Must come before the scene is entered: it loads the problems that onStart expects to find.
void SentenceMakerScene::setLevel(int level) {
    level_ = level;
    answerLog_.level = level;
    initData();
}

void SentenceMakerScene::initData() {
    // The table gets the cards' own width function, so its check of the tray rests on the widths
    // of real cards. The table itself is dropped afterwards; only this level's problems and the
    // highest level are kept.
    const ProblemTable table(readLevelFile(kDataFile), WordItem::widthFor);
    const std::string language = currentLanguageTag();
    problems_ = table.problemsOf(language, level_);
    problemCount_ = int(problems_.size());
    maxLevel_ = table.maxLevel(language);
    bottomWords_.clear();
}

std::vector<int> SentenceMakerScene::getCandidateLevelIDs() const {
    // Stays empty when the language has no problems, as maxLevel_ is then 0.
    std::vector<int> levels;
    for (int level = 1; level <= maxLevel_; ++level) levels.push_back(level);
    return levels;
}

void SentenceMakerScene::onEnter() {
    const Rect window = visibleArea(*this);
    SentenceMakerSpace::winSize = window.size;
    add(createBackgroundSprite(kBackground));
    gameArea_ =
        add(create<Node>(), {.at = window.middle(), .anchor = Anchor::Middle, .size = kGameArea});
    progressIndicator_ = addProgressIndicator(*this);
    // Added after the game area and before the back button, so that when it is enabled it covers
    // the cards but not the way out.
    Node* blocker = add(create<Node>(), {.at = window.origin, .size = window.size});
    touchBlocker_ = blocker->listen({.began = [](const Touch&) { return true; }});
    touchBlocker_.setEnabled(false);
    addBackButton(*this);
    onStart();
}

void SentenceMakerScene::onStart() {
    if (problems_.empty()) {
        // Stops here with the table and level named, before createGame would fail on the empty
        // list.
        throw std::out_of_range(fmt::format("{} has no level {}", kDataFile, level_));
    }
    currentProblem_ = 1;
    progressIndicator_->setMax(problemCount_);
    parseSoundDurationJson();
    createGame(1);
    addSkipButton(*this, [this] {
        // A second onSolve during the closing speech would queue another step forward and skip a
        // problem.
        if (!solving_) onSolve();
    });
}

// Takes the problem's number from 1. Removing the children ends the life of the old cards and
// blanks, so the lists of plain pointers to them must be emptied as well; drawPage does that for
// blanks_.
void SentenceMakerScene::createGame(int n) {
    gameArea_->removeAllChildren();
    touchBlocker_.setEnabled(false);
    solving_ = false;
    // The same turn_ is handed to the cards of every problem, so it is passed on between one set
    // and the next.
    turn_->pass();
    bottomWords_.clear();
    cards_.clear();
    progressIndicator_->setCurrent(n);
    problem_ = problems_.at(n - 1);

    // The page comes first, as the sound button and the picture are placed on it. The cards come
    // last and so lie over the page and the tray.
    sketchbook_ =
        gameArea_->add(Sprite::create(kSketchbook),
                       {.at = {kGameArea.width / 2, kSketchbookTop}, .anchor = Anchor::MiddleTop});
    sketchbook_->add(Sprite::create(kBinding), {.at = sketchbook_->middle()});
    gameArea_->add(Sprite::create(kWordTray),
                   {.at = {kGameArea.width / 2, kTrayTop}, .anchor = Anchor::MiddleTop});
    createSoundButton();
    drawPage();
    drawQuestionImage();
    drawBottomItems();
}

// Lays out blanks only; plain words are not drawn, and the full stop is a label of its own. Two
// blanks of 160 get their centres at 100 and 280, the line ends at 360 and the full stop stands at
// 380.
void SentenceMakerScene::drawPage() {
    const Ref<Node> line = create<Node>();
    line->setAnchor(Anchor::Middle);
    blankLine_ = line.get();
    blanks_.clear();
    float x = 0;
    for (const Word& word : problem_.words) {
        if (!word.isBlank) continue;
        const Ref<GreenDashedRect> blank = GreenDashedRect::create();
        blank->index = int(blanks_.size()) + 1;
        blank->answer = word.text;
        x += blank->width() / 2 + kBlankGap;
        blankLine_->add(blank, {.at = {x, 0}});
        blanks_.push_back(blank.get());
        x += blank->width() / 2;
    }
    gameArea_->add(line);
    blankLine_->add(MavoUtil::createLabel(".", kPeriodSize, {}, kBoldFont, palette::kInk,
                                          Align::Left, VerticalAlign::Center),
                    {.at = {x + kBlankGap, 0}, .name = "period"});
    // The width is known only now. It is not changed later, because the line grows evenly to both
    // sides of its middle.
    blankLine_->apply({.at = kBlankLinePlace, .size = {x, 10}});
}

void SentenceMakerScene::drawQuestionImage() {
    const std::string path = fmt::format("{}{}", kImageFolder, problem_.imageName);
    const Ref<Sprite> picture = files::exists(path) ? Sprite::create(path) : nullptr;
    if (!picture) {
        // A missing picture is reported, but the problem goes on without one.
        NativeAlert::show("Image does not exist.", path, "OK");
        return;
    }
    // The smaller ratio keeps the whole picture in the box: one of 500 by 400 is scaled by 1.6,
    // not 2, to 800 by 640.
    picture->setScale(
        std::min(kImageBox.width / picture->width(), kImageBox.height / picture->height()));
    sketchbook_->add(picture, {.at = sketchbook_->middle() + Vec2{0, kImageRise},
                               .anchor = Anchor::Middle,
                               .name = "picture"});
}

ui::Button* SentenceMakerScene::createSoundButton() {
    const Ref<zavedorovu::Button> button = zavedorovu::Button::create(kSpeaker, kPressedSpeaker);
    button->addClickEventListener([this](zavedorovu::Button&, const Touch&) {
        VoiceMoldManager::shared().speak(problem_.sentence);
    });
    return sketchbook_->add(button,
                            {.at = {kSpeakerInset.x, sketchbook_->height() - kSpeakerInset.y},
                             .anchor = Anchor::TopLeft});
}

void SentenceMakerScene::drawBottomItems() {
    bottomWords_ = problem_.shuffledCardTexts();
    // Shuffled before the long texts are added, so that those stay at the end of the tray.
    zavedorovu::sentences::shuffleWithRand(bottomWords_);
    for (const std::string& text : problem_.longCardTexts()) bottomWords_.push_back(text);

    const Size area{trayWidthFor(problem_), kTrayHeight};
    const Vec2 middle = kGameArea.middle() + kTrayOffset;
    // Fully transparent: it serves only to hold the size that layOutTray reads.
    wordTrayArea_ = gameArea_->add(ColorLayer::create(Color{100, 100, 100, 0}, area));
    // Makes the layer heed its anchor, so that the place below is its middle.
    wordTrayArea_->setPlacedByCorner(false);
    wordTrayArea_->apply({.at = middle, .anchor = Anchor::Middle});
    for (const std::string& text : bottomWords_) {
        cards_.push_back(gameArea_->add(createWordItem(text)));
    }
    layOutTray(/*slide=*/false);
}

// The cards that are in no blank, in their order, row by row, each row centred on the tray.
void SentenceMakerScene::layOutTray(bool slide) {
    std::vector<WordItem*> resting;
    std::vector<float> widths;
    for (WordItem* card : cards_) {
        // A card in the hand that came from the tray has no blank and still counts here, so its
        // gap stays open until it is dropped in a blank.
        if (card->blank) continue;
        resting.push_back(card);
        widths.push_back(card->width());
    }
    const Rect area = Rect::around(kGameArea.middle() + kTrayOffset, wordTrayArea_->contentSize());
    const std::vector<Vec2> places = rowsCentredOn(
        centredRows(trayPlaces(widths, area), widths, kGameArea.width / 2), kTrayRowsMiddle);
    for (std::size_t index = 0; index < resting.size(); ++index) {
        WordItem& card = *resting[index];
        // Set for a held card too, though it is not moved, so that it later returns to its
        // up-to-date place.
        card.setOriginPos(places[index]);
        if (card.isHeld() || card.position() == places[index]) continue;
        if (slide) {
            card.run(easeOut(moveTo(kTraySlideTime, places[index]), kTraySlideRate));
        } else {
            card.setPosition(places[index]);
        }
    }
}

Ref<WordItem> SentenceMakerScene::createWordItem(const std::string& text) {
    const Ref<WordItem> card = create<WordItem>();
    card->initWord(text);
    card->moveInTurnWith(turn_);
    // The callbacks belong to the card, so they hold a plain reference to it; a counted one would
    // keep the card alive for ever.
    WordItem& it = *card;
    card->onPicked = [this, &it] {
        sounds().playEffectSound(kPickEffectSound);
        // Ends a slide that would otherwise pull the card away from the finger.
        it.stopAllActions();
        // Read before unlink, which clears it.
        const bool fromBlank = it.blank != nullptr;
        unlink(it);
        if (fromBlank) layOutTray(/*slide=*/true);
    };
    card->onMoved = [this, &it](const Touch& touch) { onCardMoved(it, touch); };
    card->onReleased = [this, &it](const Touch& touch) { onCardReleased(it, touch); };
    return card;
}

// Both pointers must be set and cleared together. Neither side's earlier partner is released here,
// so the caller unlinks it first.
void SentenceMakerScene::link(GreenDashedRect& blank, WordItem& card) {
    blank.wordItem = &card;
    card.blank = &blank;
}

// Works for a card that is in no blank as well.
void SentenceMakerScene::unlink(WordItem& card) {
    if (card.blank) card.blank->wordItem = nullptr;
    card.blank = nullptr;
    card.setSnapped(false);
}

// Makes room around a blank that is about to change while its centre stays put. If blank 2 grows
// from 160 to 240, blank 1 moves 40 to the left, and blank 3 and the full stop 40 to the right, so
// the gaps stay at 20. Shrinking gives a negative shift and draws them in again.
void SentenceMakerScene::repositionBlankLine(int index, float oldWidth, float newWidth) {
    if (oldWidth == newWidth) return;
    const float shift = (newWidth - oldWidth) / 2;
    for (GreenDashedRect* blank : blanks_) {
        if (blank->index == index) continue;
        const float d = blank->index < index ? -shift : shift;
        blank->setPosition({blank->position().x + d, 0});
        // Cards are children of the game area, not of the line, so they have to be moved along
        // with their blanks.
        if (blank->wordItem) blank->wordItem->setPosition(blank->wordItem->position() + Vec2{d, 0});
    }
    Node* period = blankLine_->child("period");
    period->setPosition({period->position().x + shift, 0});
}

void SentenceMakerScene::resizeBlank(GreenDashedRect& blank, float width) {
    // Goes first, as it needs the blank's old width.
    repositionBlankLine(blank.index, blank.width(), width);
    blank.setBodyWidth(width);
}

GreenDashedRect* SentenceMakerScene::blankUnder(const Touch& touch) const {
    for (GreenDashedRect* blank : blanks_) {
        if (blank->boundingBox().contains(blank->parent()->toLocal(touch.location))) return blank;
    }
    return nullptr;
}

void SentenceMakerScene::onCardMoved(WordItem& card, const Touch& touch) {
    for (GreenDashedRect* blank : blanks_) {
        // A filled blank keeps the width of its card, even with another card held over it.
        if (blank->wordItem) continue;
        const bool isUnder =
            blank->boundingBox().contains(blank->parent()->toLocal(touch.location));
        if (isUnder) {
            resizeBlank(*blank, card.width());
        } else if (blank->expanded) {
            resizeBlank(*blank, blank->defaultWidth);
        }
    }
}

// The blank under the finger is found before any blank changes its width, so that the line does
// not slide another blank under the finger.
void SentenceMakerScene::onCardReleased(WordItem& card, const Touch& touch) {
    GreenDashedRect* under = blankUnder(touch);
    bool isTaken = false;
    for (GreenDashedRect* blank : blanks_) {
        if (blank != under) {
            if (!blank->wordItem && blank->expanded) resizeBlank(*blank, blank->defaultWidth);
            continue;
        }
        if (blank->answer != card.word()) {
            // The wrong card had stretched this empty blank while hovering, so it is closed again.
            if (!blank->wordItem) resizeBlank(*blank, blank->defaultWidth);
            continue;
        }
        // Only the text is compared, so two cards with the same word can both fit this blank. The
        // one already there goes back to the tray and the new one takes its place.
        if (WordItem* other = blank->wordItem; other && other != &card) {
            other->returnToOrigin();
            unlink(*other);
        }
        link(*blank, card);
        resizeBlank(*blank, card.width());
        const Vec2 p = card.parent()->toLocal(blank->toWorld(blank->middle()));
        // A card is placed by its top-left corner: to centre one of 240 by 128 on (1280, 700) it
        // goes to (1160, 764).
        card.setPosition({p.x - card.width() / 2, p.y + card.height() / 2});
        card.setSnapped(true);
        sounds().playEffectSound(kSnapEffectSound);
        isTaken = true;
    }
    if (!isTaken) card.returnToOrigin();
    // Needed after a hit as well, to close the gap of the card that left and to find room for one
    // that was sent back.
    layOutTray(/*slide=*/true);
    const std::string correct = under ? quoted(under->answer) : "None";
    // Each release is recorded, right or wrong, with "None" when no blank was under the finger. It
    // comes before onSolve, so it carries this problem's number.
    answerLog_.record(currentProblem_, quoted(card.word()), correct);
    if (isSolved()) onSolve();
}

// Only a card with the right text is ever linked, so full blanks are right blanks.
bool SentenceMakerScene::isSolved() const {
    return std::all_of(blanks_.begin(), blanks_.end(),
                       [](const GreenDashedRect* blank) { return blank->wordItem != nullptr; });
}

// Blocks the cards until createGame clears both flags. With a sentence of 2 seconds the voice
// starts at 0.6, the closing sound comes at 3.2 and the next problem at 4.2. A sentence without a
// known length counts as 0, and the closing sound then follows 0.6 after the voice starts.
void SentenceMakerScene::onSolve() {
    solving_ = true;
    touchBlocker_.setEnabled(true);
    const double length = getSentenceDuration(problem_.sentence);
    run(sequence(
        wait(kSpeechDelay), [this] { VoiceMoldManager::shared().speak(problem_.sentence); },
        wait(length + kAfterSpeech), [this] { onSolvePostProcess(); }));
}

void SentenceMakerScene::onSolvePostProcess() {
    sounds().playEffectSound(kSolveEffectSound);
    progressIndicator_->setCurrent(currentProblem_, /*done=*/true);
    if (currentProblem_ < problemCount_) {
        // Raised before the wait, and the delayed step reads the new number when it runs.
        ++currentProblem_;
        run(sequence(wait(kNextProblemDelay), [this] { createGame(currentProblem_); }));
        return;
    }
    // The blocker stays on after the last problem, so the cards can no longer be moved.
    completeGameAfter(kPopupDelay);
}

void SentenceMakerScene::parseSoundDurationJson() {
    const std::string wordTable =
        fmt::format("SentenceMaker/word_sound_duraion_{}.json",
                    LanguageManager::getInstance().getCurrentLanguageCode());
    for (const auto& [path, table] :
         {std::pair{wordTable, &wordDurations_},
          std::pair{std::string(kSentenceDurations), &sentenceDurations_}}) {
        // The first table that cannot be read is emptied and ends the loop; lookups in an empty
        // table give 0.
        if (!zavedorovu::jsonFromFile(path, *table)) {
            *table = Json::Value();
            NativeAlert::show("Error", "Cannot be Parsed : " + path, "OK");
            return;
        }
        dropUnlikelyLengths(path, *table);
    }
}

double SentenceMakerScene::getWordDuration(const std::string& name) const {
    return secondsIn(wordDurations_, name);
}

double SentenceMakerScene::getSentenceDuration(const std::string& sentence) const {
    return secondsIn(sentenceDurations_, sentence);
}

void SentenceMakerScene::playWordSound(const std::string& text) {
    double start = 0;
    for (const std::string& name : getRefinedWordSoundName(text)) {
        const std::string path = LanguageManager::getInstance().soundPathForWordFile(name);
        run(sequence(wait(start), [path] { SoundEffect(path).play(); }));
        start += getWordDuration(name);
    }
}
