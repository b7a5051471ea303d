// How the pieces of the word note are placed, and how the note is judged.
#include <fmt/format.h>

#include <algorithm>

#include "engine/Actions.h"
#include "games/wordbuilding/wordnote/Rules.h"
#include "games/wordbuilding/wordnote/WordNoteScene.h"
#include "locale/GameSoundManager.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Labels.h"

namespace WordNote {
namespace {

constexpr char kGame[] = "WordNote";
constexpr char kSuccessSound[] = "Common/Sounds/Effect/Success.m4a";
constexpr Seconds kHomeTime = 0.1f;
constexpr float kHomeRate = 3;

constexpr Seconds kPulseTime = 0.1f;
constexpr Seconds kPulseHold = 1;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseMargin = 24;  // of a grown run from the window's sides

constexpr Seconds kCoverFadeTime = 0.7f;
// These moments, up to kNextAt, count from the finding of the word, not from one another, and
// onCorrect waits for their differences, so they must rise. Lining up ends at 0.3 + 0.5 = 0.8,
// before the word is said at 1.0.
constexpr Seconds kLineUpAt = 0.3f;
constexpr Seconds kSayAt = 1.0f;
constexpr Seconds kStopShineAt = 2.5f;
constexpr Seconds kNextAt = 3.0f;
constexpr Seconds kBackToPlateTime = 0.5f;
constexpr Seconds kLineUpTime = 0.5f;
constexpr float kLineUpRise = 10;
constexpr float kLineUpRate = 2;
constexpr Seconds kAnswerFadeTime = 1;

constexpr char kAnswerFont[] = "fonts/AndikaNewBasic-B.ttf";
constexpr float kAnswerSize = 130;
constexpr Color kAnswerColor{65, 64, 62};
constexpr float kAnswerRise = 20;
// Ten steps of 0.1 take one second, as long as kAnswerFadeTime, so the letters come in while the
// papers go.
constexpr int kFadeSteps = 10;
constexpr Seconds kFadeStep = 0.1f;
constexpr Seconds kCloseUpAt = 1.1f;  // after the pieces have faded
constexpr Seconds kCloseUpTime = 0.4f;
constexpr float kShownWordScale = 1.4f;

}  // namespace

NoteSlot* WordNoteScene::getNoteSlot(int column, int row) const {
    for (NoteSlot* slot : noteSlots_) {
        if (!slot->isMiddle() && slot->getCoordinateX() == column &&
            slot->getCoordinateY() == row) {
            return slot;
        }
    }
    return nullptr;
}

NoteSlot* WordNoteScene::getNoteSlotMiddle(int previous, int row) const {
    for (NoteSlot* slot : noteSlots_) {
        if (slot->isMiddle() && slot->getPrevious() == previous && slot->getCoordinateY() == row) {
            return slot;
        }
    }
    return nullptr;
}

NoteSlot* WordNoteScene::isPlaceableNoteSlot(int column, int row) const {
    NoteSlot* slot = getNoteSlot(column, row);
    return slot && slot->getLetter().empty() ? slot : nullptr;
}

// Left to right, each cell followed by the middle slot after it, so that the pieces on them come
// in reading order. The slot after `last` is included, which catches a piece of two that starts on
// the word's last letter.
std::vector<NoteSlot*> WordNoteScene::getNoteSlots(int first, int last, int row) const {
    std::vector<NoteSlot*> slots;
    for (int column = first; column <= last; ++column) {
        if (NoteSlot* cell = getNoteSlot(column, row)) slots.push_back(cell);
        if (NoteSlot* middle = getNoteSlotMiddle(column, row)) slots.push_back(middle);
    }
    return slots;
}

Piece* WordNoteScene::createPiece(const std::string& text, PlateSlot* plateSlot) {
    auto made = create<Piece>();
    made->setLetter(text);
    Piece* piece = problemLayer_->add(made, {.z = zCounter_++});
    piece->onPickUp = [this, piece, plateSlot] { onPickUp(*piece, *plateSlot); };
    // Called for its side effect, the highlight; the slot is looked up again on the drop.
    piece->onDrag = [this, piece](const Touch&) { placeableNoteSlotNearTouch(*piece); };
    piece->onDrop = [this, piece](const Touch&) { onDrop(*piece); };
    piece->onCancel = [this, piece] { onCancel(*piece); };
    return piece;
}

void WordNoteScene::onPickUp(Piece& piece, PlateSlot& plateSlot) {
    // Noted before releasePiece, which clears the piece's slot; onCancel needs it to put the piece
    // back.
    piece.setTakenFrom(piece.noteSlot());
    if (piece.noteSlot()) releasePiece(piece);
    if (piece.isOnPlate() && currentProblem_.refill) {
        Piece* fresh = createPiece(piece.getLetter(), &plateSlot);
        plateSlot.registerPiece(fresh);
        fresh->setPosition(plateSlot.position());
    }
    piece.setZOrder(zCounter_++);
}

// Once the word stands, a piece that was still held goes back to the plate, unjudged.
void WordNoteScene::onDrop(Piece& piece) {
    NoteSlot* target = solved_ ? nullptr : placeableNoteSlotNearTouch(piece);
    if (target) {
        putOnNote(piece, *target);
    } else {
        sendToPlate(piece);
    }
    hiddenSelectedEffect();
}

// The piece goes back where it lay, and nothing is judged.
void WordNoteScene::onCancel(Piece& piece) {
    hiddenSelectedEffect();
    NoteSlot* slot = piece.takenFrom();
    // Empty when the piece came from the plate, when the word stands, or when one of the cells has
    // been filled meanwhile; the size check below then sends the piece to the plate.
    const auto cells =
        slot && !solved_ ? getAffectedSlots(slot, piece, false, false) : std::vector<NoteSlot*>();
    if (cells.size() != piece.getLetter().size()) return sendToPlate(piece);
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i]->setLetter(piece.getLetter().substr(i, 1));
    piece.stopAllActions();
    piece.setPosition(slot->position());
    piece.place(slot);
    piece.setOnPlate(false);
}

// Clears no cells of the note, as onPickUp has already released them.
void WordNoteScene::sendToPlate(Piece& piece) {
    piece.setOnPlate(true);
    piece.plate()->cleanPiecesOnPlateSlot();
    piece.run(easeIn(moveTo(kHomeTime, piece.plate()->position()), kHomeRate));
}

// The letters go into the cells first, one to each, since checkAnswer reads the rows from there
// alone. The piece's text is recorded as an answer of its own, before the whole word if that is
// now found.
void WordNoteScene::putOnNote(Piece& piece, NoteSlot& target) {
    const std::string& text = piece.getLetter();
    const std::vector<NoteSlot*> cells = getAffectedSlots(&target, piece, false, false);
    if (cells.size() == text.size()) {
        for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->setLetter(text.substr(i, 1));
    }
    piece.place(&target);
    record(text);
    // A solved word is said by onCorrect a second later, so the run is read out only while the
    // word is missing.
    if (!checkAnswer()) getHaveToSpeechSlots(target);
    piece.setOnPlate(false);
}

// Placing is all or nothing: one missing or filled cell empties the answer. Releasing takes the
// cells whatever they hold, since they hold the piece's own letters. Odd pieces need a cell and
// even ones a middle slot: a piece of four on the slot between 5 and 6 covers 4 to 7.
std::vector<NoteSlot*> WordNoteScene::getAffectedSlots(NoteSlot* slot, const Piece& piece,
                                                       bool showHighlight, bool forRelease) const {
    const std::size_t letters = piece.getLetter().size();
    const bool isEven = letters % 2 == 0;
    if (!slot || letters < 1 || letters > kLongestPiece || slot->isMiddle() != isEven) return {};
    const int column = slot->isMiddle() ? slot->getPrevious() : slot->getCoordinateX();
    const int row = slot->getCoordinateY();
    std::vector<NoteSlot*> cells;
    for (const int covered : coveredColumns(letters, column)) {
        NoteSlot* cell = forRelease || letters == 1 ? getNoteSlot(covered, row)
                                                    : isPlaceableNoteSlot(covered, row);
        if (!forRelease && letters == 1 && !slot->getLetter().empty()) cell = nullptr;
        if (!cell) return forRelease ? cells : std::vector<NoteSlot*>();
        cells.push_back(cell);
    }
    if (showHighlight && !forRelease) {
        Sprite* highlight = highlights_[letters - 1];
        highlight->setPosition(slot->position());
        highlight->setVisible(true);
    }
    return cells;
}

// Judged by the piece's own position, not by the finger. Slots of the wrong kind for its length
// answer no cells and are passed over; the first that fits, in the order they were made, wins and
// is highlighted.
NoteSlot* WordNoteScene::placeableNoteSlotNearTouch(const Piece& piece) const {
    const Vec2 place = piece.position();
    for (NoteSlot* slot : noteSlots_) {
        if (slot->boundingBox().contains(place) &&
            !getAffectedSlots(slot, piece, true, false).empty()) {
            return slot;
        }
    }
    hiddenSelectedEffect();
    return nullptr;
}

void WordNoteScene::releasePiece(Piece& piece) {
    NoteSlot* slot = piece.noteSlot();
    if (!slot) return;
    // Cleared by itself because an even piece is centred on a middle slot, which is not among the
    // covered cells.
    slot->setPiece(nullptr);
    for (NoteSlot* cell : getAffectedSlots(slot, piece, false, true)) {
        cell->setLetter({});
        cell->setPiece(nullptr);
    }
    piece.setNoteSlot(nullptr);
}

void WordNoteScene::hiddenSelectedEffect() const {
    for (Sprite* highlight : highlights_) highlight->setVisible(false);
}

// Reads the rows from the top and stops at the first that holds the word, even inside a longer
// run: cat is found in scat. Every cell must exist, closed ones too, as each is read without a
// null check.
bool WordNoteScene::checkAnswer() {
    for (int row = 0; row < kRows; ++row) {
        std::array<std::string, kColumns> letters;
        for (int column = 0; column < kColumns; ++column) {
            letters[std::size_t(column)] = getNoteSlot(column, row)->getLetter();
        }
        const auto found = findWord(readRow(letters), currentProblem_.word);
        if (!found) continue;
        onCorrect(getNoteSlots(found->first, found->second, row));
        record(currentProblem_.word);
        return true;
    }
    return false;
}

void WordNoteScene::onCorrect(const std::vector<NoteSlot*>& slots) {
    // solved_ sends pieces that are still held back to the plate; advancePending_ makes
    // skipProblem idle, so that the problem is not advanced twice.
    solved_ = advancePending_ = true;
    for (PlateSlot* plate : plateSlots_) plate->setDisable();
    // Raised over the pieces; lineUp then lifts those of the answer above it again.
    effectBackground_->setZOrder(zCounter_++);
    effectBackground_->run(fadeIn(kCoverFadeTime));
    answerPieces_.clear();
    sounds().playEffectSound(kSuccessSound);
    for (NoteSlot* slot : noteSlots_) slot->setFadeOutFilter();

    const auto lineUp = [this, slots] {
        for (NoteSlot* slot : slots) {
            if (Piece* piece = slot->piece()) {
                piece->setZOrder(zCounter_++);
                answerPieces_.push_back(piece);
                piece->setInAnswer(true);
            }
        }
        for (NoteSlot* slot : noteSlots_) {
            Piece* piece = slot->piece();
            if (!piece || piece->isInAnswer()) continue;
            piece->run(easeIn(moveTo(kBackToPlateTime, piece->plate()->position()), kHomeRate));
            piece->setOnPlate(true);
        }
        lineUpAnswer();
    };
    const auto say = [this] {
        // The pieces sent home at 0.3 arrive at 0.8, so this waits until now.
        for (PlateSlot* plate : plateSlots_) plate->cleanPiecesOnPlateSlot();
        speech(currentProblem_.word);
        for (Piece* piece : answerPieces_) {
            piece->run(fadeOut(kAnswerFadeTime));
            piece->fadeOutLetter();
            piece->startParticle();
        }
        answerFadeIn();
    };
    const auto stopShining = [this] {
        for (Piece* piece : answerPieces_) piece->stopParticle();
    };
    run(sequence(wait(kLineUpAt), lineUp, wait(kSayAt - kLineUpAt), say,
                 wait(kStopShineAt - kSayAt), stopShining, wait(kNextAt - kStopShineAt),
                 [this] { goNextProblem(); }));
}

// The pieces stand in the middle, each letter where the word shown after them has it; side by
// side, they would close up the word's blanks.
void WordNoteScene::lineUpAnswer() {
    std::vector<std::string> texts;
    for (const Piece* piece : answerPieces_) texts.push_back(piece->getLetter());
    // The texts must keep the order of answerPieces_, as each centre is matched to its piece by
    // index.
    const std::vector<float> centres = answerCentres(currentProblem_.word, texts);
    const Size game = problemLayer_->contentSize();
    for (std::size_t i = 0; i < answerPieces_.size(); ++i) {
        const float x = letterX(centres[i]);
        answerPieces_[i]->run(
            easeIn(moveTo(kLineUpTime, {x, game.height / 2 + kLineUpRise}), kLineUpRate));
    }
}

// Of a place in the shown word, in letters from its first, centred in the layer.
float WordNoteScene::letterX(float letters) const {
    const float middle = problemLayer_->width() / 2;
    // With three letters, letter 1 lies on the middle and letter 0 one pitch to its left; a piece
    // of two on the first letters has the centre 0.5 and lies half a pitch to the left.
    return middle + Piece::kLetterWidth * (letters - float(currentProblem_.word.size() - 1) / 2);
}

// The word comes in letter by letter on the note's pitch, where the letters of its pieces fade,
// so that the papers seem to melt away from it: a word set close in one line would show beside
// the fading pieces as a second, ghostly copy. Once they are gone, its letters close up into a
// word and grow to be read.
void WordNoteScene::answerFadeIn() {
    wordFadeCount_ = 0;
    const Size game = problemLayer_->contentSize();
    const std::string& word = currentProblem_.word;
    Node* answer = problemLayer_->add(
        create<Node>(), {.at = {game.width / 2, game.height / 2 + kAnswerRise}, .z = ++zCounter_});
    const auto makeLabel = [](const std::string& text, int alpha) {
        return MavoUtil::createLabel(text, kAnswerSize, {}, kAnswerFont,
                                     kAnswerColor.withAlpha(alpha), Align::Center,
                                     VerticalAlign::Center);
    };
    const float wordWidth = makeLabel(word, 0)->width();
    std::vector<Label*> letters;
    for (std::size_t i = 0; i < word.size(); ++i) {
        Label* letter = answer->add(makeLabel(word.substr(i, 1), 0),
                                    {.at = {letterX(float(i)) - game.width / 2, 0}});
        // Where it stands in the word set as one line.
        const float inWord = makeLabel(word.substr(0, i + 1), 0)->width() - letter->width() / 2;
        // A letter's centre is the width of the word up to and including it, less half its own.
        // With widths of 60, 60 and 40 the second is at 120 - 30 = 90, which is 90 - 80 = 10 right
        // of the word's middle.
        letter->run(sequence(wait(kCloseUpAt),
                             easeInOut(moveTo(kCloseUpTime, {inWord - wordWidth / 2, 0}), 2)));
        letters.push_back(letter);
    }
    const auto step = [this, letters] {
        ++wordFadeCount_;
        for (Label* letter : letters) {
            letter->setTextColor(kAnswerColor.withAlpha(wordFadeCount_ * kOpaque / kFadeSteps));
        }
    };
    // The whole word grows while its letters close up: both wait 1.1 and take 0.4, ending 1.5
    // after the word is said and half a second before the next problem.
    answer->run(
        together(repeat(sequence(step, wait(kFadeStep)), kFadeSteps),
                 sequence(wait(kCloseUpAt), easeInOut(scaleTo(kCloseUpTime, kShownWordScale), 2))));
}

// Goes left from the slot to a free cell or column 0, then right to the next free cell, listing
// the slots that hold a piece. With cells 4 to 7 filled and a drop on 6, it finds 3 free and
// starts at 4. The run is read out whether or not it makes a word.
std::vector<NoteSlot*> WordNoteScene::getHaveToSpeechSlots(const NoteSlot& slot) {
    const int row = slot.getCoordinateY();
    int start = slot.isMiddle() ? slot.getPrevious() : slot.getCoordinateX();
    while (true) {
        if (getNoteSlot(start, row)->getLetter().empty()) {
            ++start;
            break;
        }
        if (start == 0) break;
        --start;
    }
    std::vector<NoteSlot*> listed;
    for (int column = start; column < kColumns; ++column) {
        NoteSlot* cell = getNoteSlot(column, row);
        if (cell->getLetter().empty()) break;
        if (cell->piece()) listed.push_back(cell);
        // Even pieces are centred on middle slots, so looking at the cells alone would leave them
        // out.
        NoteSlot* middle = getNoteSlotMiddle(column, row);
        if (middle && middle->piece()) listed.push_back(middle);
    }
    speechSlots(listed);
    return listed;
}

Seconds WordNoteScene::speechSlots(const std::vector<NoteSlot*>& slots) {
    std::string text;
    for (NoteSlot* slot : slots) text += slot->piece()->getLetter();
    pulse(slots);
    return speech(text);
}

// The pieces of a run grow for a moment as they are said, as one word: each about its own middle,
// and all apart from the run's middle by as much, so that none covers its neighbour's letters. A
// run at the note's end grows inwards, so that it keeps clear of the window's edge. Where
// each piece lies is read from its slot, as a piece just dropped is still on its way there.
void WordNoteScene::pulse(const std::vector<NoteSlot*>& run) {
    if (run.empty()) return;
    const auto placeOf = [](const NoteSlot* slot) {
        return Rect::around(slot->position(), slot->piece()->contentSize());
    };
    Rect box = placeOf(run.front());
    for (const NoteSlot* slot : run) box = box.united(placeOf(slot));
    const float growth = box.size.width * (kPulseScale - 1) / 2;
    const Rect window = visibleArea(*problemLayer_);
    const float left = std::max(window.minX(), 0.0f) + kPulseMargin;
    const float right = std::min(window.maxX(), problemLayer_->width()) - kPulseMargin;
    // A run from 10 to 350 grows by 34 on each side, so its left edge would reach -24; against a
    // bound of 24 the whole run moves 48 to the right. Passing the right bound gives a negative
    // shift instead.
    const float inwards =
        std::max(0.0f, left - (box.minX() - growth)) - std::max(0.0f, box.maxX() + growth - right);
    for (const NoteSlot* slot : run) {
        // A piece 170 right of the run's middle moves 34 further out, as if the run were scaled as
        // a whole.
        const float apart = (slot->position().x - box.midX()) * (kPulseScale - 1);
        Piece& piece = *slot->piece();
        const Vec2 rest = piece.contentSize().middle();
        const Vec2 grown = rest + Vec2{apart + inwards, 0};
        // Acts on the body inside the piece, so that it does not disturb a piece still moving to
        // its slot, and ends at scale 1 and at rest so that nothing of the shift remains.
        piece.body().run(
            sequence(together(scaleTo(kPulseTime, kPulseScale), moveTo(kPulseTime, grown)),
                     wait(kPulseHold), together(scaleTo(kPulseTime, 1), moveTo(kPulseTime, rest))));
    }
}

std::string WordNoteScene::makeWorkPath() const {
    return workPath(kGame, level_, worksheet_, problemIndex_);
}

// Takes the text of a placed piece as well as the whole word once found, both set against the word
// asked for.
void WordNoteScene::record(const std::string& given) {
    AnswerLog{.game = kGame, .level = level_, .sheet = worksheet_}.record(problemIndex_, given,
                                                                          currentProblem_.word);
}

}  // namespace WordNote
