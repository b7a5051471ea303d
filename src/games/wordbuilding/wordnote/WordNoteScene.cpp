/*
 * Builds the game's scene and leads from problem to problem. init makes the parts that last,
 * onEnter loads the problems, and setProblem draws the question, the note's slots and the plate
 * onto problemLayer_ and has the word said. A solved word or a skip leads to goNextProblem, which
 * empties that layer and calls setProblem again, or ends the game after the last problem.
 * advancePending_ keeps the two ways from both advancing. The level must be set before the scene
 * is entered, as onEnter loads by it.
 */
#include "games/wordbuilding/wordnote/WordNoteScene.h"

#include "base/ContentError.h"
#include "engine/Actions.h"
#include "engine/ColorLayer.h"
#include "games/wordbuilding/wordnote/Rules.h"
#include "locale/GameSoundManager.h"
#include "locale/VoiceMoldManager.h"
#include "toolkit/Fonts.h"
#include "toolkit/Labels.h"
#include "toolkit/Reach.h"

namespace WordNote {
namespace {

constexpr char kImages[] = "WordNote/Images/";
constexpr char kBackground[] = "WordNote/Images/WordNote_image_effect_BG.png";
// In order of length, since getAffectedSlots picks one by the number of letters less one.
constexpr std::array<const char*, 4> kHighlights{
    "WordNote/Images/WordNote_image_slot-selected-effect_single.png",
    "WordNote/Images/WordNote_image_slot-selected-effect_double.png",
    "WordNote/Images/WordNote_image_slot-selected-effect_triple.png",
    "WordNote/Images/WordNote_image_slot-selected-effect_quad.png"};
constexpr char kGuideFilterName[] = "guideFilter";
constexpr Size kGuideFilterSize{2560, 690};
constexpr float kDotsDrop = 50;

// Of its centre from the middle of the upper edge: 250 rather than 240, so that its turned upper
// corner keeps the window's margin where the game is as high as the window.
constexpr Vec2 kPhotoFrameInset{750, 250};
constexpr float kPhotoTurn = -10;  // anticlockwise
constexpr float kPictureRise = 2;
constexpr float kWordSize = 200;
constexpr auto kWordFont = kBoldFont;
constexpr Color kWordColor{45, 45, 52, 229};
constexpr float kWordDrop = 288;
constexpr Vec2 kSpeakerInset{835, 297};
// The time that speech answers for a text of whatever length; the speaker stays lit for as long.
constexpr Seconds kSpeechTime = 0.5f;
constexpr Seconds kFirstWordDelay = 0.6f;
constexpr Seconds kNextWordDelay = 0.2f;

constexpr float kCellWidth = 160;
constexpr float kRowHeight = 180;
// Fifteen steps of 160 span 2400 from the first centre to the last, so starting 1200 to the left
// puts the note in the middle.
constexpr float kNoteLeft = 1200;  // of the first cell's centre, left of the middle
constexpr float kNoteRise = 239;   // of the first row's centre, above the middle

constexpr float kPlateLetter = 170;
constexpr float kPlateRowStep = 190;
constexpr float kPlateRowHeight = 185;
// 6 rather than 16, so that the lowest of three rows keeps the window's margin where the game
// is as high as the window.
constexpr float kPlateDrop = 6;

constexpr char kEndKey[] = "onGameComplete";
constexpr Seconds kEndDelay = 0.3f;
constexpr Seconds kPopupDelay = 0.3f;

}  // namespace

Ref<Scene> WordNoteScene::createScene(int level) {
    const auto game = create<WordNoteScene>();
    game->setLevel(level);
    return sceneWith(game);
}

void WordNoteScene::init() {
    frame_ = addGameFrame(*this, {.background = kBackground, .onSkip = [this] { skipProblem(); }});
    frame_.progress->setY(frame_.progress->position().y - kDotsDrop);
    Node& area = *frame_.gameNode;
    const Size game = area.contentSize();
    area.add(Sprite::create(std::string(kImages) + "WordNote_image_paper_BG.png"),
             {.at = {game.width / 2, game.height}, .anchor = Anchor::MiddleTop});
    guideFilter_ = area.add(ColorLayer::create(NoteSlot::kShade, kGuideFilterSize),
                            {.visible = false, .name = kGuideFilterName});
    woodenPlate_ =
        area.add(Sprite::create(std::string(kImages) + "WordNote_image_wooden-plate.png"),
                 {.at = {game.width / 2, 0}, .anchor = Anchor::MiddleBottom});
    for (std::size_t i = 0; i < kHighlights.size(); ++i) {
        highlights_[i] = area.add(Sprite::create(kHighlights[i]), {.visible = false});
    }
    // Holds what belongs to a single problem, so that removeObjects can clear it in one go. It
    // fills the area without an offset, so a slot's position also serves for the highlights, which
    // lie in the area itself.
    problemLayer_ = area.add(create<Node>(), {.size = game});
    listenToSpeaker();
}

void WordNoteScene::onEnter() {
    // Each entry reads the table and draws a worksheet anew. A level without problems stops here
    // with an error, before setProblem would ask for a first one.
    problems_ = ProblemBank::getInstance().loadData(level_, &worksheet_);
    if (problems_.empty()) throw ContentError("{} has no problems for level {}", kTable, level_);
    problemIndex_ = 0;
    problemCount_ = int(problems_.size());
    frame_.progress->setMax(problemCount_);
    setProblem();
}

void WordNoteScene::onExit() {
    cancelAllTimers();
    sounds().stopAllEffects();
}

void WordNoteScene::setProblem() {
    solved_ = advancePending_ = false;
    currentProblem_ = problems_.at(std::size_t(problemIndex_));
    frame_.progress->setCurrent(problemIndex_ + 1);
    effectBackground_ = problemLayer_->add(Sprite::create(kBackground),
                                           {.at = problemLayer_->middle(), .opacity = 0});
    // Sized to the whole scene, not only the layer, for when onCorrect fades it in.
    effectBackground_->setScale(effectBackground_->contentSize().scaleToCover(contentSize()));
    drawQuestion(currentProblem_);
    drawNoteSlot();
    drawPlateSlot(currentProblem_);
    run(sequence(wait(problemIndex_ == 0 ? kFirstWordDelay : kNextWordDelay),
                 [this] { touchSoundButton(); }));
}

void WordNoteScene::drawQuestion(const WordNoteLevelStruct& problem) {
    const Size game = problemLayer_->contentSize();
    if (!problem.picture.empty()) {
        const Vec2 place{game.width / 2 - kPhotoFrameInset.x, game.height - kPhotoFrameInset.y};
        Sprite* frame = problemLayer_->add(
            Sprite::create(std::string(kImages) + "WordNote_image_photo_frame.png"),
            {.at = place, .name = "photo"});
        frame->add(Sprite::create(kImages + problem.picture),
                   {.at = frame->middle() + Vec2(0, kPictureRise)});
        frame->setRotation(kPhotoTurn);
    }
    problemLayer_->add(MavoUtil::createLabel(problem.word, kWordSize, {}, kWordFont, kWordColor,
                                             Align::Center, VerticalAlign::Center),
                       {.at = {game.width / 2, game.height - kWordDrop}});
    const Vec2 speakerPlace{game.width / 2 + kSpeakerInset.x, game.height - kSpeakerInset.y};
    speakers_[0] = problemLayer_->add(Sprite::create(std::string(kImages) + "sound_normal.png"),
                                      {.at = speakerPlace});
    speakers_[1] = problemLayer_->add(Sprite::create(std::string(kImages) + "sound_active.png"),
                                      {.at = speakerPlace, .visible = false});
}

void WordNoteScene::listenToSpeaker() {
    listen({.began = [this](const Touch& touch) {
        Sprite* speaker = speakers_[0];
        if (!speaker || !speaker->parent()) return false;
        if (!speaker->boundingBox().contains(speaker->parent()->toLocal(touch.location))) {
            return false;
        }
        return touchSoundButton();
    }});
}

bool WordNoteScene::touchSoundButton() {
    // The lit speaker marks that the word is being said, so a second touch within half a second is
    // refused. setProblem's own call comes this way too and needs the speakers that drawQuestion
    // makes.
    if (speakers_[1]->isVisible()) return false;
    speakers_[1]->setVisible(true);
    speakers_[0]->setVisible(false);
    const Seconds time = speech(currentProblem_.word);
    speakers_[0]->run(sequence(wait(time), [this] {
        speakers_[0]->setVisible(true);
        speakers_[1]->setVisible(false);
    }));
    return true;
}

Seconds WordNoteScene::speech(const std::string& text) {
    VoiceMoldManager::shared().speak(text);
    return kSpeechTime;
}

// Where the game is no wider than the window, the note's first and last columns touch the
// window's sides: they are closed, as the guide closes cells, so that no piece lies at the edge.
void WordNoteScene::drawNoteSlot() {
    const Size game = problemLayer_->contentSize();
    const Rect reach = reachableArea(*problemLayer_);
    const float noteLeft = game.width / 2 - kNoteLeft - kCellWidth / 2;  // the first cell's edge
    // Only columns wholly within reach stay open. With the note's edge at 0 and a reach from 20 to
    // 2540, the first is ceil(0.125) = 1 and the last floor(15.875) - 1 = 14. A wider reach gives
    // columns beyond the note, and keptWithin then closes nothing.
    const int firstColumn = int(std::ceil((reach.minX() - noteLeft) / kCellWidth));
    const int lastColumn = int(std::floor((reach.maxX() - noteLeft) / kCellWidth)) - 1;
    open_ = keptWithin(openCellsFor(currentProblem_.level, currentProblem_.word.size()),
                       firstColumn, lastColumn);
    const OpenCells& open = open_;
    if (open.guided) guideFilter_->setVisible(true);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Vec2 place{game.width / 2 - kNoteLeft + kCellWidth * float(column),
                             game.height / 2 + kNoteRise - kRowHeight * float(row)};
            auto cell = create<NoteSlot>();
            cell->setCoordinate(column, row);
            // A closed cell is disabled but still made, since checkAnswer reads every cell of a
            // row.
            if (!open.contains(column, row)) cell->setDisable();
            noteSlots_.push_back(problemLayer_->add(cell, {.at = place}));
            if (column == kColumns - 1) continue;
            auto middle = create<NoteSlot>();
            middle->setMiddle(column, column + 1, row);
            noteSlots_.push_back(
                problemLayer_->add(middle, {.at = place + Vec2(kCellWidth / 2, 0)}));
        }
    }
}

void WordNoteScene::drawPlateSlot(const WordNoteLevelStruct& problem) {
    const std::vector<std::vector<std::string>> rows = problem.plate();
    const int rowCount = int(rows.size());
    const float plateHeight = woodenPlate_->height();
    const float middle = problemLayer_->width() / 2;
    for (int r = 0; r < rowCount; ++r) {
        std::vector<std::string> texts = rows[std::size_t(r)];
        // Only a plate of one row is shuffled, in the copy taken above; several rows keep the
        // order of the table.
        if (rowCount < 2) randomShuffle(texts);
        std::vector<PlateSlot*> slots;
        int total = 0;
        for (const std::string& text : texts) {
            auto* plateSlot = problemLayer_->add(create<PlateSlot>());
            plateSlot->setSlotSize(int(text.size()));
            Piece* piece = createPiece(text, plateSlot);
            if (!problem.isMovable(text)) piece->setTouchEnable(false);
            plateSlot->registerPiece(piece);
            plateSlots_.push_back(plateSlot);
            slots.push_back(plateSlot);
            total += int(text.size());
        }
        // Sets the rows about the plate's middle, a little lowered. For one row 185 / 2 is 92 in
        // whole numbers, and 92 - 6 - 95 puts it 9 below; two rows lie 84 above and 106 below.
        const float y = float(int(kPlateRowHeight) * rowCount / 2) + plateHeight / 2 - kPlateDrop -
                        kPlateRowStep * (float(r) + 0.5f);
        int before = 0;
        for (PlateSlot* slot : slots) {
            const int length = slot->getLetterLength();
            // Needs the row's total, hence the second pass. With ca and t, three letters start 255
            // left of the middle: ca is centred at -255 + 170 = -85 and t at -255 + 340 + 85 =
            // 170.
            const float x = middle - kPlateLetter / 2 * float(total) +
                            kPlateLetter * float(before) + kPlateLetter / 2 * float(length);
            slot->move({x, y});
            before += length;
        }
    }
}

void WordNoteScene::skipProblem() {
    // Idle after a solved word and at the end of the game, as the next step is already on its way.
    if (!advancePending_) goNextProblem();
}

void WordNoteScene::goNextProblem() {
    ++problemIndex_;
    if (problemIndex_ < problemCount_) {
        // The lists point to nodes of the layer emptied here, and the draw methods only append to
        // them, so they must be cleared before setProblem.
        removeObjects();
        plateSlots_.clear();
        noteSlots_.clear();
        answerPieces_.clear();
        return setProblem();
    }
    // No problem is left, so a further skip must not raise the index or start the ending again.
    advancePending_ = true;
    frame_.progress->setCurrent(problemCount_ + 1);
    after(
        kEndDelay, [] { completeGameAfter(kPopupDelay); }, kEndKey);
}

void WordNoteScene::removeObjects() {
    // Forgotten first, so that listenToSpeaker finds null rather than a removed sprite.
    speakers_ = {};
    problemLayer_->removeAllChildren();
}

}  // namespace WordNote
