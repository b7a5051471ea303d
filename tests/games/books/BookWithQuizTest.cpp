// The way from a book to its quiz, and back to the menu.
#include <gmock/gmock.h>

#include "core/CCAppController.h"
#include "core/UserManager.h"
#include "engine/Stage.h"
#include "games/books/BookPlayer.h"

namespace {

using namespace book_player;
using namespace testing;

// Each test starts at the title with an emptied journal, so plays() lists only what the test
// itself set going.
class BookThenQuiz : public Test {
protected:
    BookThenQuiz() {
        rig.waitForTitle();
        rig.journal().clear();
    }

    void leaveByTheBackKey() {
        rig.back();
        // A depth of 1 means that only the menu is left on the stage, so the book or quiz above it
        // has gone.
        rig.waitUntil([] { return stage().depth() == 1; }, "the menu");
        rig.settle();
    }

    // The launcher's records of each play's beginning and end.
    std::vector<std::string> plays() {
        std::vector<std::string> names;
        for (const Json::Value& record : rig.journal().records()) {
            const std::string name = record[".func"].asString();
            // Beginnings are matched at the end of the name, but ends by "_End_" inside it, since
            // the way of ending follows: "_End_Quit" or "_End_Complete".
            if (name.ends_with("_Begin") || name.find("_End_") != name.npos) names.push_back(name);
        }
        return names;
    }

    Rig rig{{.hidden = {"Books/BookData/en_seed/bookinfo.csv"}}};
};

TEST_F(BookThenQuiz, CompletesOnceAfterBothAndPaysForFreeChoice) {
    const int coins = currentUser().getStars();
    launcher().startFreeChoiceGame("BookWithQuiz", 1);
    rig.play();
    // Book and quiz both end in a Quit record even when played through; the one completion is the
    // closing game_End_Complete.
    EXPECT_THAT(plays(),
                ElementsAre("book_Begin", "book_Begin", "book_End_Quit", "comprehension_Begin",
                            "comprehension_End_Quit", "game_End_Complete"));
    EXPECT_EQ(currentUser().getStars(), coins + 1);

    rig.launch("BookWithQuiz", 0, "en_cat");
    rig.play();
    // An ordinary launch pays nothing, so the total is still one above the count taken before the
    // free choice.
    EXPECT_EQ(currentUser().getStars(), coins + 1);
}

TEST_F(BookThenQuiz, LeavingEitherPartEarlyCompletesNothing) {
    rig.start("BookWithQuiz", 0, "en_cat");
    leaveByTheBackKey();
    EXPECT_THAT(plays(), ElementsAre("book_Begin", "book_Begin", "book_End_Quit"));

    const int coins = currentUser().getStars();
    launcher().startFreeChoiceGame("BookWithQuiz", 1);
    rig.waitForGame();
    readOnToTheQuiz(rig);
    leaveByTheBackKey();
    // With the quiz's quit as the last record, no game_End_Complete can have followed it.
    EXPECT_EQ(plays().back(), "comprehension_End_Quit");
    EXPECT_EQ(currentUser().getStars(), coins);
    EXPECT_FALSE(launcher().isFreeChoicePlay());
}

TEST_F(BookThenQuiz, AnUnreadableBookDoesNotPassForTheOneBefore) {
    // A readable book is played first, so that there is an earlier one that could wrongly be shown
    // for en_seed, whose bookinfo.csv the fixture hides.
    rig.launch("Book", 0, "en_cat");
    rig.play();
    rig.journal().clear();

    rig.start("BookWithQuiz", 0, "en_seed");
    ASSERT_TRUE(rig.showsErrorScreen());
    leaveByTheBackKey();
    EXPECT_THAT(plays(), ElementsAre("book_Begin", "book_Begin", "book_End_Quit"));
}

}  // namespace
