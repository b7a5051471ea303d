/*
 * Reads a book through its page arrows and registers that play as two players, Book and
 * BookWithQuiz. Both take their levels from the folders that hold a book's info file. The second
 * reads on through the closing popup until the quiz is ready, and then hands over to the player
 * named Comprehension.
 */
#include "games/books/BookPlayer.h"

#include <filesystem>

#include "core/Curriculum.h"
#include "engine/Files.h"
#include "games/books/quiz/ComprehensionScene.h"

namespace book_player {

void tapArrow(Rig& rig, std::string_view side) {
    const Node* arrow = nullptr;
    // Looked up anew at each try, as the arrow may not be there yet. One that still runs an action
    // is on its way in, and is not tapped before it rests.
    const auto isIn = [&] {
        arrow = findNamed(side, find<BookView>());
        return arrow && arrow->actionCount() == 0 &&
               Rect({}, winSize()).contains(arrow->worldBox().middle());
    };
    rig.waitUntil(isIn, "the page arrow");
    rig.tap(arrow);
}

void readToTheEnd(Rig& rig, Manner manner) {
    constexpr Seconds kListeningTime = 2;
    const auto& view = rig.waitFor<BookView>();
    if (manner == Manner::ErrFirst) {
        tapArrow(rig, "right");
        tapArrow(rig, "left");
    }
    // The first tap leaves the cover before isOnLastPage is asked. A continue in the body still
    // turns the page, since the tap is the loop's own step.
    for (tapArrow(rig, "right"); !view.isOnLastPage(); tapArrow(rig, "right")) {
        const auto& words = view.currentPage()->wordButtons();
        if (manner == Manner::Right || words.empty()) continue;
        rig.wait(kListeningTime);
        rig.tap(words.back());
    }
}

void readOnToTheQuiz(Rig& rig, Manner manner) {
    readToTheEnd(rig, manner);
    rig.dismissCompletePopup();
    rig.waitFor<ComprehensionScene>();
    rig.waitForGame();
}

namespace {

void playWithQuiz(Rig& rig, Manner manner) {
    readOnToTheQuiz(rig, manner);
    // Looked up while playing, as the players register during static initialization, whose order
    // across files is not fixed.
    Player::all().at("Comprehension").play(rig, manner);
}

std::vector<PlayableLevel> everyBook() {
    std::vector<PlayableLevel> books;
    for (const std::string& folder : files::list(kBooksFolder)) {
        if (!files::exists(folder + MavoBook::kInfoFile)) continue;
        // The folder's path ends in a slash, so parent_path only takes that off:
        // "Books/BookData/book2/" gives "book2".
        books.push_back({.parameter = std::filesystem::path(folder).parent_path().filename()});
    }
    return books;
}

// A page's picture, and the cover's, is for a child to see whole.
const Player book(
    {.name = "Book", .play = readToTheEnd, .levels = everyBook, .piecesToSee = {"Sprite picture"}});
const Player bookWithQuiz({.name = "BookWithQuiz", .play = playWithQuiz, .levels = everyBook});

}  // namespace
}  // namespace book_player
