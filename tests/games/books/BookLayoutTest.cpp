// Where a book lies on the table at each window shape, and that every page of the pack's books
// shows its words whole, inside their boxes, at the least size, clear of what lies over the page.
#include <gmock/gmock.h>

#include "core/Curriculum.h"
#include "engine/ClippingNode.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/books/BookPlayer.h"
#include "games/books/reader/Bindery.h"
#include "games/books/reader/BookFit.h"
#include "games/books/reader/TextLayout.h"
#include "games/books/reader/WordButton.h"
#include "plays/OnScreen.h"
#include "toolkit/Fonts.h"
#include "toolkit/ProgressIndicator.h"
#include "toolkit/Reach.h"

namespace {

using namespace testing;

constexpr Size kPage{2560, 1800};
constexpr float kMargin = 32;
constexpr Rect kLeftArrow{0, 770, 130, 260};

// Where the book's boards lie on the table.
Rect boardOf(const BookMeasures& book, const BookPlacement& placement) {
    return Rect::around(placement.at + (book.book.middle() - kPage.middle()) * placement.scale,
                        book.book.size * placement.scale);
}

TEST(BookFit, KeepsTheWholeBookInsideTheWindowAndCentresIt) {
    const BookMeasures book{.book = {{}, kPage}, .pageSize = kPage};
    const struct {
        Size window;
        float scale;
    } cases[] = {// Too wide, and too high for its top and bottom edges to show.
                 {{2400, 1800}, (2400 - 2 * kMargin) / 2560},
                 {{3200, 1800}, (1800 - 2 * kMargin) / 1800}};
    for (const auto& [window, scale] : cases) {
        const BookPlacement placement = placeBook(book, {.window = window, .margin = kMargin});
        EXPECT_NEAR(placement.scale, scale, 0.005f) << window.width;
        EXPECT_EQ(placement.at, window.middle()) << window.width;
    }
}

// Lying across the book's upper edge, the dots would look dropped there.
TEST(BookFit, KeepsTheBookBelowTheDotsInTheMiddleOfItsRoom) {
    const Rect dots{1400, 1700, 400, 48};
    const BookMeasures book{.book = {{}, kPage}, .pageSize = kPage};
    const BookPlacement placement =
        placeBook(book, {.window = {3200, 1800}, .dots = dots, .margin = kMargin});
    const Rect board = boardOf(book, placement);
    EXPECT_NEAR(board.maxY(), dots.minY() - kMargin, 10);
    EXPECT_NEAR(board.minY(), kMargin, 10);
    EXPECT_EQ(board.midX(), 1600);
}

TEST(BookFit, KeepsWhatIsPrintedClearOfTheCovers) {
    // A picture that starts where the arrow ends, in a window with room for the book's height.
    const BookMeasures book{
        .book = {{}, kPage}, .prints = {{130, 800, 1000, 200}}, .pageSize = kPage};
    const BookPlacement placement =
        placeBook(book, {.window = {2560, 2000}, .covers = {kLeftArrow}, .margin = kMargin});
    const float pictureLeft = placement.at.x + (130 - 1280) * placement.scale;
    EXPECT_GE(pictureLeft, kLeftArrow.maxX() + kMargin);
    EXPECT_LT(pictureLeft, kLeftArrow.maxX() + kMargin + 10);
}

TEST(BookFit, LowersABookInItsRoomRatherThanShrinkItUnderTheBackArrow) {
    // A picture whose top left corner lies under the back arrow, and which clears it 77 lower.
    const Rect backArrow{25, 1575, 200, 200};
    const BookMeasures book{
        .book = {{0, 100}, {2560, 1600}}, .prints = {{150, 1400, 500, 220}}, .pageSize = kPage};
    const BookPlacement placement =
        placeBook(book, {.window = {2700, 1800}, .covers = {backArrow}, .margin = kMargin});
    EXPECT_GT(placement.scale, 0.95f);
    EXPECT_LT(placement.at.y, 900);
    EXPECT_GE(boardOf(book, placement).minY(), kMargin);
    EXPECT_EQ(placement.at.x, 1350);
}

TEST(BookFit, CentresTheBookRatherThanThePage) {
    const BookMeasures square{.book = {{-1000, 140}, {3040, 1520}}, .pageSize = kPage};
    const BookPlacement placement = placeBook(square, {.window = {3200, 1800}, .margin = kMargin});
    EXPECT_EQ(placement.scale, 1);
    EXPECT_EQ(placement.at, Vec2(1600 + 760, 900));
}

// An arrow that the book's edge would run under stands wholly on the book, where the page leaves
// it room beside what it prints; beside the book it stays where it was.
TEST(BookFit, MovesAnArrowOffTheBooksEdgeOntoItsPage) {
    const Rect arrow{kMargin, 770, 108, 240};
    const struct {
        const char* what;
        float bookLeft;
        float printLeft;
        float arrowLeft;
    } cases[] = {
        {"beside the book", 200, 500, kMargin},
        {"across its edge", 40, 500, 40 + kMargin},
        {"across its edge, no room on it", 40, 150, kMargin},
    };
    for (const auto& [what, bookLeft, printLeft, arrowLeft] : cases) {
        const float width = 2560 - 2 * bookLeft;
        const BookMeasures book{.book = {{bookLeft, 0}, {width, 1800}},
                                .prints = {{printLeft, 800, 1000, 200}},
                                .pageSize = kPage};
        const Table table{.window = kPage, .margin = kMargin};
        const BookPlacement placement{1, kPage.middle()};
        EXPECT_EQ(placeSideKey(book, table, placement, arrow).minX(), arrowLeft) << what;
        const Rect mirrored{2560 - arrow.maxX(), arrow.minY(), arrow.size.width, arrow.size.height};
        const BookMeasures mirroredBook{.book = book.book,
                                        .prints = {{2560 - printLeft - 1000, 800, 1000, 200}},
                                        .pageSize = kPage};
        EXPECT_EQ(placeSideKey(mirroredBook, table, placement, mirrored).maxX(), 2560 - arrowLeft)
            << what << ", on the right";
    }
}

// Its front cover alone, a closed portrait book lies in the middle of the window rather than on
// the right half, where it lies open, and it slides there as its cover turns; so does its back
// cover, rather than on the left half.
TEST(BookPages, AClosedPortraitBookLiesInTheMiddleOfTheWindow) {
    Rig rig({.width = 1280, .height = 900});
    rig.start("Book", 0, "en_bees");
    BookView& view = rig.waitFor<BookView>();
    const float middle = winSize().width / 2;
    const auto spine = [&] { return view.currentPage()->opening().right.node->worldBox().minX(); };
    const float closedFront = view.currentPage()->opening().right.node->worldBox().middle().x;
    EXPECT_NEAR(closedFront, middle, 1);
    EXPECT_LT(spine(), middle - 0.2f * winSize().width);
    book_player::tapArrow(rig, "right");
    rig.wait(1);
    // Open, its spine lies about the middle.
    EXPECT_NEAR(spine(), middle, 0.05f * winSize().width);
    // Closed again at its end, it shows its back cover, with the credits, in the middle.
    view.viewPage(int(view.book().pages.size()) - 1);
    rig.step();
    EXPECT_NEAR(view.currentPage()->opening().left.node->worldBox().middle().x, middle, 1);
}

// A landscape cover's title stands in the room above its picture, rather than on the frame's rim
// with the bare cloth above it.
TEST(BookPages, ALandscapeCoversTitleStandsClearOfItsPicture) {
    Rig rig({.width = 1280, .height = 900});
    rig.start("Book", 0, "book2");
    const Opening& cover = rig.waitFor<BookView>().currentPage()->opening();
    ASSERT_TRUE(cover.imageView && cover.textView);
    Label* title = nullptr;
    for (Label* label : findAll<Label>(cover.textView)) {
        if (label->name() == "title") title = label;
    }
    ASSERT_TRUE(title);
    const Rect letters = title->worldBox();
    const float belowTitle = letters.minY() - cover.imageView->worldBox().maxY();
    const float aboveTitle = cover.right.node->worldBox().maxY() - letters.maxY();
    EXPECT_GE(belowTitle, aboveTitle / 2) << "below " << belowTitle << ", above " << aboveTitle;
}

// A page's number stands below its words, or below its picture, as far from them as the words'
// lines stand apart, so that it does not read as one more line of the text; and a landscape page's
// words stand so far below its picture.
void expectRoomAroundTheWords(BookPage& page, const std::string& where) {
    std::set<float> lineFeet;
    std::optional<Rect> words;
    float em = 0, lineHeight = 0;
    for (WordButton* word : findAll<WordButton>(&page)) {
        const Rect letters = word->lettersBox();
        lineFeet.insert(letters.minY());
        words = words ? words->united(letters) : letters;
        lineHeight = letters.size.height;
        for (Label* label : findAll<Label>(word)) {
            em = label->drawnFontSize() * letters.size.height / label->height();
        }
    }
    ASSERT_TRUE(words) << where << " has no words";
    // The nearest two lines are two of a paragraph; a page of one line is spaced as any other.
    float lineAdvanceSeen = lineAdvance(em);
    for (auto foot = lineFeet.begin(); std::next(foot) != lineFeet.end(); ++foot) {
        lineAdvanceSeen = std::min(lineAdvanceSeen, *std::next(foot) - *foot);
    }
    const float lineGap = lineAdvanceSeen - lineHeight;
    std::optional<Rect> picture;
    for (Sprite* sprite : findAll<Sprite>(page.opening().imageView)) picture = sprite->worldBox();
    const auto across = [](const Rect& one, const Rect& other) {
        return one.minX() < other.maxX() && other.minX() < one.maxX();
    };
    // The top of the edges of the sheets beneath, along each paper's foot. A square book's page
    // is bare white.
    std::vector<std::pair<Rect, float>> papers;
    for (Node* node : findAll<Node>(&page)) {
        if (node->name() != bindery::kPaperName) continue;
        const Rect paper = node->worldBox();
        papers.emplace_back(paper, paper.minY() + bindery::kPaperStack * paper.size.height /
                                                      node->contentSize().height);
    }
    for (Label* label : findAll<Label>(&page)) {
        if (label->name() != "pageNumber") continue;
        const Rect number = label->worldBox();
        // Its line stands on the paper above the edges of the sheets beneath, not on them.
        for (const auto& [paper, edges] : papers) {
            if (!across(paper, number)) continue;
            EXPECT_GE(number.minY(), edges)
                << where << " number " << label->text() << " stands on the paper's edges, "
                << edges - number.minY() << " down into them";
        }
        for (const auto& [above, what] : {std::pair{words, "words"}, {picture, "picture"}}) {
            if (!above || !across(*above, number) || above->midY() < number.maxY()) continue;
            EXPECT_GE(above->minY() - number.maxY(), lineGap)
                << where << " number " << label->text() << " lies near its " << what << ", "
                << above->minY() - number.maxY() << " below it, its lines " << lineGap << " apart";
        }
    }
    if (picture && picture->minY() > words->maxY()) {
        EXPECT_GE(picture->minY() - words->maxY(), lineGap) << where << " words near the picture";
    }
}

// The licence's logo reads as a picture of its own among the credits, not as a speck between them.
void expectALogoThatReads(BookPage& page, const std::string& where) {
    const std::vector<Sprite*> pictures = findAll<Sprite>(page.opening().textView);
    ASSERT_THAT(pictures, SizeIs(1)) << where;
    const Size logo = pictures.front()->worldBox().size;
    EXPECT_GE(std::min(logo.width, logo.height), 2 * kSmallestTextSize) << where << " logo";
}

std::vector<std::string> booksOfThePack() {
    Rig rig;
    std::vector<std::string> names;
    for (const std::string& path : files::list(kBooksFolder)) {
        if (!path.ends_with('/') || !files::exists(path + "bookinfo.csv")) continue;
        const std::string folder = path.substr(0, path.size() - 1);
        names.push_back(folder.substr(folder.rfind('/') + 1));
    }
    return names;
}

// Nothing that the page prints lies within the margin of the window's sides, nor under what the
// view lays over the page.
void expectClearOfTheFrame(const Rect& print, const std::vector<Rect>& covers, float margin,
                           const std::string& what) {
    const Rect window{{margin, margin}, winSize() - Size{2 * margin, 2 * margin}};
    EXPECT_TRUE(window.contains(print.origin) && window.contains(print.at(Anchor::TopRight)))
        << what << " comes within " << margin << " of the window's sides";
    for (const Rect& cover : covers) {
        EXPECT_FALSE(cover.intersects(print)) << what << " lies under the frame";
    }
}

void expectFinished(const BookPage& page, const std::vector<Rect>& covers, float margin,
                    const std::string& where) {
    const Opening& opening = page.opening();
    if (opening.imageView) {
        expectClearOfTheFrame(opening.imageView->worldBox(), covers, margin, where + " picture");
    }
    for (Label* label : findAll<Label>(const_cast<BookPage*>(&page))) {
        const std::string what = where + " '" + label->text() + "'";
        const Rect box = label->worldBox();
        const float drawn = label->drawnFontSize() * box.size.height / label->height();
        EXPECT_GE(drawn + 0.5f, kSmallestTextSize) << what << " is small";
        expectClearOfTheFrame(box, covers, margin, what);
        // Its words stand within their box, which keeps them off the picture.
        // A title's shadow lies a little beside it.
        if (opening.textView && label->name() != "pageNumber" && label->name() != "titleShadow") {
            const Rect text = opening.textView->worldBox();
            const Rect room{text.origin - Vec2{1, 1}, text.size + Size{2, 2}};
            EXPECT_TRUE(room.contains(box.origin) && room.contains(box.at(Anchor::TopRight)))
                << what << " stands out of its box";
        }
    }
}

// The book's boards as they lie on the table, which the holder of its pages clips to.
Rect bookOnTable(const BookView& view) {
    for (const auto& child : view.children()) {
        const auto* holder = dynamic_cast<const ClippingNode*>(child.get());
        if (holder && holder->clipRect()) return *holder->clipRect();
    }
    ADD_FAILURE() << "the book lies on no table";
    return {};
}

// The book lies across the middle of the window with its boards whole, and the dots stand on the
// table above it, inside the window as far as the keys.
void expectWholeAndCentred(const BookView& view, const Rect& dots, float margin,
                           const std::string& where) {
    const Rect board = bookOnTable(view);
    const Rect window = Rect{{}, winSize()}.grown(-margin + 0.5f);
    EXPECT_TRUE(window.contains(board.origin) && window.contains(board.at(Anchor::TopRight)))
        << where << ": the book comes within " << margin << " of the window's sides";
    EXPECT_NEAR(board.midX(), winSize().width / 2, 1) << where << ": the book is off the middle";
    EXPECT_LE(board.maxY(), dots.minY() - margin + 0.5f) << where << ": the dots lie on the book";
    EXPECT_LE(dots.maxY(), winSize().height - margin + 0.5f) << where << ": the dots are high";
}

// A page arrow stands beside the book, on the book, or across its edge with most of it beside the
// book: with the edge under its outer side it reads as dropped on the page and caught on its edge.
// It stands within the window as far as the keys, and a finger's width across.
void expectArrowsClearOfTheEdges(const BookView& view, const std::vector<Rect>& arrows,
                                 float margin, const std::string& where) {
    const Rect board = bookOnTable(view);
    const Rect window = Rect{{}, winSize()}.grown(-margin + 0.5f);
    for (const Rect& arrow : arrows) {
        EXPECT_TRUE(window.contains(arrow.origin) && window.contains(arrow.at(Anchor::TopRight)))
            << where << ": an arrow comes within " << margin << " of the window's sides";
        EXPECT_GE(arrow.size.width, kLeastTouchSize) << where << ": an arrow is narrow";
        const float onBook =
            std::min(arrow.maxX(), board.maxX()) - std::max(arrow.minX(), board.minX());
        if (onBook <= 0 || onBook >= arrow.size.width) continue;
        EXPECT_LE(onBook, arrow.size.width / 2)
            << where << ": an arrow lies across the book's edge, " << arrow.size.width - onBook
            << " of its " << arrow.size.width << " units beside the book";
    }
}

TEST(BookPages, EveryPageOfThePackIsWholeAndReadableAtEveryShape) {
    for (const std::string& name : booksOfThePack()) {
        for (const WindowShape& shape : kShapes) {
            Rig rig({.width = shape.width, .height = shape.height});
            rig.launch("Book", 0, name);
            BookView& view = rig.waitFor<BookView>();
            const float margin = 16 * winSize().height / float(shape.height);
            std::vector<Rect> covers;
            // Hidden on the cover, as the dots and the left arrow are, they are found by hand.
            // The arrows come in a second after the cover has come up.
            rig.wait(2);
            for (const char* part : {"back", "left", "right"}) {
                for (const auto& child : view.children()) {
                    if (child->name() == part) covers.push_back(child->boundingBox());
                }
            }
            for (const auto& child : view.children()) {
                if (dynamic_cast<ProgressIndicator*>(child.get()))
                    covers.push_back(child->boundingBox());
            }
            ASSERT_THAT(covers, SizeIs(4));

            const std::string where = fmt::format("{} at {}x{}", name, shape.width, shape.height);
            expectWholeAndCentred(view, covers[3], margin, where);
            expectArrowsClearOfTheEdges(view, {covers[1], covers[2]}, margin, where);
            expectFinished(*view.currentPage(), covers, margin, where + ", the cover:");
            for (int index = 0; index < std::ssize(view.book().pages); ++index) {
                view.viewPage(index);
                rig.step();
                const std::string page = fmt::format("{}, page {}:", where, index + 1);
                expectFinished(*view.currentPage(), covers, margin, page);
                if (view.book().pages[index].isCreditPage) {
                    expectALogoThatReads(*view.currentPage(), page);
                } else {
                    expectRoomAroundTheWords(*view.currentPage(), page);
                }
            }
        }
    }
}

}  // namespace
