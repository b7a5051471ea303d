/*
 * Lays out a stage: a stretched frame with row heads, column heads and a cell for each pair, and
 * the lines of moving blocks. Heads and moving blocks are first collected, then placed in one go
 * by `makeBlocks` and `setAutoPosition`, which need the full lists to work out positions. Heights
 * count upwards, so the first row is the highest. Cells keep pointers to their two heads and light
 * them together with themselves. A line waits hidden below its parent until `showLine` slides it
 * in.
 */
#include "games/wordbuilding/wordmatrix/WordMatrixBoard.h"

#include <fmt/format.h>

#include "base/ContentError.h"
#include "engine/Actions.h"
#include "engine/Files.h"
#include "games/wordbuilding/wordmatrix/LevelData.h"

namespace {

constexpr float kColumnStep = 368;
constexpr float kSecondRowHeight = 184;
constexpr float kRowStep = 204;
constexpr Rect kFrameInsets{310, 250, 260, 140};

constexpr float kRowHeadLeft = 55;
constexpr float kRowHeadTop = 147;
constexpr float kRowHeadGap = 48;
constexpr float kColumnHeadLeft = 282;
constexpr float kColumnHeadRise = 375;
// Two column heads stand apart as two keys, each over its column: the heads are drawn narrower
// than a cell by the gap.
constexpr float kColumnHeadGap = 12;
constexpr float kCellLeft = 276;
constexpr float kCellRise = 142;
constexpr float kCellDrop = 20;
constexpr Color kCellColor{247, 212, 141};
// Faded enough to tell the checkerboard's plain cells, but with their hollows still at 3:1.
constexpr int kPlainCellOpacity = 215;

constexpr float kBlockGap = 38;
constexpr float kLineHeight = 300;
constexpr Seconds kLineSlideTime = 0.2f;
constexpr float kLineSlideRate = 3;
constexpr int kHitSounds = 6;

// The height to add to the frame's one-row picture: 0 for one row, 184 for two, 388 for three and
// 796 for five.
float extraHeightFor(int rows) {
    if (rows <= 1) return 0;
    return kSecondRowHeight + float(rows - 2) * kRowStep;
}

template <class Block>
const Ref<Block>& required(const Ref<Block>& block) {
    // Creating a block gives null when its picture fails to load. Throwing here stops the stage
    // early, before the null is stored and later dereferenced in the layout.
    if (!block) throw ContentError("a block of the word matrix has no picture");
    return block;
}

}  // namespace

std::vector<int> randomOrder(int count) {
    std::vector<bool> taken(std::size_t(count), false);
    std::vector<int> order;
    for (int i = 0; i < count; ++i) {
        // `RandomInt` can also return `count`, which is folded to 0 because it would lie past the
        // end of `taken`. For a count of 3, draws of 1, 1 and 3 give the order 1, 2, 0. The search
        // for a free index ends because fewer than `count` are taken when it starts. A count of 0
        // gives an empty list.
        int at = RandomInt(0, count);
        if (at == count) at = 0;
        while (taken[std::size_t(at)]) at = (at + 1) % count;
        taken[std::size_t(at)] = true;
        order.push_back(at);
    }
    return order;
}

Ref<WordMatrixSlotBlock> WordMatrixSlotBlock::create(bool visible, bool bottom,
                                                     const TEXT_INFO_& text) {
    return ::create<WordMatrixSlotBlock>(visible, bottom, text);
}

// Despite its name, `visible` does not hide the cell: it chooses between full and slightly faded
// opacity for the background.
bool WordMatrixSlotBlock::init(bool visible, bool bottom, const TEXT_INFO_& text) {
    word_ = text.text;
    wordColor_ = text.color;
    const std::string& image = bottom ? _resourcesInfo.bottomSlotImage : _resourcesInfo.slotImage;
    Ref<Sprite> background = Sprite::create(image);
    if (!background) return false;
    setContentSize(background->contentSize());
    setAnchor(Anchor::Middle);
    // The cells between the checkerboard's show their place faintly: hidden, they left a board of
    // one cell with no place to be seen where its block goes.
    add(background, {.at = middle(), .opacity = visible ? kOpaque : kPlainCellOpacity});
    const std::string selected = image.substr(0, image.find('.')) + "_selected.png";
    if (files::exists(selected)) {
        selectedImage_ = add(Sprite::create(selected), {.at = middle(), .visible = false});
    }
    return true;
}

// Plain pointers, not owners: the board's head lists hold the references, and keep them after the
// heads are placed.
void WordMatrixSlotBlock::setConnectedBlock(WordMatrixBlock* vertical,
                                            WordMatrixBlock* horizontal) {
    verticalBlock_ = vertical;
    horizontalBlock_ = horizontal;
}

void WordMatrixSlotBlock::onOffConnectedBlockEffectImg(bool on) {
    if (verticalBlock_) verticalBlock_->onOffEffectImg(on);
    if (horizontalBlock_) horizontalBlock_->onOffEffectImg(on);
    if (selectedImage_) selectedImage_->setVisible(on);
}

void WordMatrixBlockBoard::addVerWord(Ref<WordMatrixBlock> block) {
    rowHeads_.push_back(required(block));
}

void WordMatrixBlockBoard::addHorWord(Ref<WordMatrixBlock> block) {
    columnHeads_.push_back(required(block));
}

Ref<WordMatrixBlockBoard> WordMatrixBlockBoard::create(int rows, int columns) {
    return ::create<WordMatrixBlockBoard>(rows, columns);
}

bool WordMatrixBlockBoard::init(int rows, int columns) {
    rows_ = rows;
    extraHeight_ = extraHeightFor(rows);
    // The frame's picture already covers one column and one row, so only further ones add to it:
    // three rows by four columns add 1104 to the width and 388 to the height.
    const float extraWidth = columns > 0 ? float(columns - 1) * kColumnStep : 0;
    Ref<NineSlice> frame = NineSlice::create(_resourcesInfo.boardImage, {.centre = kFrameInsets});
    if (!frame) return false;
    const Size size = frame->contentSize() + Size(extraWidth, extraHeight_);
    setContentSize(size);
    frame_ = add(frame, {.at = middle(), .anchor = Anchor::Middle, .size = size});
    return true;
}

// Call once, after all heads are added. The height comes from the row count given to `init`, but
// the loops run over the heads actually added, so the two must agree or the rows miss the frame.
void WordMatrixBlockBoard::makeBlocks() {
    const float top = extraHeight_ + kRowHeadTop;
    for (std::size_t i = 0; i < rowHeads_.size(); ++i) {
        WordMatrixBlock& head = *rowHeads_[i];
        const Size size = head.contentSize();
        frame_->add(rowHeads_[i],
                    {.at = {size.width / 2 + kRowHeadLeft,
                            top + size.height / 2 - float(i) * (size.height + kRowHeadGap)},
                     .anchor = Anchor::Middle});
    }
    const float rise = extraHeight_ + kColumnHeadRise;
    for (std::size_t j = 0; j < columnHeads_.size(); ++j) {
        WordMatrixBlock& head = *columnHeads_[j];
        const Size size = head.contentSize();
        frame_->add(
            columnHeads_[j],
            {.at = {size.width / 2 + float(j) * (size.width + kColumnHeadGap) + kColumnHeadLeft,
                    rise + size.height / 2},
             .anchor = Anchor::Middle});
    }
    const int rows = int(rowHeads_.size());
    float rowHeight = 0;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < int(columnHeads_.size()); ++j) {
            const std::string text =
                rowHeads_[std::size_t(i)]->word() + columnHeads_[std::size_t(j)]->word();
            // A board of one row uses the ordinary cell picture, not the bottom one.
            const bool isBottom = rows > 1 && i == rows - 1;
            Ref<WordMatrixSlotBlock> cell =
                WordMatrixSlotBlock::create((i + j) % 2 == 1, isBottom, {text, kCellColor});
            const Size size = cell->contentSize();
            // The first cell's height is the step for all rows, so a bottom picture of another
            // height does not disturb the spacing.
            if (i == 0 && j == 0) rowHeight = size.height;
            // Half the cell's own height is added because it is placed by its middle. With three
            // rows and a step of H, the lower edges lie at 510, 510 - H and 530 - 2H, as the
            // bottom cell skips the drop of 20.
            float y = extraHeight_ + kCellRise + size.height / 2 - float(i) * rowHeight;
            if (!isBottom) y -= kCellDrop;
            frame_->add(cell, {.at = {size.width / 2 + float(j) * size.width + kCellLeft, y}});
            cell->setConnectedBlock(rowHeads_[std::size_t(i)].get(),
                                    columnHeads_[std::size_t(j)].get());
            cell->row = i;
            // The frame owns the cell and this list only points to it, row by row from the top
            // left. Taking an entry out does not take the cell off the board.
            cells_.push_back(cell.get());
        }
    }
    rowCount_ = rows;
}

// Sets only the capacity. The look and the sound come from `init` with a type, which the caller
// runs separately.
Ref<WordMatrixMoveBlockLine> WordMatrixMoveBlockLine::create(int capacity) {
    auto line = ::create<WordMatrixMoveBlockLine>();
    line->capacity_ = capacity;
    return line;
}

void WordMatrixMoveBlockLine::init(eMoveBlockType_ type) {
    blockType_ = type;
    hitSound_ = SoundEffect(fmt::format("common/sounds/effect/card_hit_{}.m4a",
                                        RandomInt(0, kHitSounds - 1)))
                    .preloaded();
}

// The two lists are filled in step, so one index means the same block in both. The capacity is not
// enforced here; callers ask `canAddBlock` first.
void WordMatrixMoveBlockLine::addWordBlock(Ref<WordMatrixAnswerBlock> block) {
    blocks_.push_back(required(block).get());
    waiting_.push_back(std::move(block));
}

// Only forgets the block; it stays a child of the line. Use it after `setAutoPosition`, since it
// leaves `waiting_` alone and the indexes would no longer match.
bool WordMatrixMoveBlockLine::removeWordBlock(WordMatrixAnswerBlock* block) {
    std::erase(blocks_, block);
    return blocks_.empty();
}

void WordMatrixMoveBlockLine::setAutoPosition() {
    const int count = int(blocks_.size());
    float width = float(count - 1) * kBlockGap;
    std::vector<bool> placed(std::size_t(count), false);
    for (int j = 0; j < count; ++j) {
        int at = RandomInt(0, count - 1);
        while (placed[std::size_t(at)]) at = (at + 1) % count;
        placed[std::size_t(at)] = true;
        WordMatrixAnswerBlock& block = *blocks_[std::size_t(at)];
        const float w = block.width();
        // The place uses the block's own width for all those before it, so the blocks of a line
        // must be equally wide. Three of width 300 get their middles at 150, 488 and 826, and the
        // line is 976 wide.
        block.apply({.at = {float(j) * kBlockGap + w * (float(j) + 0.5f), kLineHeight / 2},
                     .anchor = Anchor::Middle});
        // Records the present position as home, so it has to follow the placing; a wrongly dropped
        // block returns there.
        block.setPrevPos();
        add(waiting_[std::size_t(at)]);
        width += w;
    }
    setContentSize({width, kLineHeight});
    setAnchor(Anchor::Middle);
    // The line must already have its parent to be centred across it. With the middle at -300 and a
    // height of 300, its top edge lies 150 below the parent's lower edge.
    setPosition({parent() ? parent()->width() / 2 : 0, -kLineHeight});
    setVisible(false);
    waiting_.clear();
}

void WordMatrixMoveBlockLine::showLine() {
    setVisible(true);
    // Half the line's height brings its lower edge level with the parent's. The height is set in
    // `setAutoPosition`, which therefore has to run first.
    run(easeIn(moveTo(kLineSlideTime, {position().x, height() / 2}), kLineSlideRate));
    hitSound_.play();
}
