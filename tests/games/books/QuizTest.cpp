// The quiz on screen: its pages, the five kinds of problem, and bad content.
#include <gmock/gmock.h>

#include <ranges>
#include <set>

#include "core/CCAppController.h"
#include "engine/ColorLayer.h"
#include "engine/NineSlice.h"
#include "engine/Stage.h"
#include "engine/Window.h"
#include "games/books/QuizPlayer.h"
#include "games/books/quiz/CompTrace.h"
#include "rig/WindowShapes.h"
#include "toolkit/CardGesture.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/DottedRect.h"
#include "toolkit/Reach.h"
#include "tracing/TraceGesture.h"

namespace {

using namespace gesture;
using namespace quiz_player;
using namespace testing;
using quiz::Block;
using Texts = std::vector<std::string>;

constexpr Seconds kTurnTime = 1.7f;
constexpr Vec2 kInTheTray{2200, 200};
constexpr Vec2 kAboveTheTray{2200, 700};

const std::string kChoice = "multiple choices\nWho?\ncat,dog\ncat\n\n";

// Plays these problems with the pictures and sounds of a book of the pack.
struct Quiz : Rig {
    explicit Quiz(const std::string& problems, RigOptions options = {})
        : Rig(withQuizFile(std::move(options), problems)) {
        start("Comprehension", 1, "book2");
        scene = &waitFor<ComprehensionScene>();
    }

    static RigOptions withQuizFile(RigOptions options, const std::string& problems) {
        options.files["books/bookdata/book2/compquiz.txt"] = problems;
        return options;
    }

    // Each as "given -> correct".
    Texts answers() {
        Texts answers;
        for (const Json::Value& record : journal().records("game_Peek_Answer")) {
            answers.push_back(record["2.userAnswer"].asString() + " -> " +
                              record["3.correctAnswer"].asString());
        }
        return answers;
    }

    static const Block& card(int index) { return *find<quiz::SlotBoard>()->cards().at(index); }
    static const Block& slot(int index) { return *find<quiz::SlotBoard>()->slots().at(index); }

    void dropAt(const Block& card, Vec2 centre) {
        drag(gripOn(card), gripOn(card) + centre - card.worldBox().middle());
    }

    ComprehensionScene* scene = nullptr;
};

TEST(Quiz, EachKindIsRecordedUnderItsOwnPath) {
    Quiz quiz(kChoice + "matching\na,b\nc,d\n\nfill the blanks\npage_1.jpg\nA [hat].\n\n" +
              "reordering\nOne.\n\ntracing\npage_1.jpg\ngoat");
    quiz.play();
    const auto record = [](const std::string& rest) {
        return "game_Peek_Answer(ComprehensionTest, /ComprehensionTest/book2/" + rest + ")";
    };
    EXPECT_THAT(
        quiz.journal().answerLines(),
        ElementsAre(record("multiplechoice-0, cat, cat"), record("matching-1, 1, 1"),
                    record("matching-1, 2, 2"), record("filltheblanks-2, [{hat}, ], [{hat}, ]"),
                    record("reordering-3, [{One.}, ], [{One.}, ]"),
                    record("comptrace-4, goat, goat")));
    EXPECT_THAT(quiz.journal().records("comprehension_End_Complete"), SizeIs(1));
    EXPECT_TRUE(ComprehensionScene::isSolveAll());
}

TEST(Quiz, ThePageCurlsAwayAndTheNextTakesNoTouchUntilItHasGone) {
    Quiz quiz(kChoice + "multiple choices\nWho?\nhen,pig\nhen");
    const auto& dots = quiz.waitFor<ProgressIndicator>();
    const auto& firstPage = quiz.waitFor<GridNode>();
    solvePage(quiz);
    EXPECT_EQ(dots.status(), "o-");

    quiz.wait(1);
    EXPECT_EQ(dots.status(), "oc");
    EXPECT_THAT(firstPage.turn(), AllOf(Gt(0), Lt(1)));
    quiz.tap(answer("pig"));
    quiz.wait(kTurnTime - 1);
    EXPECT_EQ(firstPage.parent(), nullptr);
    quiz.tap(answer("hen"));
    EXPECT_THAT(quiz.answers(), ElementsAre("cat -> cat", "hen -> hen"));
}

TEST(Quiz, TheDevelopersEntryOffersBooksAndSetsAndASkipButton) {
    Rig rig(Quiz::withQuizFile({.hidden = {"books/bookdata/en_cat/compquiz.txt"}},
                               kChoice + kChoice + "-\n" + kChoice));
    const auto choose = [&](const std::string& title) {
        rig.wait(0.5f);
        rig.tap(findText(title));
    };
    rig.waitForTitle();
    launcher().startGame("Comprehension", 1);
    rig.waitForGame();
    EXPECT_EQ(findText("en_cat"), nullptr);
    choose("book2");
    choose("2");
    const auto& scene = rig.waitFor<ComprehensionScene>();
    EXPECT_THAT(scene.problems(), SizeIs(1));
    choose("[book2 - 2] Skip");
    EXPECT_TRUE(CompletePopup::isUp());
}

// The closing popup comes over the bare desk: while the last page still turned, a strip of it
// stayed along the window's left edge under the popup.
TEST(Quiz, TheClosingPopupWaitsForTheLastPageToHaveTurned) {
    Quiz quiz(kChoice);
    quiz.tap(answer("cat"));
    quiz.waitUntil(
        [] {
            const auto* dim = find<ColorLayer>(findClass("CompletePopup"));
            return dim && dim->opacity() > 0;
        },
        "the closing popup to dim the desk");
    EXPECT_FALSE(quiz.scene->isTurningPage());
}

TEST(Quiz, AProblemThatWasSkippedMeanwhileDoesNotTurnAnotherPage) {
    Quiz quiz(kChoice + kChoice + kChoice);
    quiz.tap(answer("cat"));
    quiz.scene->onSolve();
    quiz.wait(kTurnTime);
    EXPECT_EQ(quiz.scene->getCurrentProblem(), 1);
}

TEST(QuizChoices, EveryRightAnswerIsNeededAndEachItemCountsOnce) {
    Quiz quiz("multiple choices\nChoose: two ___\ncat,dog,big#cow\ncat,big#cow");
    EXPECT_TRUE(findText("Select the picture to match the text."));
    EXPECT_FALSE(findText("Choose:"));
    quiz.journal().clear();
    for (const char* id : {"dog", "dog", "cat", "cat"}) quiz.tap(answer(id));
    quiz.wait(1);
    EXPECT_FALSE(quiz.scene->isFinished());
    EXPECT_THAT(quiz.journal().sounds(), ElementsAre(EndsWith("card_miss.m4a")));

    quiz.tap(answer("big\ncow"));
    quiz.wait(0.3f);
    EXPECT_FALSE(quiz.scene->isFinished());
    quiz.wait(0.25f);
    EXPECT_TRUE(quiz.scene->isFinished());
    EXPECT_THAT(quiz.answers(), ElementsAre("dog -> None", "cat -> cat", "big cow -> big#cow"));
}

// A question that takes two lines shares its words between them, and both stand in the middle:
// "Find two things that a bee's dance tells her" left "sisters." alone.
TEST(QuizChoices, AQuestionLeavesNoLoneWordOnItsLastLine) {
    Quiz quiz(
        "multiple choices\nFind two things that a bee's dance tells her sisters.\ncat,dog\ncat");
    const Node* first = findText("Find");
    const Node* last = findText("sisters.");
    ASSERT_TRUE(first && last);
    // The words of the line that holds `word`, in the world.
    const auto line = [](const Node& word) {
        std::vector<Rect> boxes;
        for (const auto& other : word.parent()->parent()->children()) {
            if (std::abs(other->position().y - word.parent()->position().y) < 1)
                boxes.push_back(other->worldBox());
        }
        return boxes;
    };
    const std::vector<Rect> firstLine = line(*first), lastLine = line(*last);
    EXPECT_GE(lastLine.size(), 2);
    const float firstMiddle = (firstLine.front().minX() + firstLine.back().maxX()) / 2;
    const float lastMiddle = (lastLine.front().minX() + lastLine.back().maxX()) / 2;
    EXPECT_NEAR(firstMiddle, lastMiddle, 1);
}

// A wide picture beside text answers is framed to its shape, not shown between two bare bands.
TEST(QuizChoices, AQuestionsPictureFillsItsFrame) {
    Quiz quiz("multiple choices\nWhat does Goat find?\npage_6.jpg\neggs,nuts\neggs");
    const Node* frame =
        findIf<Node>([](const Node& node) { return node.name() == "questionPicture"; });
    ASSERT_TRUE(frame);
    const Node* picture = findIf<Sprite>(
        [](const Sprite& sprite) { return sprite.picture().ends_with("page_6.jpg"); });
    ASSERT_TRUE(picture);
    const Size margins = frame->worldBox().size - picture->worldBox().size;
    EXPECT_GT(margins.width, 0);
    EXPECT_NEAR(margins.height, margins.width, 1);
}

// The box that the pieces of class T take, in the world.
template <class T>
Rect boxOfAll() {
    const std::vector<T*> pieces = findAll<T>();
    Rect box = pieces.at(0)->worldBox();
    for (const T* piece : pieces) box = box.united(piece->worldBox());
    return box;
}

// Two rows of picture answers beside the question's picture, and three rows of pictures to match,
// keep as clear of the title's strip above them as of the paper's foot, at every shape: the
// answers stood 3 pixels beneath the strip, the pictures 24 at 1920 x 1080 and 76 above the foot.
TEST(QuizChoices, RowsOfPicturesKeepAsClearOfTheTitleAsOfTheFoot) {
    const std::pair<const char*, Rect (*)()> problems[] = {
        {"multiple choices\nasking_wind_face_question.png\nhat_answer.png,kite_answer.png,"
         "umbrella_answer.png,balloon_answer.png\nhat_answer.png",
         boxOfAll<quiz::ImageAnswerItem>},
        {"matching\ncow_match.png,baby_chick_match.png,bird_match.png\nsmall,big,right",
         boxOfAll<ComprehensionTest::Matching::ImageObject>},
    };
    for (const auto& [width, height] : kShapes) {
        for (const auto& [problem, boxOfPictures] : problems) {
            SCOPED_TRACE(fmt::format("{} at {} x {}", problem, width, height));
            Quiz quiz(problem, {.width = width, .height = height});
            const Node* strip = findIf<Sprite>([](const Sprite& sprite) {
                return sprite.picture().ends_with("question_highlight.png");
            });
            ASSERT_TRUE(strip);
            const Rect pictures = boxOfPictures();
            const float above = strip->worldBox().minY() - pictures.maxY();
            EXPECT_GT(above, 50);
            EXPECT_NEAR(above, pictures.minY() - ComprehensionScene::kPaperFoot, 10);
        }
    }
}

// Without a speaker, every kind of problem starts its instruction as far into the strip, but for
// filling the blanks, which starts it 50 further in.
TEST(QuizTitles, EachKindStartsItsInstructionAtItsPlaceInTheStrip) {
    const struct {
        const char* problem;
        int shift;
    } problems[] = {
        {"multiple choices\nWho?\ncat,dog\ncat", 0},
        {"matching\ncow_match.png,baby_chick_match.png\nsmall,big", 0},
        {"fill the blanks\npage_1.jpg\nGoat has a [hat].\nbox", 50},
        {"reordering\nAgain.,Again.", 0},
        {"tracing\ngoat_trace.png\ngoat", 0},
    };
    std::set<int> starts;
    for (const auto& [problem, shift] : problems) {
        SCOPED_TRACE(problem);
        Quiz quiz(problem);
        const Node* strip = findIf<Sprite>([](const Sprite& sprite) {
            return sprite.picture().ends_with("question_highlight.png");
        });
        const Node* title = findNamed("questionTitle");
        ASSERT_TRUE(strip && title);
        ASSERT_FALSE(findPicture("speaker"));
        starts.insert(int(std::lround(title->worldBox().minX() - strip->worldBox().minX())) -
                      shift);
    }
    EXPECT_EQ(starts.size(), 1u) << fmt::format("{}", fmt::join(starts, ", "));
}

TEST(QuizMatching, OnlyThePartnerKeepsALine) {
    Quiz quiz("matching\na,b\nc,d");
    const auto dot = [](Side side, int key) { return columnObject(side, key)->getDotPosition(); };
    quiz.journal().clear();
    quiz.drag(dot(Side::Left, 1), dot(Side::Right, 2));
    quiz.tap(dot(Side::Left, 1));

    quiz.down(1, dot(Side::Left, 1));
    quiz.drag(dot(Side::Left, 2), dot(Side::Right, 2));
    quiz.cancel(1);

    quiz.drag(dot(Side::Right, 2), dot(Side::Left, 2));
    quiz.drag(dot(Side::Right, 2), dot(Side::Left, 2));
    EXPECT_THAT(quiz.answers(), ElementsAre("1 -> None", "1 -> None", "2 -> 2"));
    EXPECT_THAT(quiz.journal().sounds(),
                ElementsAre(EndsWith("LineStart.m4a"), EndsWith("LineBack.m4a"),
                            EndsWith("LineStart.m4a"), EndsWith("Boom.m4a")));
}

// A text takes one line where the room beside its column lets it, and the lines of one that needs
// two are even, within the window's margin at every shape: "Elephant gets one." left "one." alone,
// and a longer text kept its first line full to the room.
TEST(QuizMatching, TextsKeepTheirWordsTogetherWithinTheWindow) {
    const struct {
        const char* text;
        int lines;
    } cases[] = {{"Elephant gets one.", 1}, {"cat", 1}, {"The hat is too big for him.", 2}};
    for (const auto& [width, height] : kShapes) {
        std::string column;
        for (const auto& [text, lines] : cases) column += fmt::format("\"{}\",", text);
        Quiz quiz(fmt::format("matching\n{0}\n{0}", column), {.width = width, .height = height});
        const Rect reach = reachableArea(*stage().runningScene());
        for (const Side side : {Side::Left, Side::Right}) {
            for (int key = 1; key <= std::ssize(cases); ++key) {
                const auto& [text, lines] = cases[key - 1];
                SCOPED_TRACE(fmt::format("{} at {} x {}", text, width, height));
                const Label* label = find<Label>(columnObject(side, key));
                ASSERT_TRUE(label);
                EXPECT_EQ(label->lineCount(), lines);
                const Rect box = label->worldBox();
                EXPECT_EQ(reach.overlap(box), box);
                // Even lines share the words of one line, give or take a word.
                TextStyle oneLine = label->style();
                oneLine.box = {};
                const float wordsWidth = measureText(text, oneLine).width;
                EXPECT_LT(label->textRect().size.width, wordsWidth / float(lines) + 200);
            }
        }
    }
}

// A gap's outline shows only while it is empty: its dots peeked out round its card.
TEST(QuizCards, ACardStaysOnlyInItsGapOrTheTray) {
    Quiz quiz("fill the blanks\npage_1.jpg\n[Goat] has a [hat].");
    const Block& goat = quiz.card(0);
    const Vec2 home = goat.position();
    const auto showsOutline = [] {
        return find<DottedRect>(find<quiz::SlotBoard>()->slots().at(0)) != nullptr;
    };
    dragCard(quiz, goat, quiz.slot(1));
    dragCard(quiz, goat, quiz.slot(0), {0, 101});
    EXPECT_EQ(goat.position(), home);
    EXPECT_TRUE(showsOutline());

    dragCard(quiz, goat, quiz.slot(0), {0, 99});
    EXPECT_FALSE(showsOutline());
    quiz.dropAt(goat, kAboveTheTray);
    EXPECT_LT(goat.toWorld({}).distance(quiz.slot(0).toWorld({})), 0.1f);
    EXPECT_FALSE(showsOutline());

    quiz.dropAt(goat, kInTheTray);
    EXPECT_LT(goat.worldBox().middle().distance(kInTheTray), 0.1f);
    EXPECT_TRUE(showsOutline());
    const std::string empty = "[None, None, ] -> [{Goat}, {hat}, ]";
    const std::string half = "[{Goat}, None, ] -> [{Goat}, {hat}, ]";
    EXPECT_THAT(quiz.answers(), ElementsAre(empty, empty, half, half, empty));
}

TEST(QuizCards, ATallSentenceShrinksWithItsCards) {
    std::string sentence = "[a]";
    for (int word = 0; word < 60; ++word) sentence += " word";
    Quiz quiz("fill the blanks\npage_1.jpg\n" + sentence);
    const Node& page = *quiz.slot(0).parent()->parent();
    EXPECT_LT(page.scale(), 1);
    EXPECT_LE(page.worldBox().size.height, 1000);
    EXPECT_EQ(quiz.card(0).scale(), page.scale());
}

// A few cards stand together in the middle of the tray, not anywhere along a row of four places,
// which left a side of the tray bare.
TEST(QuizCards, AFewCardsStandInTheMiddleOfTheTray) {
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        Quiz quiz("fill the blanks\npage_1.jpg\nGoat has a [hat].\nbox", {.seed = seed});
        const Node* tray = findIf<NineSlice>(
            [](const NineSlice& box) { return box.picture().ends_with("filltheblank_tray.png"); });
        ASSERT_TRUE(tray);
        const Rect cards = quiz.card(0).worldBox().united(quiz.card(1).worldBox());
        EXPECT_NEAR(cards.midX(), tray->worldBox().midX(), 40);
        // Side by side, a step of the grid apart, give or take their scatter.
        EXPECT_LT(cards.size.width, quiz.card(0).worldBox().size.width + 350 + 2 * 30 + 1);
    }
}

// A sentence's lines are even: its last gap, with the full stop after it, stood alone on the last
// line, and so did a last word, while the line above had room for it.
TEST(QuizCards, ASentenceLeavesNoLoneWordOnItsLastLine) {
    Quiz quiz(
        "fill the blanks\npage_1.jpg\nThe kite jumped up and [spun] round and round. Then it "
        "[dived] into the [mud].");
    const Node& lines = *quiz.slot(0).parent();
    float lowest = std::numeric_limits<float>::infinity();
    for (const auto& piece : lines.children()) lowest = std::min(lowest, piece->position().y);
    const auto onLastLine = std::ranges::count_if(lines.children(), [&](const auto& piece) {
        const auto* label = dynamic_cast<const Label*>(piece.get());
        return piece->position().y < lowest + 50 && !(label && label->text() == ".");
    });
    EXPECT_GE(onLastLine, 2);
}

// Side by side they keep apart; one above another they may touch where three rows share the tray.
// None lies across the tray's upper rim, and words to fill the gaps with lie on the felt, clear of
// the shadow that the upper rim casts: the highest row stood 2 pixels below the rim, over it.
TEST(QuizCards, TheyStartWhollyOnTheScreenAndNoneOverAnother) {
    constexpr float kTrayRim = 20;  // in the tray's picture
    constexpr float kShadowedRim = 32;
    constexpr float kLowerRim = 32;
    const char* const problems[] = {
        "reordering\nscene_1_order.png,scene_3_order.png,scene_4_order.png,scene_6_order.png",
        "fill the blanks\npage_1.jpg\nThe children waited and [sang songs].\nran,slept",
        "fill the blanks\npage_1.jpg\nThe kite jumped up and [spun] round and round. Then it "
        "[dived] into the [mud].\nclimbed,sky,tore",
        "fill the blanks\npage_1.jpg\n[Grandma] tore a [purple] cloth into [strips] and [knotted] "
        "and [tied] them to the [bottom].\nyellow,top,lowest,highest,climbed,dived",
    };
    for (const char* problem : problems) {
        for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            SCOPED_TRACE(fmt::format("{}, seed {}", problem, seed));
            Quiz quiz(problem, {.seed = seed});
            const std::vector<Block*>& cards = find<quiz::SlotBoard>()->cards();
            const Node* tray = findIf<Sprite>([](const Sprite& sprite) {
                return sprite.picture().ends_with("filltheblank_tray.png");
            });
            ASSERT_TRUE(tray);
            const float rim = tray->toWorld({0, tray->contentSize().height - kTrayRim}).y;
            const bool rowsOfTwo = cards.size() <= 8;
            const float lit = tray->toWorld({0, tray->contentSize().height - kShadowedRim}).y;
            const float foot = tray->toWorld({0, kLowerRim}).y;
            for (std::size_t upper = 0; upper < cards.size(); ++upper) {
                const Rect box = cards[upper]->worldBox();
                EXPECT_TRUE(box.overlap(Rect({}, winSize())) == box) << cards[upper]->getValue();
                EXPECT_LE(box.maxY(), rim) << cards[upper]->getValue() << " across the rim";
                if (dynamic_cast<const quiz::WordBlock*>(cards[upper]) && rowsOfTwo) {
                    EXPECT_LE(box.maxY(), lit) << cards[upper]->getValue() << " in the shadow";
                    EXPECT_GE(box.minY(), foot) << cards[upper]->getValue() << " on the rim";
                }
                for (std::size_t lower = 0; lower < upper; ++lower) {
                    const Rect common = box.overlap(cards[lower]->worldBox());
                    EXPECT_TRUE(common.size.width < 1 || common.size.height < 16)
                        << cards[upper]->getValue() << " over " << cards[lower]->getValue();
                }
            }
        }
    }
}

// A card let go low in the tray comes to lie on its felt, where it was let go but no lower: it lay
// over the tray's rim and beyond the screen's edge.
TEST(QuizCards, ACardLetGoLowInTheTrayLiesOnItsFelt) {
    constexpr float kLowerRim = 32;  // in the tray's picture
    for (const char* problem :
         {"fill the blanks\npage_1.jpg\n[Goat] has a [hat].", "reordering\nOne.,Two.,Three."}) {
        SCOPED_TRACE(problem);
        Quiz quiz(problem);
        const Node* tray = findIf<Sprite>([](const Sprite& sprite) {
            return sprite.picture().ends_with("filltheblank_tray.png");
        });
        ASSERT_TRUE(tray);
        const Block& card = quiz.card(0);
        quiz.dropAt(card, {1280, 20});
        EXPECT_NEAR(card.worldBox().minY(), tray->toWorld({0, kLowerRim}).y, 0.5f);
        quiz.dropAt(card, {1280, 300});
        EXPECT_NEAR(card.worldBox().middle().y, 300, 0.5f);
    }
}

// The tray shows whole with its cards, 16 pixels above the screen's edge at the least, at every
// shape, also where six sentences wait in it: it ran off the bottom like a drawer, and then stood
// 7 pixels above it at 1024 x 768. A row of picture slots lines up
// with it: four stood 39 pixels left of it at 1024 x 768, 19 from the window's side.
TEST(QuizCards, TheTrayShowsWholeWithItsCards) {
    const char* const problems[] = {
        "fill the blanks\npage_1.jpg\nThe children waited and [sang songs].\nran,slept",
        "reordering\nOne.,Two.,Three.,Four.",
        "reordering\nOne.,Two.,Three.,Four.,Five.,Six.",
        "reordering\nscene_1_order.png,scene_3_order.png,scene_4_order.png,scene_6_order.png",
        "reordering\nscene_1_order.png,scene_3_order.png,scene_4_order.png",
    };
    for (const auto& [width, height] : kShapes) {
        for (const char* problem : problems) {
            SCOPED_TRACE(fmt::format("{} at {} x {}", problem, width, height));
            Quiz quiz(problem, {.width = width, .height = height});
            const Node* tray = findIf<Sprite>([](const Sprite& sprite) {
                return sprite.picture().ends_with("filltheblank_tray.png");
            });
            ASSERT_TRUE(tray);
            const Rect box = tray->worldBox();
            EXPECT_EQ(box.overlap(Rect({}, winSize())), box);
            EXPECT_GE(box.minY() * float(height) / winSize().height, 16) << "pixels above the edge";
            const auto& board = *find<quiz::SlotBoard>();
            for (const Block* card : board.cards()) {
                EXPECT_EQ(card->worldBox().overlap(box), card->worldBox()) << card->getValue();
            }
            if (!dynamic_cast<const quiz::ImageBlock*>(board.slots().front())) continue;
            const float left = board.slots().front()->worldBox().minX() - box.minX();
            const float right = box.maxX() - board.slots().back()->worldBox().maxX();
            EXPECT_GE(left, -1);
            EXPECT_NEAR(left, right, 1);
        }
    }
}

// The slots' outlines keep apart, also where more sentences than four share the room in lower
// slots: grown to whole dots, an outline reached up to the slot above. Cards lie in the tray from
// the bottom up in their order, all on the screen and below the slots, also the most that a
// problem holds.
TEST(QuizCards, SlotsToOrderKeepTheirOutlinesApart) {
    for (const std::string sentences : {"One.,Two.,Three.,Four.", "One.,Two.,Three.,Four.,Five.",
                                        "One.,Two.,Three.,Four.,Five.,Six.,Seven."}) {
        SCOPED_TRACE(sentences);
        Quiz quiz("reordering\n" + sentences);
        const auto& board = quiz.waitFor<quiz::SlotBoard>();
        for (std::size_t index = 1; index < board.slots().size(); ++index) {
            const Rect upper = find<DottedRect>(board.slots()[index - 1])->worldBox();
            const Rect lower = find<DottedRect>(board.slots()[index])->worldBox();
            EXPECT_GE(upper.minY() - lower.maxY(), 0.08f * lower.size.height) << index;
        }
        const float lowestSlot = board.slots().back()->worldBox().minY();
        for (std::size_t index = 0; index < board.cards().size(); ++index) {
            const Rect box = board.cards()[index]->worldBox();
            EXPECT_EQ(box.overlap(Rect({}, winSize())), box) << index;
            EXPECT_LT(box.maxY(), lowestSlot) << index;
            if (index == 0) continue;
            const Rect below = board.cards()[index - 1]->worldBox();
            EXPECT_GT(box.minY(), below.minY()) << index;
            // The cards waiting in the tray lie apart, not on each other's lower edge, also where
            // more than four share the room, so that a finger takes the one it means.
            EXPECT_GT(box.minY(), below.maxY()) << index;
        }
    }
}

bool isInk(Color color) {
    return color.r < 110 && std::abs(color.r - color.b) < 12;
}

// The letters that a card alone draws over the page without its cards, in window pixels from the
// top left, under its sentence and near it.
std::set<std::pair<int, int>> lettersOf(Rig& rig, Block& card, const Screenshot& page) {
    const auto& cards = find<quiz::SlotBoard>()->cards();
    for (Block* other : cards) other->setVisible(other == &card);
    const Screenshot alone = rig.screenshot();
    for (Block* other : cards) other->setVisible(true);
    const float perUnit = float(alone.width) / winSize().width;
    const Rect text = find<Label>(&card)->worldBox();
    const Rect near = card.worldBox().grown(100);
    std::set<std::pair<int, int>> letters;
    for (int y = 0; y < alone.height; ++y) {
        for (int x = int(text.minX() * perUnit); x < int(text.maxX() * perUnit); ++x) {
            const Vec2 point{float(x) / perUnit, winSize().height - float(y) / perUnit};
            if (near.contains(point) && isInk(alone.at(x, y)) && !isInk(page.at(x, y)))
                letters.insert({x, y});
        }
    }
    return letters;
}

// In the smallest window, where letters have the fewest pixels, and with as many long sentences as
// share the room below the instruction, up to seven, the most that a problem holds: the letters of
// each card waiting in the tray stand on its face, above its lower edge, with a margin of a few
// pixels, and no card lies over them. Seven lay over part of each other's letters.
TEST(QuizCards, SentencesToOrderShowTheirLettersWholeOnTheirCards) {
    constexpr int kMargin = 2;  // pixels
    const Texts sentences{"Neema found sticks\\, a bag and string.",
                          "The kite came down again and again.",
                          "“A tail!” she shouted.",
                          "Grandma tore a cloth into strips.",
                          "The kite climbed over the huts.",
                          "Neema let a boy hold the string.",
                          "Everybody clapped when it flew high."};
    for (const std::size_t count : {4u, 5u, 6u, 7u}) {
        SCOPED_TRACE(count);
        const Texts some(sentences.begin(), sentences.begin() + count);
        Quiz quiz(fmt::format("reordering\n{}", fmt::join(some, ",")),
                  {.width = 1024, .height = 768});
        const auto& board = quiz.waitFor<quiz::SlotBoard>();
        for (Block* card : board.cards()) card->setVisible(false);
        const Screenshot page = quiz.screenshot();
        for (Block* card : board.cards()) card->setVisible(true);
        const Screenshot drawn = quiz.screenshot();

        const float perUnit = float(drawn.width) / winSize().width;
        for (Block* card : board.cards()) {
            const Rect box = card->worldBox();
            const float top = (winSize().height - box.maxY()) * perUnit + kMargin;
            const float face = box.minY() + quiz::TextBlock::kLowerEdge * card->scale();
            const float bottom = (winSize().height - face) * perUnit - kMargin;
            const auto letters = lettersOf(quiz, *card, page);
            ASSERT_FALSE(letters.empty()) << card->getValue();
            const auto [highest, lowest] = std::ranges::minmax(letters | std::views::values);
            EXPECT_GE(highest, top) << card->getValue();
            EXPECT_LE(lowest, bottom) << card->getValue();
            const auto covered = std::ranges::count_if(letters, [&](const auto& pixel) {
                return !isInk(drawn.at(pixel.first, pixel.second));
            });
            EXPECT_EQ(covered, 0) << card->getValue();
        }
    }
}

// The cards and slots of a problem are as wide as its longest sentence needs at the least size,
// which it shrank below on a card of the usual width.
TEST(QuizCards, ALongSentenceWidensTheCardsRatherThanShrink) {
    Quiz quiz("reordering\nNeema found sticks\\, a bag and some string.,Two.");
    const auto& board = quiz.waitFor<quiz::SlotBoard>();
    for (Block* card : board.cards()) {
        const Label* sentence = find<Label>(card);
        ASSERT_TRUE(sentence);
        EXPECT_GE(sentence->drawnFontSize() * sentence->scale(), kSmallestTextSize - 0.01f)
            << card->getValue();
        EXPECT_GT(card->width(), quiz::TextBlock::wordBlockSize.width) << card->getValue();
    }
    EXPECT_EQ(board.slots()[0]->width(), board.cards()[0]->width());
}

TEST(QuizCards, ASecondFingerDoesNotSolveAgain) {
    for (const std::string problem : {"fill the blanks\npage_1.jpg\n[a] [b]", "reordering\na,b"}) {
        Quiz quiz(problem + "\n\n" + kChoice);
        dragCard(quiz, quiz.card(0), quiz.slot(0));
        quiz.down(1, gripOn(quiz.card(0)));
        dragCard(quiz, quiz.card(1), quiz.slot(1));
        quiz.up(1);
        EXPECT_EQ(quiz.scene->getCurrentProblem(), 1) << problem;
        EXPECT_THAT(quiz.answers(), SizeIs(2)) << problem;
    }
}

TEST(QuizCards, AFullGapIsPassedOverButAFullSlotStopsTheDrop) {
    const std::pair<const char*, bool> cases[] = {{"fill the blanks\npage_1.jpg\n[i] [l]", true},
                                                  {"reordering\ni,l", false}};
    for (const auto& [problem, snaps] : cases) {
        SCOPED_TRACE(problem);
        Quiz quiz(problem);
        dragCard(quiz, quiz.card(0), quiz.slot(0));
        // Let go within reach of its own slot, but nearer to the full one.
        const Vec2 between = quiz.slot(0).toWorld({}) - quiz.slot(1).toWorld({});
        const float reach = between.length() / 2 + 3;
        ASSERT_LT(reach, 100);
        dragCard(quiz, quiz.card(1), quiz.slot(1), between * (reach / between.length()));
        EXPECT_EQ(quiz.card(1).partner == &quiz.slot(1), snaps);
        EXPECT_EQ(quiz.scene->isFinished(), snaps);
    }
}

TEST(QuizCards, OneCardCannotFillTwoEqualSlots) {
    Quiz quiz("reordering\nAgain.,Again.");
    dragCard(quiz, quiz.card(0), quiz.slot(0));
    dragCard(quiz, quiz.card(0), quiz.slot(1));
    EXPECT_THAT(quiz.answers().back(), StartsWith("[None, {Again.}, ]"));
    dragCard(quiz, quiz.card(1), quiz.slot(0));
    EXPECT_TRUE(quiz.scene->isFinished());
}

// The picture keeps clear of the title's strip above it and of the writing lines below, at every
// shape: it came within 18 of the strip.
TEST(QuizTracing, ThePictureStandsClearOfTheTitleAndTheLines) {
    constexpr float kLinesMargin = 14;  // above the upper line, in the lines' picture
    for (const auto& [width, height] : kShapes) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        Quiz quiz("tracing\ngoat_trace.png\ngoat", {.width = width, .height = height});
        const auto sprite = [](const char* name) {
            return findIf<Sprite>(
                [&](const Sprite& sprite) { return sprite.picture().ends_with(name); });
        };
        const Sprite* strip = sprite("question_highlight.png");
        const Sprite* picture = sprite("goat_trace.png");
        const Sprite* lines = sprite("comprehension_tracing_lines.png");
        ASSERT_TRUE(strip && picture && lines);
        const float scale = lines->worldBox().size.height / lines->height();
        const float linesTop = lines->worldBox().maxY() - kLinesMargin * scale;
        EXPECT_GE(strip->worldBox().minY() - picture->worldBox().maxY(), 40 * scale);
        EXPECT_GE(picture->worldBox().minY() - linesTop, 40 * scale);
    }
}

TEST(QuizTracing, TheFullFormSpeaksBeforeAndAfter) {
    Quiz quiz("tracing\ntitle.m4a\npage_1.jpg\nat\nthe.m4a", {.language = "sw"});
    EXPECT_TRUE(findText("Fuatilia neno."));
    quiz.journal().clear();
    quiz.wait(1);
    quiz.tap(findPicture("speaker"));
    traceAll(quiz, quiz.waitFor<TraceSurface>());
    quiz.wait(2.5f);
    EXPECT_FALSE(quiz.scene->isFinished());
    Texts voices = quiz.journal().sounds();
    std::erase_if(voices, [](const std::string& file) { return !file.starts_with("Books/"); });
    EXPECT_THAT(voices, ElementsAre(EndsWith("page/title.m4a"), EndsWith("page/title.m4a"),
                                    EndsWith("../Common/word/the.m4a")));
    quiz.wait(0.2f);
    EXPECT_TRUE(quiz.scene->isFinished());
}

// A word longer than the writing lines slides along them as it is traced and shows only across
// them: its letters ran on over the desk and out of the window. Where their ends cut it, it fades
// out, as cut hard the part between them read as another word ("flower" of "sunflower"); and once
// traced it shows whole between them before the page turns.
TEST(QuizTracing, ALongWordShowsAcrossItsLinesFadingAtTheirEndsAndWholeOnceTraced) {
    constexpr float kEnd = 8;           // units at either end of the lines, where the word is cut
    constexpr int kFaintest = 24;       // of 255, what may show of it there
    constexpr Seconds kSettled = 0.8f;  // after the last stroke, before the page turns
    for (const auto& [width, height] : kShapes) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        Quiz quiz("tracing\npage_1.jpg\nsunflower", {.width = width, .height = height});
        TraceSurface& field = quiz.waitFor<TraceSurface>();
        const Node* lines = findIf<Sprite>([](const Sprite& sprite) {
            return sprite.picture().ends_with("comprehension_tracing_lines.png");
        });
        ASSERT_TRUE(lines);
        const Rect across = lines->worldBox();
        // How much the word changes the pixels beyond the lines, at their ends and between them.
        struct Shown {
            int outside = 0;
            int atTheEnds = 0;
            int inside = 0;
        };
        const auto shown = [&] {
            field.setVisible(false);
            const Screenshot bare = quiz.screenshot();
            field.setVisible(true);
            const Screenshot drawn = quiz.screenshot();
            const float perUnit = float(drawn.width) / winSize().width;
            Shown word;
            for (int y = 0; y < drawn.height; ++y) {
                for (int x = 0; x < drawn.width; ++x) {
                    const Color a = drawn.at(x, y);
                    const Color b = bare.at(x, y);
                    const int change =
                        std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                    if (change == 0) continue;
                    const float unitX = float(x) / perUnit;
                    if (unitX < across.minX() - 1 || unitX > across.maxX() + 1) {
                        ++word.outside;
                    } else if (unitX < across.minX() + kEnd || unitX > across.maxX() - kEnd) {
                        word.atTheEnds = std::max(word.atTheEnds, change);
                    } else {
                        ++word.inside;
                    }
                }
            }
            return word;
        };
        for (const int strokes : {0, 8}) {
            for (int i = 0; i < strokes; ++i) traceStroke(quiz, field);
            waitUntilTraceable(quiz, field);
            const Shown word = shown();
            EXPECT_GT(word.inside, 0) << "after " << strokes << " strokes";
            EXPECT_EQ(word.outside, 0) << "after " << strokes << " strokes";
            EXPECT_LE(word.atTheEnds, kFaintest) << "after " << strokes << " strokes";
        }
        while (!field.traceWorkFinished()) traceStroke(quiz, field);
        quiz.wait(kSettled);
        ASSERT_FALSE(quiz.scene->isTurningPage());
        const Shown word = shown();
        EXPECT_GT(word.inside, 0) << "traced";
        EXPECT_EQ(word.outside + word.atTheEnds, 0) << "traced";
    }
}

TEST(QuizTracing, WithoutAHostItEndsThePlayItself) {
    Rig rig;
    rig.waitForTitle();
    int successes = 0;
    CompTrace maker;
    maker.setOnSuccess([&] { ++successes; });
    const auto layer = maker.createLayer(nullptr);
    layer->TheProblem.update({.Text = "cat", .Type = CompTraceScene::Problem::Short});
    stage().push(sceneWith(layer));
    rig.wait(1);
    EXPECT_THAT(rig.journal().sounds(), Contains("WordVoice/cat.m4a"));
    traceAll(rig, rig.waitFor<TraceSurface>());
    rig.dismissCompletePopup();
    rig.settle();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(stage().depth(), 1);
}

TEST(QuizContent, AQuizOfNothingButUnsolvableProblemsIsAnError) {
    Rig rig(Quiz::withQuizFile({}, "\nmultiple choices\nWho?\ncat,dog\ncow\n\nMatching\na,b\nc,d"));
    rig.start("Comprehension", 1, "book2");
    rig.wait(1);
    EXPECT_THAT(rig.complaints(), Contains(HasSubstr("compquiz.txt:2: a right answer")));
    EXPECT_THAT(rig.complaints(), Contains(HasSubstr("compquiz.txt:7: there is no such kind")));
    EXPECT_TRUE(rig.showsErrorScreen());
    EXPECT_FALSE(ComprehensionScene::isSolveAll());
}

TEST(QuizContent, AnEmptyQuizIsFinished) {
    Quiz quiz("\n");
    quiz.play();
    EXPECT_TRUE(ComprehensionScene::isSolveAll());
}

TEST(QuizContent, OtherFaultsRaiseTheirAlertAndCanBeLeft) {
    const std::string missing = "Image does not exist.: no.png";
    const std::pair<std::string, Texts> cases[] = {
        {"matching\na,b,c\nd,e",
         {"Error in Comp Matching problem: left/right does not match - 3!=2 [a,b,c] - [d,e]"}},
        {"matching\npage_1.jpg,no.png\na,b", {missing}},
        {"fill the blanks\nno.png\n[a]\nb\nno.m4a", {missing}},
        {"multiple choices\nno.png\nno.png\nno.png", {missing, missing}},
        {"multiple choices\nWho?\n\"\"\na", {"Error in MulpleChoice data: answers empty"}},
        {"reordering\nno.png", {missing}},
        {"reordering\n\"\"", {"Error: There are no items"}},
        {"tracing\nno.m4a\nno.png\na", {}},
    };
    for (const auto& [problem, alerts] : cases) {
        SCOPED_TRACE(problem);
        Quiz quiz(problem, {.toleratesMissingFiles = true});
        quiz.wait(1);
        EXPECT_EQ(quiz.journal().alerts(), alerts);
        EXPECT_FALSE(findPicture("speaker"));
        quiz.back();
        EXPECT_THAT(quiz.journal().records("comprehension_End_Quit"), SizeIs(1));
        EXPECT_FALSE(ComprehensionScene::isSolveAll());
    }
}

TEST(QuizContent, TheAuthorsCheckNamesWhatIsShort) {
    Quiz quiz(kChoice);
    ComprehensionTest::checkData({"reordering", "a,b"}, 1);
    ComprehensionTest::checkData({"matching", "a,b"}, 4);
    ComprehensionTest::checkData({"word tracing", "a"}, 7);
    EXPECT_THAT(quiz.journal().alerts(),
                ElementsAre("Error in Comp Data (line 4): matchingneeds 5 columns, not 2",
                            "Error in Comp Data (line 7): no subgame definition"));
}

}  // namespace
