#include <gmock/gmock.h>

#include "base/MavoUtil.h"
#include "engine/ColorLayer.h"
#include "engine/NineSlice.h"
#include "engine/PixelImage.h"
#include "engine/Stage.h"

#include "games/lrcomprehension/LRComprehensionPlayer.h"
#include "games/lrcomprehension/LRQuestionLayers.h"
#include "games/lrcomprehension/LRSoundButton.h"
#include "games/lrcomprehension/LRViews.h"
#include "rig/Journal.h"
#include "rig/WindowShapes.h"
#include "toolkit/CardGesture.h"
#include "toolkit/Reach.h"
#include "toolkit/ZaveDorovuBackButton.h"
#include "toolkit/quiz/AnswerItems.h"
#include "toolkit/quiz/SlotBoard.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kHeader[] = "#language\tlevel\tworksheet\tproblem\ttype\t...\n";

// A row of the table for level 1, worksheet `sheet`, with its cells after the type.
std::string row(int sheet, int number, const std::string& type, std::vector<std::string> cells = {},
                const std::string& tag = "en-US") {
    cells.resize(9);
    std::string line = fmt::format("{}\t1\t{}\t{}\t{}", tag, sheet, number, type);
    for (const std::string& cell : cells) line += "\t" + cell;
    return line + "\n";
}

std::string choice(int sheet, int number, const std::string& type, const std::string& items,
                   const std::string& answer) {
    std::vector<std::string> cells{"story", "Who?", "Who?", ""};
    for (const std::string& item : MavoUtil::split(items, '|')) cells.push_back(item);
    cells.resize(8);
    cells.push_back(answer);
    return row(sheet, number, type, cells);
}

std::vector<std::string> typesOf(const LRLevelData& data) {
    std::vector<std::string> types;
    for (const auto& problem : data.problems()) {
        types.push_back(fmt::format("{}:{}", problem->type, problem->problemNumber));
    }
    return types;
}

RigOptions withTable(const std::string& rows) {
    RigOptions options;
    options.files[LRLevelData::kPath] = kHeader + rows;
    return options;
}

TEST(LRComprehensionTable, RowsThatNoChildCouldGetPastAreLeftOut) {
    const std::string table =
        kHeader + row(1, 1, "title", {"A title"}) + row(1, 2, "title", {"Un titre"}, "fr-FR") +
        row(1, 3, "title ", {"blank after the type"}) +  // none of the names
        row(1, 4, "   ") +                               // no type: skipped in silence
        row(1, 5, "listeningonly", {"a story"}) +        // and its question
        choice(1, 6, "multiplechoices", "a|b", "b") +
        row(1, 7, "readingonly", {"a story with no question"}) + row(1, 8, "title", {"x"}) +
        choice(1, 9, "lcallinone", "a|b|c", "d") +  // not among them
        choice(1, 10, "rcallinone", "a long answer#in two lines|b|c",
               "a long answer in two lines") +
        row(1, 11, "ordering") +  // nothing to order
        row(1, 11, "ordering", {"", "", "Q", "", "same", "other", "same"}) +
        row(1, 12, "fillintheblank", {"", "no gap here", "Q"}) +  // no card
        row(1, 13, "fillintheblank", {"", "The [cat] sat.", "Q", "", "dog, hen"}) +
        "en-US\t1\t1\t14\ttitle\tcut short\n" + row(1, 0, "title", {"number 0"}) +
        row(1, 16, "readingonly", {"the last row"});
    const auto data = LRLevelData::parseText(table, "en-US");
    EXPECT_THAT(typesOf(*data), ElementsAre("1:1", "4:5", "6:6", "1:8", "3:10", "7:13"));
    EXPECT_EQ(LRLevelData::getProblemType("ordering"), lrtype::kOrdering);
    EXPECT_EQ(LRLevelData::getProblemType("Ordering"), lrtype::kNone);
}

// The game's answers are words: a question marked as asking for a picture would stand under the
// instruction to choose a picture.
TEST(LRComprehensionTable, NoQuestionOfThePackAsksForAPicture) {
    Rig rig;
    const auto data = LRLevelData::parse();
    ASSERT_FALSE(data->problems().empty());
    for (const auto& problem : data->problems()) {
        EXPECT_THAT(problem->question, testing::Not(HasSubstr("Choose:")))
            << "level " << problem->level << ", worksheet " << problem->worksheet;
    }
}

TEST(LRComprehensionTable, ARowCutShortIsReported) {
    Rig rig(withTable(row(1, 1, "title", {"kept"}) + "en-US\t1\t1\n" + "sw-TZ\t1\n" +
                      "en-US\t1\t1\t4\ttitle\tcut short\n" + row(1, 5, "  ")));
    EXPECT_THAT(typesOf(*LRLevelData::parse()), ElementsAre("1:1"));
    // Whatever its language.
    EXPECT_THAT(rig.complaints(),
                ElementsAre(HasSubstr(":3: a row has 3 cells"), HasSubstr(":4: a row has 2 cells"),
                            HasSubstr(":5: a row has 6 cells")));
}

TEST(LRComprehensionTable, AWorksheetIsDrawnAmongOneToTheirNumber) {
    const std::string table = kHeader + row(1, 1, "title", {"one"}) +
                              row(3, 2, "title", {"three b"}) + row(3, 1, "title", {"three a"});
    const auto data = LRLevelData::parseText(table, "en-US");
    std::set<std::string> drawn;
    for (int draw = 0; draw < 40; ++draw) {
        std::string titles;
        for (const LRProblem* problem : data->getRandomProblemsByLevel(1)) {
            titles += problem->passage + ";";
        }
        drawn.insert(titles);
    }
    // Worksheet 3 is never drawn, and the gap at 2 draws nothing.
    EXPECT_THAT(drawn, ElementsAre("", "one;"));
    EXPECT_THAT(data->getRandomProblemsByLevel(2), IsEmpty());
    EXPECT_THAT(data->levels(), ElementsAre(1));
}

TEST(LRComprehension, ALevelWithoutAWorksheetShowsTheErrorScreen) {
    Rig rig(withTable(row(1, 1, "title", {"level one"})));
    rig.launch("LRComprehension", 2);
    rig.waitForErrorScreen();
}

// The story's title bar comes in with its panel: drawn at once over the title page that was still
// turning away, "Read the story." stood on that page as its instruction.
TEST(LRComprehension, AStorysTitleComesWithItsPanel) {
    Rig rig(withTable(row(1, 1, "title", {"The Hen"}) + row(1, 2, "readingonly", {"A hen."}) +
                      choice(1, 3, "multiplechoices", "a hen|a dog", "a hen")));
    rig.start("LRComprehension", 1);
    auto& scene = rig.waitFor<LRComprehensionScene>();
    rig.waitUntil([&] { return scene.getCurrentProblem() == 2; }, "the title page to turn");
    EXPECT_TRUE(findText("The Hen"));
    EXPECT_FALSE(findText("Read the story."));
    rig.waitUntil([&] { return scene.guideView->isVisible(); }, "the story to come in");
    EXPECT_TRUE(findText("Read the story."));
}

TEST(LRComprehension, PagesTurnAndEveryAnswerIsLogged) {
    Rig rig(withTable(row(1, 1, "title", {"The Hen"}) + row(1, 2, "readingonly", {"A hen."}) +
                      choice(1, 3, "multiplechoices", "a hen|a dog", "a hen") +
                      choice(1, 4, "multiplechoices", "yes|no", "yes")));
    rig.start("LRComprehension", 1);
    auto& scene = rig.waitFor<LRComprehensionScene>();
    EXPECT_EQ(scene.progressIndicator->status(), "--");
    rig.wait(2.7f);
    EXPECT_EQ(scene.getCurrentProblem(), 0);  // the title waits 2 s, then the turn 0.8 s
    rig.wait(0.2f);
    EXPECT_EQ(scene.getCurrentProblem(), 2);  // the story shares the question's page
    rig.wait(0.9f);
    EXPECT_EQ(scene.progressIndicator->status(), "c-");

    lrcomprehension_player::solvePage(rig, Manner::ErrFirst);
    lrcomprehension_player::solvePage(rig);
    EXPECT_EQ(scene.progressIndicator->status(), "oo");
    rig.dismissCompletePopup();
    const auto record = [](int row, const std::string& answers) {
        return answerLine("LRComprehension", fmt::format("/multiplechoices-{}", row), answers);
    };
    EXPECT_THAT(
        rig.journal().answerLines(),
        ElementsAre(record(2, "a dog, None"), record(2, "a hen, a hen"), record(3, "yes, yes")));
}

// The closing popup comes over the bare desk: while the last page still turned, a strip of it
// stayed along the window's left edge under the popup.
TEST(LRComprehension, TheClosingPopupWaitsForTheLastPageToHaveTurned) {
    Rig rig(withTable(choice(1, 1, "multiplechoices", "yes|no", "yes")));
    rig.start("LRComprehension", 1);
    const auto& scene = rig.waitFor<LRComprehensionScene>();
    lrcomprehension_player::solvePage(rig);
    rig.waitUntil(
        [] {
            const auto* dim = find<ColorLayer>(findClass("CompletePopup"));
            return dim && dim->opacity() > 0;
        },
        "the closing popup to dim the desk");
    EXPECT_FALSE(scene.isTurningPage());
}

// A question long with its marker, which would be set at 65, stands at the least size of text as
// a short one does, and without the marker.
TEST(LRComprehension, AQuestionStandsAtTheLeastSizeOfTextWithoutItsMarker) {
    const std::pair<std::string, float> cases[] = {{"Choose: The red cats.", kSmallestTextSize},
                                                   {"The red cats.", kSmallestTextSize}};
    for (const auto& [question, size] : cases) {
        SCOPED_TRACE(question);
        Rig rig(withTable(
            row(1, 1, "multiplechoices", {"story", question, "Q", "", "a", "b", "", "", "a"})));
        rig.start("LRComprehension", 1);
        rig.waitUntil([] { return findText("cats."); }, "the question");
        EXPECT_FALSE(findText("Choose:"));
        EXPECT_EQ(dynamic_cast<Label&>(*findText("cats.")).fontSize(), size);
    }
}

TEST(LRComprehension, FourAnswersStandWhereThreeDo) {
    for (const std::string items : {"a|b|c", "a|b|c|d"}) {
        SCOPED_TRACE(items);
        Rig rig(withTable(choice(1, 1, "rcallinone", items, "a")));
        rig.start("LRComprehension", 1);
        rig.waitUntil([] { return findAll<quiz::AnswerItem>().size() >= 3; }, "the answers");
        // The column of three stands 864 high about 900 - 184 - 194, the middle of its place.
        float lowest = 1800;
        float highest = 0;
        for (const quiz::AnswerItem* item : findAll<quiz::AnswerItem>()) {
            lowest = std::min(lowest, item->worldBox().origin.y);
            highest = std::max(highest, item->worldBox().maxY());
        }
        EXPECT_NEAR(lowest, 522 - 432, 1);
        EXPECT_NEAR(highest, 522 + 432, 1);
    }
}

// The page with its own story beside the question, under a story that was slid aside: at 4:3 the
// answers' right ends lay under the panel's edge.
TEST(LRComprehension, TheAnswersBesideTheirStoryKeepClearOfTheStorySlidAside) {
    for (const auto& [width, height] : kShapes) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        RigOptions options = withTable(row(1, 1, "readingonly", {"A hen."}) +
                                       choice(1, 2, "rcallinone", "a hen|a dog|a cat", "a hen"));
        options.width = width;
        options.height = height;
        Rig rig(options);
        rig.start("LRComprehension", 1);
        const auto& scene = rig.waitFor<LRComprehensionScene>();
        rig.waitUntil([&] { return scene.isGuideOpen() && !scene.guideView->actionCount(); },
                      "the story to come in");
        rig.tap(*scene.guideView->closeButton);
        rig.wait(1);
        const float panelEdge = scene.guideView->worldBox().minX();
        ASSERT_LT(panelEdge, winSize().width);
        const auto answers = findAll<quiz::AnswerItem>();
        ASSERT_EQ(answers.size(), 3u);
        for (const quiz::AnswerItem* item : answers) {
            EXPECT_LT(item->worldBox().maxX(), panelEdge - 20);
            EXPECT_GT(item->worldBox().minX(), 0);
        }
        const Node* story = findIf<NineSlice>(  // the story's box, 874 by 1218
            [](const NineSlice& box) { return std::abs(box.height() - 1218) < 1; });
        ASSERT_TRUE(story);
        EXPECT_GT(story->worldBox().minX(), 20);
    }
}

TEST(LRComprehension, ACardDroppedAfterTheSolveIsLoggedAndTurnsNoFurtherPage) {
    Rig rig(withTable(row(1, 1, "fillintheblank", {"", "The [cat] sat.", "Q", "", "dog"}) +
                      choice(1, 2, "multiplechoices", "yes|no", "yes")));
    rig.start("LRComprehension", 1);
    auto& scene = rig.waitFor<LRComprehensionScene>();
    const auto& board = rig.waitFor<quiz::SlotBoard>();
    const quiz::Block* cat = nullptr;
    const quiz::Block* dog = nullptr;
    for (const quiz::Block* card : board.cards()) (card->getValue() == "cat" ? cat : dog) = card;
    ASSERT_TRUE(cat && dog);
    const Vec2 grip = gesture::gripOn(*dog);
    rig.down(1, grip);
    rig.move(1, grip + Vec2{0, 20});
    gesture::dragCard(rig, *cat, *board.slots().front());
    rig.wait(1);
    rig.up(1);
    rig.wait(3);
    EXPECT_EQ(scene.getCurrentProblem(), 1);
    const std::string record =
        answerLine("LRComprehension", "/filltheblank-0", "[{cat}, ], [{cat}, ]");
    EXPECT_THAT(rig.journal().answerLines(), ElementsAre(record, record));
}

TEST(LRComprehension, AnOrderingPageTakesOnlyTheRightCardInEachSlot) {
    Rig rig(withTable(row(1, 1, "ordering", {"", "", "Put them in order.", "", "first", "then"})));
    rig.start("LRComprehension", 1);
    const auto& board = rig.waitFor<quiz::SlotBoard>();
    ASSERT_EQ(board.slots().size(), 2u);
    const quiz::Block* then = board.cards().back();
    ASSERT_EQ(then->getValue(), "then");
    gesture::dragCard(rig, *then, *board.slots().front());
    EXPECT_FALSE(then->partner);
    gesture::fillSlots(rig, board);
    // This path alone has no slash before the game's name.
    const std::string path = "LRComprehension//ordering-0";
    EXPECT_THAT(rig.journal().answerLines(),
                ElementsAre(fmt::format("game_Peek_Answer(LRComprehension, {}, [None, None, ], "
                                        "[{{first}}, {{then}}, ])",
                                        path),
                            fmt::format("game_Peek_Answer(LRComprehension, {}, [None, {{then}}, ], "
                                        "[{{first}}, {{then}}, ])",
                                        path),
                            fmt::format("game_Peek_Answer(LRComprehension, {}, [{{first}}, "
                                        "{{then}}, ], [{{first}}, {{then}}, ])",
                                        path)));
}

TEST(LRComprehensionSoundButton, AButtonStaysPressedAsLongAsItsTextIsSpoken) {
    RigOptions options;
    options.files[LRSoundButton::kDurationsFile] =
        " Who ran? \t0:00:01.80\nalone\n\t0:00:09.00\nWho ran?\t0:00:01.20\nbad\t12\n";
    Rig rig(options);
    rig.settle();
    const Ref<Node> holder = create<Node>();
    LRSoundButton* button = holder->add(LRSoundButton::createSmall("Who ran?"));
    LRSoundButton* other = holder->add(LRSoundButton::createSmall("Other"));
    stage().runningScene()->add(holder);
    button->playSound();
    EXPECT_TRUE(button->isPlaying());
    // The later row wins; a text that the sheet lacks is spoken for no time.
    rig.wait(1.1f);
    EXPECT_TRUE(button->isPlaying());
    rig.wait(0.2f);
    EXPECT_FALSE(button->isPlaying());
    other->playSound();
    rig.wait(0.05f);
    EXPECT_FALSE(other->isPlaying());
}

// A tap on the story panel while it slides sends it on from where it is, to the place it was last
// sent: slides that overlapped would add up and leave it astray.
TEST(LRComprehension, TheStoryEndsWhereItWasLastSentThoughTappedWhileSliding) {
    Rig rig(withTable(row(1, 1, "readingonly", {"A hen."}) +
                      choice(1, 2, "multiplechoices", "a hen|a dog", "a hen")));
    rig.start("LRComprehension", 1);
    const auto& scene = rig.waitFor<LRComprehensionScene>();
    const auto peeks = [&] { return winSize().width - scene.guideView->worldBox().minX(); };
    const auto isSliding = [&] { return scene.guideView->actionCount() > 0; };
    const auto isOnScreen = [](const Node& button) {
        return Rect({}, winSize()).contains(button.worldBox().middle());
    };

    rig.waitUntil(
        [&] {
            return scene.guideView && scene.guideView->isVisible() &&
                   isOnScreen(*scene.guideView->closeButton);
        },
        "the story to come in");
    ASSERT_TRUE(isSliding());
    rig.tap(*scene.guideView->closeButton);
    rig.wait(1);
    EXPECT_NEAR(peeks(), LRComprehensionScene::kPanelPeek, 0.5);
    // Its open button stands whole, 16 pixels inside the window's edge at 1024 x 768 (1800 high).
    EXPECT_LT(scene.guideView->openButton->worldBox().maxX(), winSize().width - 16 * 1800 / 768.f);

    rig.tap(*scene.guideView->openButton);
    rig.wait(1);
    ASSERT_TRUE(scene.isGuideOpen());
    rig.tap(*scene.guideView->closeButton);
    rig.step();
    ASSERT_TRUE(isSliding());
    rig.tap(*scene.guideView->openButton);
    rig.wait(1);
    EXPECT_TRUE(scene.isGuideOpen());
}

}  // namespace

// The sheets keep their top-left corner below the back arrow, the tray its rim above the window's
// lower edge, and four sentences waiting in it stand apart, at every shape: at 1280 x 900 the arrow
// lay over the sheets' corner, the tray's rim stood 8 pixels above the edge and the cards 5 apart.
TEST(LRComprehension, TheSheetsAndTheTrayStandClearOfTheFrameAndTheCardsApart) {
    for (const auto& [width, height] : kShapes) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        RigOptions options = withTable(
            row(1, 1, "ordering", {"", "", "In order.", "", "One.", "Two.", "Three.", "Four."}));
        options.width = width;
        options.height = height;
        Rig rig(options);
        rig.start("LRComprehension", 1);
        const auto& board = rig.waitFor<quiz::SlotBoard>();
        const float pixel = winSize().height / float(height);  // of the window, in the game's units
        const Rect back = findIf<ZaveDorovuBackButton>([](auto&) { return true; })->worldBox();
        // The sheets beneath, turned, rise at their right end only, far from the arrow.
        const std::pair<const char*, float> sheets[] = {{"comprehensive_papers_top.png", 16},
                                                        {"comprehensive_papers_bottom.png", 0}};
        for (const auto& [sheet, apart] : sheets) {
            const auto* drawn = findIf<Sprite>([&](const Sprite& sprite) {
                return sprite.picture().ends_with(sheet) && sprite.isVisible();
            });
            ASSERT_TRUE(drawn) << sheet;
            EXPECT_GE(back.minY() - drawn->worldBox().maxY(), apart * pixel) << sheet;
        }
        const Node* tray = findIf<NineSlice>([](const NineSlice& box) {
            return box.picture().ends_with("comprehention_filltheblank_tray.png");
        });
        ASSERT_TRUE(tray);
        EXPECT_GE(tray->worldBox().minY(), 16 * pixel);
        std::vector<Rect> cards;
        for (const quiz::Block* card : board.cards()) cards.push_back(card->worldBox());
        std::ranges::sort(cards, {}, [](const Rect& box) { return box.minY(); });
        ASSERT_EQ(cards.size(), 4u);
        for (std::size_t index = 1; index < cards.size(); ++index) {
            EXPECT_GE(cards[index].minY() - cards[index - 1].maxY(), 10 * pixel);
        }
    }
}

// A short story fills its panel in large letters, and a long one keeps to its box at no less than
// the least size: at 96 a story of three short sentences lay in two lines across the middle of an
// empty panel.
TEST(LRComprehension, AStoryToReadFillsItsPanel) {
    const std::string shortStory =
        "The hen sat on her nest. One day the egg cracked. Out came a little chick.";
    std::string longStory;
    for (int sentence = 0; sentence < 9; ++sentence) longStory += "The goat ate the flowers. ";
    const std::pair<std::string, float> cases[] = {{shortStory, 0.4f}, {longStory, 0.7f}};
    for (const auto& [story, share] : cases) {
        SCOPED_TRACE(story);
        Rig rig(withTable(row(1, 1, "readingonly", {story}) +
                          choice(1, 2, "multiplechoices", "yes|no", "yes")));
        rig.start("LRComprehension", 1);
        const auto& scene = rig.waitFor<LRComprehensionScene>();
        rig.waitUntil([&] { return scene.guideView && scene.guideView->textLabel; }, "the story");
        const Label& text = *scene.guideView->textLabel;
        EXPECT_GE(text.fontSize(), kSmallestTextSize);
        EXPECT_LE(text.height(), 844);
        EXPECT_GE(text.height(), 844 * share);
    }
}

// Beside its question, a story to listen to shows the ear above its speaker, the two in the middle
// of the box together, rather than a bare box with a speaker in its middle.
TEST(LRComprehension, AStoryToListenToShowsItsEarAboveItsSpeaker) {
    Rig rig(withTable(choice(1, 1, "lcallinone", "a|b|c", "a")));
    rig.start("LRComprehension", 1);
    rig.waitUntil([] { return findAll<quiz::AnswerItem>().size() == 3; }, "the answers");
    const Node* box = findIf<NineSlice>(  // the story's box, 874 by 1218
        [](const NineSlice& box) { return std::abs(box.height() - 1218) < 1; });
    const Node* ear = findNamed("listening");
    const auto* speaker = findIf<LRSoundButton>([](auto&) { return true; });
    ASSERT_TRUE(box && ear && speaker);
    const Rect room = box->worldBox();
    EXPECT_GT(ear->worldBox().minY(), speaker->worldBox().maxY());
    EXPECT_EQ(ear->worldBox().overlap(room), ear->worldBox());
    const float above = room.maxY() - ear->worldBox().maxY();
    const float below = speaker->worldBox().minY() - room.minY();
    EXPECT_NEAR(above, below, 1);
}

namespace {

// The box of the pixels of `look` that are at least half opaque, in the world's units.
Size drawnSize(const Sprite& look) {
    const auto pixels = PixelImage::load(look.picture());
    if (!pixels) return {};
    int left = pixels->width(), right = 0, top = pixels->height(), bottom = 0;
    for (int y = 0; y < pixels->height(); ++y) {
        for (int x = 0; x < pixels->width(); ++x) {
            if (pixels->at(x, y).a < 128) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    const Size shown = look.worldBox().size;
    return {float(std::max(right - left, 0)) * shown.width / float(pixels->width()),
            float(std::max(bottom - top, 0)) * shown.height / float(pixels->height())};
}

}  // namespace

// A question's speaker, in its title bar and beside the question, is a finger across where it is
// drawn, idle and pressed: a child taps the disc that it sees, not the clear picture round it,
// which takes the touch. Its disc was once 90 units, 38 pixels at 1024 x 768.
TEST(LRComprehension, AQuestionsSpeakerIsDrawnAFingerAcross) {
    for (const std::string type : {"multiplechoices", "rcallinone"}) {
        SCOPED_TRACE(type);
        Rig rig(withTable(choice(1, 1, type, "a|b|c", "a")));
        rig.start("LRComprehension", 1);
        rig.waitUntil([] { return findAll<quiz::AnswerItem>().size() == 3; }, "the answers");
        const auto speakers = findAll<LRSoundButton>();
        ASSERT_EQ(speakers.size(), 1u);
        for (const bool pressed : {false, true}) {
            speakers[0]->setPressed(pressed);
            const auto* look = findPicture("comprehension-speaker-", speakers[0]);
            ASSERT_TRUE(look) << "pressed: " << pressed;
            const Size drawn = drawnSize(dynamic_cast<const Sprite&>(*look));
            EXPECT_GE(drawn.width, kLeastTouchSize) << "pressed: " << pressed;
            EXPECT_GE(drawn.height, kLeastTouchSize) << "pressed: " << pressed;
        }
    }
}
