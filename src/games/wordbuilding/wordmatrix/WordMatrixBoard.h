// What the word matrix builds for each stage: the board with its row heads, column heads and a
// cell for each pair, and the move lines, rows of moving blocks that wait below the screen until
// one slides in.
#pragma once

#include <vector>

#include "engine/NineSlice.h"
#include "games/wordbuilding/wordmatrix/WordMatrixBlock.h"

class WordMatrixSlotBlock : public Sprite {
public:
    static Ref<WordMatrixSlotBlock> create(bool visible, bool bottom, const TEXT_INFO_& text);
    bool init(bool visible, bool bottom, const TEXT_INFO_& text);

    void setConnectedBlock(WordMatrixBlock* vertical, WordMatrixBlock* horizontal);
    // Lights the cell and its two heads, or puts them out.
    void onOffConnectedBlockEffectImg(bool on);

    const std::string& word() const { return word_; }
    Color wordColor() const { return wordColor_; }
    int row = 0;

private:
    std::string word_;
    Color wordColor_;
    Sprite* selectedImage_ = nullptr;
    WordMatrixBlock* verticalBlock_ = nullptr;
    WordMatrixBlock* horizontalBlock_ = nullptr;
};

class WordMatrixBlockBoard : public Sprite {
public:
    static Ref<WordMatrixBlockBoard> create(int rows, int columns);
    bool init(int rows, int columns);

    // The heads wait here until `makeBlocks` places them. A null one, whose picture is missing,
    // throws `ContentError`.
    void addVerWord(Ref<WordMatrixBlock> block);
    void addHorWord(Ref<WordMatrixBlock> block);
    void makeBlocks();

    // The cells still open; a filled one is taken out.
    std::vector<WordMatrixSlotBlock*>& cells() { return cells_; }
    int rowCount() const { return rowCount_; }
    NineSlice& frame() const { return *frame_; }

private:
    float extraHeight_ = 0;
    int rows_ = 0;
    std::vector<WordMatrixSlotBlock*> cells_;
    int rowCount_ = 0;
    NineSlice* frame_ = nullptr;
    std::vector<Ref<WordMatrixBlock>> rowHeads_;
    std::vector<Ref<WordMatrixBlock>> columnHeads_;
};

class WordMatrixMoveBlockLine : public Sprite {
public:
    static Ref<WordMatrixMoveBlockLine> create(int capacity);

    void init(eMoveBlockType_ type);
    eMoveBlockType_ getBlockType() const { return blockType_; }
    bool canAddBlock() const { return int(blocks_.size()) < capacity_; }
    // The block waits here until `setAutoPosition` places it. A null one throws `ContentError`.
    void addWordBlock(Ref<WordMatrixAnswerBlock> block);
    // Answers whether the line is empty now.
    bool removeWordBlock(WordMatrixAnswerBlock* block);
    int getBlockCnt() const { return int(blocks_.size()); }
    const std::vector<WordMatrixAnswerBlock*>& blocks() const { return blocks_; }
    // Lays the blocks out side by side, and hides the line below the screen.
    void setAutoPosition();
    void showLine();

private:
    eMoveBlockType_ blockType_ = 0;
    std::vector<WordMatrixAnswerBlock*> blocks_;
    std::vector<Ref<WordMatrixAnswerBlock>> waiting_;
    int capacity_ = 5;
    SoundEffect hitSound_;
};

// Each index from 0 to `count` - 1 once: from a random start, the first not yet taken.
std::vector<int> randomOrder(int count);
