// The word note. A word is shown and said at the top; the child drags paper pieces of one to four
// letters from the wooden plate onto the cells of the note until the word stands in one of its
// rows. On the lowest levels only the cells that the word needs are open.
#pragma once

#include <array>
#include <vector>

#include "games/wordbuilding/wordnote/NoteSlot.h"
#include "games/wordbuilding/wordnote/Piece.h"
#include "games/wordbuilding/wordnote/PlateSlot.h"
#include "games/wordbuilding/wordnote/ProblemBank.h"
#include "games/wordbuilding/wordnote/Rules.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/GameFrame.h"

namespace WordNote {

class WordNoteScene : public Layer {
public:
    static Ref<Scene> createScene(int level);

    void init();
    void setLevel(int level) { level_ = level; }

    const WordNoteLevelStruct& currentProblem() const { return currentProblem_; }
    // The cells of the current problem that may take a piece.
    const OpenCells& openCells() const { return open_; }
    int problemIndex() const { return problemIndex_; }
    bool isLastProblem() const { return problemIndex_ + 1 >= problemCount_; }
    bool isSolved() const { return solved_; }
    const std::vector<NoteSlot*>& noteSlots() const { return noteSlots_; }
    const std::vector<PlateSlot*>& plateSlots() const { return plateSlots_; }
    const Sprite& speaker() const { return *speakers_[0]; }

    NoteSlot* getNoteSlot(int column, int row) const;
    NoteSlot* getNoteSlotMiddle(int previous, int row) const;
    NoteSlot* isPlaceableNoteSlot(int column, int row) const;
    std::vector<NoteSlot*> getNoteSlots(int first, int last, int row) const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    // The screen and the problems.
    void setProblem();
    void goNextProblem();
    void skipProblem();
    void drawQuestion(const WordNoteLevelStruct& problem);
    void drawNoteSlot();
    void drawPlateSlot(const WordNoteLevelStruct& problem);
    bool touchSoundButton();
    Seconds speech(const std::string& text);
    void removeObjects();
    void listenToSpeaker();

    // Placing and judging.
    Piece* createPiece(const std::string& text, PlateSlot* plateSlot);
    void onPickUp(Piece& piece, PlateSlot& plateSlot);
    void onDrop(Piece& piece);
    void onCancel(Piece& piece);
    void sendToPlate(Piece& piece);
    void putOnNote(Piece& piece, NoteSlot& target);
    std::vector<NoteSlot*> getAffectedSlots(NoteSlot* slot, const Piece& piece, bool showHighlight,
                                            bool forRelease) const;
    NoteSlot* placeableNoteSlotNearTouch(const Piece& piece) const;
    void releasePiece(Piece& piece);
    void hiddenSelectedEffect() const;
    bool checkAnswer();
    void onCorrect(const std::vector<NoteSlot*>& slots);
    void answerFadeIn();
    void lineUpAnswer();
    float letterX(float letters) const;
    std::vector<NoteSlot*> getHaveToSpeechSlots(const NoteSlot& slot);
    void pulse(const std::vector<NoteSlot*>& run);
    Seconds speechSlots(const std::vector<NoteSlot*>& slots);
    std::string makeWorkPath() const;
    void record(const std::string& given);

    int level_ = 0;
    int worksheet_ = 0;
    int problemIndex_ = 0;
    int problemCount_ = 0;
    int zCounter_ = 10;
    int wordFadeCount_ = 0;
    bool solved_ = false;
    bool advancePending_ = false;  // a solved word's sequence, or the ending, is under way

    GameFrame frame_;
    Node* problemLayer_ = nullptr;
    Sprite* woodenPlate_ = nullptr;
    Node* guideFilter_ = nullptr;
    std::vector<WordNoteLevelStruct> problems_;
    WordNoteLevelStruct currentProblem_;
    OpenCells open_;
    std::vector<PlateSlot*> plateSlots_;
    std::vector<NoteSlot*> noteSlots_;
    std::vector<Piece*> answerPieces_;
    Sprite* effectBackground_ = nullptr;
    std::array<Sprite*, 2> speakers_{};    // normal, active
    std::array<Sprite*, 4> highlights_{};  // for pieces of 1 to 4 letters
};

}  // namespace WordNote
