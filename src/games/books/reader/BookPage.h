// One opening of a book: the cover, a page of the story or the credits. It is filled once, folds
// its halves for a page turn, and reads itself aloud, lighting each word as it is spoken.
#pragma once

#include <string>
#include <vector>

#include "games/books/reader/BookFit.h"
#include "games/books/reader/Opening.h"
#include "games/books/reader/WordBlock.h"

class BookPage : public Node {
public:
    // Of a half that folds or unfolds.
    static constexpr Seconds kFoldTime = 0.25f;

    // Has a page's pictures decoded in the background, so that the turn to it does not stutter.
    static void preload(const MavoBook& book, const MavoPage& page);
    // The sounds of its words, which its buttons open when the page is built.
    static std::vector<std::string> wordSoundsOf(const MavoBook& book, const MavoPage& page);

    void init();
    // The least size of its texts, in its own units: set before it is filled.
    void setLeastTextSize(float size) { leastTextSize_ = size; }
    // The least width and height of what a finger taps, in its own units: set before it is filled.
    void setLeastTouchSize(float size) { leastTouchSize_ = size; }
    // What every page of a book prints, and where the book lies, in a page's coordinates.
    static BookMeasures measure(const MavoBook& book, float leastTextSize);

    // The title is spoken after `audioDelay`, if the cover is still there by then.
    void setTitle(const std::string& title, const std::string& imagePath,
                  const std::string& audioPath, MVBookLayout layout, Seconds audioDelay);
    // The book and its page must outlive this node.
    void setPage(const MavoBook* book, const MavoPage* page, MVBookLayout layout, bool hasAudio);

    // The page's words as a block of buttons, centred in a box of that size. A font size of 0 or
    // less is chosen for you.
    Ref<Node> createTextViewMultiLine(Size box, float fontSize);
    Ref<Node> createTextViewOneLine(Size box, float fontSize);

    void showLeftHalf(bool animated) { showHalf(leftFold(), animated); }
    void showRightHalf(bool animated) { showHalf(rightFold(), animated); }
    void hideLeftHalf(bool animated) { hideHalf(leftFold(), animated); }
    void hideRightHalf(bool animated) { hideHalf(rightFold(), animated); }

    // From the top of the page.
    void startReading();
    void stopReading();
    // Speaks one word. The narration waits for `duration` and then goes on.
    void playWordSound(WordButton& button, const std::string& audioPath, Seconds duration);
    static void highlightWordButton(WordButton& button, bool on);

    const Opening& opening() const { return opening_; }
    // Those that follow the narration. A button's tag is the index of its word on the page.
    const std::vector<WordButton*>& wordButtons() const { return wordButtons_; }

private:
    struct Fold {
        Opening::Half half;
        float tilt;       // in degrees, when it stands on edge
        bool turnsBoard;  // as the first and the last leaf do
    };

    void setCreditPage();
    void addPicture(const std::string& path);
    Ref<WordButton> createWordButton(int index, float fontSize);
    // With narration, a tap on the block speaks the word; `least` is in the block's units.
    void listenToWords(WordBlock& block, float least);

    Fold leftFold() const;
    Fold rightFold() const;
    static void showHalf(const Fold& fold, bool animated);
    static void hideHalf(const Fold& fold, bool animated);

    void update(Seconds frameTime);
    void playDueSentence();
    void highlightSpokenWords();
    void showSignLanguage();

    Node* contentView_ = nullptr;
    Opening opening_;
    const MavoBook* book_ = nullptr;
    const MavoPage* page_ = nullptr;  // null on the cover
    MVBookLayout layout_ = MVBookLayout::Portrait;
    bool hasAudio_ = false;
    float leastTextSize_ = 0;
    float leastTouchSize_ = 0;
    std::vector<MavoWord> words_;
    std::vector<WordButton*> wordButtons_;

    bool isReading_ = false;
    Seconds readingTime_ = 0;
    const MavoSentence* currentSentence_ = nullptr;
    bool isPlayingWordSound_ = false;
    Seconds wordSoundTimeLeft_ = 0;
};
