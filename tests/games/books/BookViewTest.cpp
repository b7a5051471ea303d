// Turning the pages, listening, and the ways of leaving a book.
#include <gmock/gmock.h>

#include "engine/Audio.h"
#include "engine/Stage.h"
#include "games/books/BookPlayer.h"
#include "locale/GameSoundManager.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/Fonts.h"
#include "toolkit/ProgressIndicator.h"
#include "toolkit/Reach.h"

namespace {

using namespace book_player;
using namespace testing;

constexpr Seconds kTurnTime = 0.5f;
constexpr Seconds kPauseBeforeReading = 0.5f;

// Laid over a book of the pack, for its pictures and recordings.
constexpr char kShortBook[] = R"(title,Short,title.m4a,cover,portrait,audio
page,1,page_1,,
paragraph
sentence,page_1_1.m4a,0
word,0.2,0.6,Goat,goat.m4a,1
word,0.8,1.2,has,has.m4a
sentence,page_1_1.m4a,1.3
word,0,0.5,a,a.m4a
sentence,page_1_2.m4a,2
word,0,0.5,hat,hat.m4a
page,2,page_2.jpg,,
)";

// Every test starts on the cover of the short book, with its game ready for touches.
class Reading : public Test {
protected:
    Reading() { open(); }

    void open() {
        rig.launch("Book", 0, "book2");
        rig.waitForGame();
        view = &rig.waitFor<BookView>();
    }

    // Until the page's clock stands at 0.
    void turnToFirstPage() {
        // The journal is cleared after the tap, so that what the cover played does not count as
        // the page's narration.
        tapArrow(rig, "right");
        rig.journal().clear();
        rig.wait(kTurnTime + kPauseBeforeReading);
    }

    // By the back arrow, which completes the book: the popup that was to come does not.
    void leaveAfterTheLastTurnBegan(Seconds time) {
        // readToTheEnd returns as the last turn begins, so the time counts from there: less than
        // kTurnTime leaves in the middle of the turn, more leaves while the credits stand. The
        // journal is cleared just before the tap and holds only what leaving adds. The wait after
        // it gives the popup time to show, were it still due.
        readToTheEnd(rig);
        rig.wait(time);
        rig.journal().clear();
        rig.tap(findNamed("back"));
        rig.wait(3);
        EXPECT_THAT(records(), ElementsAre("Short back_pressed 2", "Short finish_read 2",
                                           "book_End_Complete"));
        EXPECT_FALSE(CompletePopup::isUp());
    }

    // The titles are joined in page order with nothing between them, so "Goathas" means that two
    // words are lit at once.
    std::string litWords() const {
        std::string lit;
        for (const WordButton* word : view->currentPage()->wordButtons()) {
            if (word->isLit()) lit += word->title();
        }
        return lit;
    }

    // Recordings of the pages lie in a folder named page, the title's among them, and those of
    // single words in one named word. The folder in the path therefore tells the narration from a
    // tapped word.
    std::vector<std::string> narration() {
        std::vector<std::string> heard;
        for (const std::string& file : rig.journal().sounds()) {
            if (file.find("/page/") != file.npos) heard.push_back(file.substr(file.rfind('/') + 1));
        }
        return heard;
    }

    // The reader's own records with their values, and the launcher's by name.
    std::vector<std::string> records() {
        std::vector<std::string> lines;
        for (const Json::Value& record : rig.journal().records()) {
            // Built for the launcher's records too, though they are then listed by their .func.
            // That does no harm, since JsonCpp reads an absent member as null, which gives an
            // empty string and 0.
            const std::string own =
                fmt::format("{} {} {}", record["category"].asString(), record["action"].asString(),
                            record["value"].asInt());
            lines.push_back(record.get(".func", own).asString());
        }
        return lines;
    }

    // Members are initialized before the constructor's body runs, so the short book is in place
    // when open() launches the game.
    Rig rig{{.files = {{"Books/BookData/book2/bookinfo.csv", kShortBook}}}};
    // Borrowed from the running game, and set by open().
    BookView* view = nullptr;
};

TEST_F(Reading, LightsEachWordAsItIsSpoken) {
    turnToFirstPage();
    // The waits add up, so the looks fall at 0.1, 0.4, 0.7, 1.0, 1.5, 2.2 and 3.2 on the page's
    // clock. "a" runs from 1.3 to 1.8 because its sentence starts at 1.3, and "hat" from 2 to 2.5.
    const std::pair<Seconds, const char*> moments[] = {
        {0.1f, ""}, {0.3f, "Goat"}, {0.3f, ""}, {0.3f, "has"}, {0.5f, "a"}, {0.7f, "hat"}, {1, ""}};
    for (const auto& [later, lit] : moments) {
        rig.wait(later);
        EXPECT_EQ(litWords(), lit);
    }
    // The first two sentences share a recording, which is started once and plays on through both.
    EXPECT_THAT(narration(), ElementsAre("page_1_1.m4a", "page_1_2.m4a"));
}

TEST_F(Reading, ATappedWordHoldsTheNarrationForItsLength) {
    turnToFirstPage();
    // "has" runs from 0.8 to 1.2, so the tap falls while it is lit.
    rig.wait(0.85f);
    rig.tap(findText("Goat"));
    EXPECT_THAT(rig.journal().sounds().back(), EndsWith("word/goat.m4a"));
    rig.wait(0.8f);
    // The page's clock stands still while the tapped word sounds, so "has" stays lit beside
    // "Goat". Without the hold the clock would be at 1.65, on "a".
    EXPECT_EQ(litWords(), "Goathas");
    EXPECT_FALSE(audio::isMusicPlaying());
    // That makes 1.05 since the tap, just past the length of 1 that goat.m4a has in the data. The
    // clock has gone on from about 0.85, where "has" is still lit.
    rig.wait(0.25f);
    EXPECT_EQ(litWords(), "has");
    EXPECT_TRUE(audio::isMusicPlaying());
}

TEST_F(Reading, StaysQuietWhenTheSoundIsSwitchedOff) {
    BookView::setSoundSetting(false);
    turnToFirstPage();
    // With the sound on, "Goat" would be lit at 0.4.
    rig.wait(0.4f);
    EXPECT_THAT(narration(), IsEmpty());
    EXPECT_EQ(litWords(), "");
}

TEST_F(Reading, TurnsForwardAndBackToTheCover) {
    tapArrow(rig, "right");
    tapArrow(rig, "right");
    // The call changes nothing: the book still comes to rest on page 2 and not on the credits.
    view->nextPage();  // in the middle of the turn
    // This is past the middle of the turn, where the left side is still hidden. It shows only when
    // the turn is over.
    rig.wait(kTurnTime / 2 + 0.1f);
    EXPECT_FALSE(view->currentPage()->opening().left.background->isVisible());
    rig.wait(kTurnTime);
    EXPECT_TRUE(view->currentPage()->opening().left.background->isVisible());
    EXPECT_THAT(findAll<BookPage>(), SizeIs(1));
    // A page of the data fills two numbered sides, so the second one bears 3 and 4.
    EXPECT_TRUE(findText("3") && findText("4") && findPicture("page_2.jpg"));
    EXPECT_EQ(find<ProgressIndicator>()->status(), "oc-");

    tapArrow(rig, "left");
    tapArrow(rig, "left");
    // Cleared once the second turn back has begun, so that anything page 1 said on the way does
    // not count.
    rig.journal().clear();
    rig.wait(2);
    EXPECT_THAT(narration(), ElementsAre("title.m4a"));
    EXPECT_TRUE(findText("Short") && findPicture("cover.jpg"));
    EXPECT_FALSE(findNamed("left") || find<ProgressIndicator>());
}

// Opening a sound takes time, so the next page's are opened while the child reads this one.
TEST_F(Reading, OpensTheNextPagesWordSoundsAheadOfItsTurn) {
    rig.wait(0.1f);
    // The book still lies at its cover, so the next page is the first of the data. Its four words
    // name four different recordings.
    const std::vector<std::string> words =
        BookPage::wordSoundsOf(view->book(), view->book().pages[0]);
    ASSERT_THAT(words, SizeIs(4));
    for (const std::string& word : words) EXPECT_TRUE(sounds().hasLoadedEffect(word)) << word;
}

TEST_F(Reading, TheBackKeyOnTheClosingPopupEndsThePlayOnce) {
    // Taken while the book is up, so that one less at the end shows that both the popup and the
    // book are gone.
    const int depth = stage().depth();
    readToTheEnd(rig);
    rig.waitFor<CompletePopup>();
    rig.back();
    rig.settle();
    // The journal has not been cleared since the launch, so these records cover the whole play,
    // and the counts of one below hold for all of it.
    EXPECT_THAT(records(), IsSupersetOf({"book_Begin", "Short tagScreen 0"}));
    // On the popup the key ends a book already read and is not recorded as leaving it early.
    EXPECT_THAT(records(), Not(Contains(HasSubstr("esc_pressed"))));
    EXPECT_THAT(records(), Contains("Short finish_read 2").Times(1));
    EXPECT_THAT(records(), Contains("book_End_Complete").Times(1));
    EXPECT_EQ(stage().depth(), depth - 1);
    EXPECT_TRUE(BookView::isReadAll());
}

TEST_F(Reading, LeavingEarlyQuitsAndLeavesNoVoiceBehind) {
    turnToFirstPage();
    // The second recording is due at 2 on the page's clock, 0.2 after the key is pressed.
    rig.wait(1.8f);  // the next sentence falls due during the fade
    rig.journal().clear();
    rig.back();
    rig.wait(1);
    EXPECT_THAT(records(), ElementsAre("Short esc_pressed 0", "book_End_Quit"));
    // The wait of 1 runs well past the moment when that sentence was due, so silence here shows
    // that leaving stopped the page's clock.
    EXPECT_THAT(narration(), IsEmpty());
}

TEST_F(Reading, LeavingDuringTheLastTurnCompletesWithoutAPopup) {
    // The turn takes 0.5, so the arrow is tapped while the page still moves.
    leaveAfterTheLastTurnBegan(0.4f);
    EXPECT_FALSE(BookView::isReadAll());
}

// The credits stand still long enough to be read, and then the book closes, so that the popup's
// medal and done button do not lie on their lines.
TEST_F(Reading, TheCreditsStandAWhileBeforeTheBookClosesUnderThePopup) {
    readToTheEnd(rig);
    rig.wait(kTurnTime + 1.5f);
    // Kept to look at this same page again once the popup is up, since the page is then hidden but
    // still there.
    const BookPage* credits = view->currentPage();
    EXPECT_TRUE(credits->opening().left.node->isVisible());
    EXPECT_FALSE(CompletePopup::isUp());
    rig.waitFor<CompletePopup>();
    EXPECT_FALSE(credits->opening().left.node->isVisible());
    EXPECT_FALSE(credits->opening().right.node->isVisible());
    EXPECT_THAT(records(), Contains("Short finish_read 2").Times(1));
}

TEST_F(Reading, LeavingWhileTheCreditsStandCompletesWithoutAPopup) {
    leaveAfterTheLastTurnBegan(kTurnTime + 1);
}

TEST_F(Reading, TheOneLineViewFitsItsWordsToTheBox) {
    turnToFirstPage();
    const auto line = view->currentPage()->createTextViewOneLine({300, 100}, 0);
    ASSERT_THAT(line->children(), SizeIs(4));
    // The line is scaled to the full width of its box.
    EXPECT_FLOAT_EQ(line->boundingBox().size.width, 300);
    // Their letters a space apart, whatever room round them their buttons take.
    const auto lettersOf = [&](int index) {
        // The cast relies on the line's children being its word buttons, in the order of the
        // words.
        return static_cast<const WordButton&>(*line->children()[index]).lettersBox();
    };
    EXPECT_NEAR(lettersOf(1).minX() - lettersOf(0).maxX(), 47.5f * line->scale(), 0.01f);
}

TEST(Book, TheCoverAndTheCreditsHoldALongTitleInEveryLayout) {
    const std::string title = "The Very Long Story of the Goat Who Had a Hat That Was Much Too Big";
    for (const char* layout : {"portrait", "portrait_traditional", "landscape", "square"}) {
        SCOPED_TRACE(layout);
        Rig rig({.files = {{"Books/BookData/book2/bookinfo.csv",
                            fmt::format("title,{},title.m4a,cover,{},audio\npage,1,page_1,,\n",
                                        title, layout)},
                           {"Books/BookData/book2/credit.txt",
                            "#credit\nBy us\n\nAnd them\n#license\nFree to share"}}});
        rig.launch("Book", 0, "book2");
        const auto& view = rig.waitFor<BookView>();
        // A square book's cover picture bears its title.
        const bool isSquare = std::string_view(layout) == "square";
        // Null where the cover has no box for text, so it is tested before its labels are sought.
        Node* titleBox = view.currentPage()->opening().textView;
        const auto titles = titleBox ? findAll<Label>(titleBox) : std::vector<Label*>{};
        EXPECT_EQ(titles.empty(), isSquare);
        EXPECT_EQ(findText(title) == nullptr, isSquare);
        // Shrunk into its box, but no further than the least size of text as it is seen.
        const float pageScale = view.currentPage()->scale();
        for (const Label* label : titles) {
            EXPECT_EQ(label->text(), title);
            const Size size = label->boundingBox().size;
            // The size as seen is the font's size times the scales of the label and of its page,
            // which is how it compares with the least size.
            const float seen = label->fontSize() * label->scale() * pageScale;
            EXPECT_GE(seen, kSmallestTextSize - 0.01f);
            // A title may stand higher than its box only when it has shrunk to within 2% of the
            // least size. Its width has to fit in either case.
            EXPECT_TRUE(size.height <= titleBox->height() + 0.5f ||
                        seen < 1.02f * kSmallestTextSize)
                << size.height;
            EXPECT_LE(size.width, titleBox->width() + 0.5f);
        }

        readToTheEnd(rig);
        rig.wait(kTurnTime);
        EXPECT_TRUE(findText(title));
        // The credits' lines form one label, from which the empty line between them is dropped.
        EXPECT_TRUE(findText("By us\nAnd them"));
        const Node* licence = findText("Free to share");
        const Node* logo = findPicture("cc_logo.png");
        ASSERT_TRUE(licence && logo);
        EXPECT_GT(logo->worldBox().minY(), licence->worldBox().maxY());
    }
}

// Where the game is drawn smallest, "a" between "has" and "new" is heard by a tap on its letters or
// beside them, while a tap on the letters of either of those is that word's, and the block that
// hears them takes a finger on every line.
TEST(Book, ATapSpeaksTheWordNearestTheFinger) {
    Rig rig({.width = 1024, .height = 768});
    rig.start("Book", 0, "book2");
    tapArrow(rig, "right");
    rig.wait(kTurnTime);
    // No file is laid over the pack here, so these are the words of its own book2.
    const std::vector<WordButton*>& words = find<BookView>()->currentPage()->wordButtons();
    const auto* block = find<WordBlock>();
    ASSERT_TRUE(block);
    EXPECT_GE(block->worldBox().size.height + 0.01f, kLeastTouchSize);
    for (const WordButton* word : words) {
        const Rect letters = word->lettersBox();
        // The points at the sides lie 1 inside the letters and the one at the top 1 above them, so
        // the nearest word has to be found just outside its letters too.
        for (const Vec2 edge : {letters.at(Anchor::MiddleLeft) + Vec2{1, 0},
                                letters.at(Anchor::MiddleRight) - Vec2{1, 0},
                                letters.at(Anchor::MiddleTop) + Vec2{0, 1}}) {
            EXPECT_EQ(block->wordNearest(edge), word) << word->title();
        }
    }
    const auto a = std::ranges::find(words, "a", &WordButton::title);
    ASSERT_NE(a, words.end());
    rig.journal().clear();
    // This is 2 to the right of the letters of "a", in the gap before the next word.
    rig.tap((*a)->lettersBox().at(Anchor::MiddleRight) + Vec2{2, 0});
    EXPECT_THAT(rig.journal().sounds(), Contains(EndsWith("/a.m4a")));
}

TEST(Book, WordsWithoutNarrationTakeNoTaps) {
    Rig rig;
    rig.start("Book", 0, "en_bees");
    tapArrow(rig, "right");
    rig.journal().clear();
    rig.wait(2);
    rig.tap(findText("Honey"));
    // The journal was cleared after the turn began, so this shows both that the page narrates
    // nothing and that the tap plays nothing.
    EXPECT_THAT(rig.journal().sounds(), IsEmpty());
}

TEST(Book, IsReadWithoutItsPicturesAndCredits) {
    Rig rig({.hidden = {"Books/BookData/book2/page/page_1.jpg", "Books/BookData/book2/credit.txt",
                        "Books/BookData/book2/page/cover.jpg"}});
    rig.launch("Book", 0, "book2");
    rig.play();
    // Exactly one such record means that the play reached its end and ended once.
    EXPECT_THAT(rig.journal().records("book_End_Complete"), SizeIs(1));
}

TEST(Book, StartedWithoutANameOpensTheDefaultBook) {
    for (const char* name : {"Book", "BookWithQuiz"}) {
        SCOPED_TRACE(name);
        Rig rig;
        rig.launch(name, 0, "");
        rig.waitForGame();
        EXPECT_FALSE(rig.showsErrorScreen());
        rig.play();
        EXPECT_THAT(rig.complaints(), IsEmpty());
    }
}

TEST(Book, EveryBookOfThePackHasAllItsFiles) {
    const Rig rig;
    // Copied out before the loop, as a range-for over at() would not keep a map returned by value
    // alive.
    const auto books = playableLevels().at("Book");
    for (const PlayableLevel& level : books) {
        MavoBook book;
        // The level's name comes without the slash that the folder's path needs.
        ASSERT_TRUE(book.readFile("Books/BookData/" + level.parameter + "/", MavoBook::kInfoFile));
        book.pages.pop_back();  // the credits name no files
        if (book.textOnly) {
            // The words of a text-only book are cut from its sentences, so they are taken away
            // before recordings are looked for.
            for (MavoPage& page : book.pages) page.paragraphs.clear();
        }
        EXPECT_EQ(book.checkData(), "") << level.parameter;
    }
}

}  // namespace
