// The screen on which a book is read: its cover, then page after page by two arrows, and the
// closing popup once its credits have been shown and it has closed.
#pragma once

#include <string>

#include "engine/Scene.h"
#include "games/books/reader/BookPage.h"

class ProgressIndicator;

class BookView : public Node {
public:
    static constexpr int kTitleIndex = -1;

    // A scene with the book closed, ready to be opened. Null when the book cannot be read.
    static Ref<Scene> createScene(const std::string& folder, const std::string& language,
                                  bool checkCompleteCondition);

    // Whether the book that was opened last has been read, and its closing popup dismissed.
    static bool isReadAll();
    // The language in which the last book was opened.
    static const std::string& languageCode();
    static const std::string& getCurrentBook();
    static void setCurrentBook(std::string name);
    // Whether a page reads itself aloud once it has been turned to.
    static bool getSoundSetting();
    static void setSoundSetting(bool on);

    // Without `checkCompleteCondition`, reading to the end counts as quitting, since a quiz is
    // to follow. False when the book cannot be read.
    bool init(Size size, std::string folder, bool checkCompleteCondition = true);
    // Only before a page is shown.
    void setBook(MavoBook book) { book_ = std::move(book); }

    // The title is spoken after `delay`.
    void viewTitle(Seconds delay);
    // At once, without a turn.
    void viewPage(int index);
    // These do nothing while the arrows are away.
    void nextPage();
    void previousPage();
    void showPageButton();
    void hidePageButton();
    // Ends the play: as completed once the credits have been reached.
    void popBookScene();

    const MavoBook& book() const { return book_; }
    BookPage* currentPage() const { return currentPage_; }
    bool isOnLastPage() const { return currentPageIndex_ + 1 == std::ssize(book_.pages); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    // A page arrow, which waits just off its own edge of the screen.
    struct Arrow {
        void slideIn() const;
        void slideOut() const;
        Rect restingBox() const;

        ui::Button* button = nullptr;
        Vec2 rest;
        Vec2 away;
    };
    using HalfMove = void (BookPage::*)(bool animated);

    void addBackButton();
    void addDots();
    Arrow addArrow(std::string_view side, Vec2 edge, std::function<void()> onClick);
    void layBook();
    // Where the pages' holder rests for the page that is shown.
    void restHolder();
    void slideHolderFrom(Vec2 from);
    BookPage& addFreshPage();
    void preloadNextPage();

    BookPage& beginTurn();
    void runTurn(BookPage& oldPage, HalfMove fold, HalfMove unfold);
    void onTurnEnded();
    void closeBook();
    void onBookFinished();
    void onBack(const char* action);
    void record(const char* action) const;
    bool endOnce();

    MavoBook book_;
    bool checkCompleteCondition_ = true;
    Node* pageHolder_ = nullptr;
    ProgressIndicator* progressIndicator_ = nullptr;
    Arrow previousArrow_;
    Arrow nextArrow_;
    // Where each page lies, and the book that they make, in this view's coordinates.
    BookPlacement placement_;
    Rect placedBook_;
    // Where the pages' holder lies while the book is open, and while it shows one cover.
    Vec2 openBookAt_;
    Vec2 frontCoverAt_;
    Vec2 backCoverAt_;
    float leastTextSize_ = 0;  // in a page's units

    BookPage* currentPage_ = nullptr;
    int currentPageIndex_ = kTitleIndex;
    bool pageButtonsShown_ = false;
    bool reachedLastPage_ = false;
    bool hasEnded_ = false;
};
