/*
 * Builds a draggable piece from its text and plays its effects. setLetter does the main work: it
 * draws a font and a paper, lays the labels on the paper sprite, attaches the dragging and adds
 * the particles. It has to run before the shading, fading and particle methods, which use what it
 * creates. Touches leave through the four callbacks, and place then ties the piece to the slot its
 * caller chose.
 */
#include "games/wordbuilding/wordnote/Piece.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/ContentError.h"
#include "base/Notify.h"
#include "engine/Actions.h"
#include "games/wordbuilding/wordnote/NoteSlot.h"
#include "games/wordbuilding/wordnote/ProblemBank.h"
#include "games/wordbuilding/wordnote/Rules.h"
#include "toolkit/Fonts.h"
#include "toolkit/Labels.h"
#include "toolkit/ShiningParticles.h"

namespace WordNote {
namespace {

constexpr float kFontSize = 130;
constexpr float kLetterRise = 7;
constexpr Color kDarkLetters{65, 64, 62};
// A piece that cannot be taken lies in the shade: its paper darker and browner, its letters still
// at 4.5:1 on every paper.
constexpr Color kLockedShade{215, 200, 180};
constexpr Seconds kPlaceTime = 0.1f;
constexpr float kPlaceRate = 3;
constexpr int kFadeSteps = 10;
constexpr Seconds kFadeStep = 0.1f;

// The papers for each number of letters, and those dark enough for white letters.
struct Papers {
    int count;
    const char* format;
    std::vector<int> dark;
};

// Takes 1 to 4, as the count less one is the index; setLetter checks the length before it calls
// this.
const Papers& papersFor(std::size_t letters) {
    static const Papers papers[] = {
        {25, "WordNote/Images/WordNote_image_paper_{:02}.png", {6, 15, 16, 23, 25}},
        {7, "WordNote/Images/WordNote_image_paper-dubble-slots_{:02}.png", {3}},
        {4, "WordNote/Images/WordNote_image_paper_triple_{:02}.png", {4}},
        {3, "WordNote/Images/WordNote_image_paper_quad_{:02}.png", {}},
    };
    return papers[letters - 1];
}

std::string drawnFont() {
    // kBoldFont fills three of the five places, so it is drawn three times in five.
    std::vector<std::string> fonts{kFormalFont, kBoldFont, "fonts/Seshat.otf", kBoldFont,
                                   kBoldFont};
    randomShuffle(fonts);
    return fonts[1];
}

}  // namespace

void Piece::init() {
    // Opacity passes on to the paper and from there to the letters, so the fade that PlateSlot
    // runs on a piece takes all of it along.
    setCascadeOpacity(true);
}

void Piece::setLetter(const std::string& text) {
    const std::size_t count = text.size();
    if (count < 1 || count > kLongestPiece) {
        throw ContentError("the piece \"{}\" has not 1 to 4 letters", text);
    }
    const std::string font = drawnFont();
    const Papers& papers = papersFor(count);
    std::vector<int> numbers(std::size_t(papers.count));
    // The paper files are numbered from 1: number 6 of the one-letter set ends in _06.png and,
    // being listed as dark, gets white letters.
    for (int i = 0; i < papers.count; ++i) numbers[std::size_t(i)] = i + 1;
    randomShuffle(numbers);
    const int paper = numbers.front();
    const bool isDark = std::ranges::find(papers.dark, paper) != papers.dark.end();

    body_ = add(Sprite::create(fmt::format(fmt::runtime(papers.format), paper)));
    const Size size = body_->contentSize();
    setContentSize(size);
    setAnchor(Anchor::Middle);
    body_->apply({.at = size.middle(), .anchor = Anchor::Middle});
    body_->setCascadeOpacity(true);
    for (std::size_t i = 0; i < count; ++i) {
        // The letters spread evenly about the middle: three lie at -160, 0 and +160 from it, two
        // at -80 and +80.
        const float x =
            size.width / 2 + kLetterWidth * float(i) - kLetterWidth / 2 * float(count - 1);
        labels_.push_back(body_->add(
            MavoUtil::createLabel(std::string(1, text[i]), kFontSize, {kLetterWidth, 180}, font,
                                  isDark ? Color::White : kDarkLetters, Align::Center,
                                  VerticalAlign::Center),
            {.at = {x, size.height / 2 + kLetterRise}, .anchor = Anchor::Middle}));
    }
    listenToTouches();
    text_ = text;
    createShiningParticle();
}

void Piece::listenToTouches() {
    // canPick reads the flag whenever it is asked, so locking a piece needs no new attachment.
    drag_ = Draggable::attach(*this, {.canPick = [this] { return touchEnabled_; },
                                      .onPick = [this] { notify(onPickUp); },
                                      .onMove = [this] { notify(onDrag, drag_->touch()); },
                                      .onDrop = [this] { notify(onDrop, drag_->touch()); },
                                      .onCancel = [this] { notify(onCancel); },
                                      .comesToFront = false});
}

void Piece::setTouchEnable(bool on) {
    touchEnabled_ = on;
    body_->setColor(on ? Color::White : kLockedShade);
    body_->setOpacity(kOpaque);
    setLetterAlpha(kOpaque);
}

void Piece::setLetterAlpha(int alpha) {
    for (Label* label : labels_) label->setTextColor(label->textColor().withAlpha(alpha));
}

// Both links are set at once, while the move takes a tenth of a second. The slot's position is
// used unconverted, so piece and slot need the same coordinate space.
void Piece::place(NoteSlot* slot) {
    noteSlot_ = slot;
    slot->setPiece(this);
    run(easeIn(moveTo(kPlaceTime, slot->position()), kPlaceRate));
}

void Piece::createShiningParticle() {
    particleNode_ = body_->add(createShiningParticles(), {.at = body_->middle()});
}

void Piece::startParticle() {
    startShining(*particleNode_);
}

void Piece::stopParticle() {
    stopShining(*particleNode_);
}

void Piece::fadeOutLetter() {
    const auto step = [this] {
        ++fadeCount_;
        // The ten steps run from nine tenths of full opacity down to 0. Multiplying before
        // dividing matters in whole numbers, where 9 / 10 is 0.
        setLetterAlpha((kFadeSteps - fadeCount_) * kOpaque / kFadeSteps);
    };
    run(repeat(sequence(step, wait(kFadeStep)), kFadeSteps));
}

}  // namespace WordNote
