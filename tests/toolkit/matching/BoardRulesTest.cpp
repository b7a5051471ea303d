// The rules of the shared matching board: where cards are dealt, where one let go comes to rest and
// where it pushes the others, and how the table of pairs is read.
#include <gmock/gmock.h>

#include "base/Angles.h"
#include "base/Random.h"
#include "support/BareApp.h"
#include "toolkit/matching/BoardRules.h"
#include "toolkit/matching/CardSlots.h"
#include "toolkit/matching/MatchingCard.h"
#include "toolkit/matching/PairTable.h"

namespace {

using matching::Piece;
using matching::Problem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr Size kCard = matching::MatchingCard::defaultSize();
constexpr Rect kBoard{0, 0, 2560, 1800};

TEST(MatchingRules, AHalfBoardHoldsAJitteredGridOfNineAndThenFreePoints) {
    // A fixed seed makes the random points the same on each run, so a failure can be repeated.
    zavedorovu::Random::seed(1);
    const Rect half{1280, 0, 1280, 1800};
    const std::vector<Vec2> grid = matching::candidatePointsInBoundary(9, half, kCard);
    ASSERT_EQ(grid.size(), 9u);
    // With a card of 450 by 570, the first centre lies half a card and an eighth in from the
    // corner: 225 + 56.25 = 281.25 across and 285 + 71.25 = 356.25 up. Columns then follow at 450
    // / 1.4 and rows at 570 / 1.2.
    const float columns[] = {281.25f, 602.68f, 924.11f};
    const float rows[] = {356.25f, 831.25f, 1306.25f};
    for (int i = 0; i < 9; ++i) {
        // The points run column by column, each from the bottom up, and may stray from their place
        // by an eighth of a card.
        EXPECT_NEAR(grid[i].x, 1280 + columns[i / 3], kCard.width / 8 + 0.01f) << i;
        EXPECT_NEAR(grid[i].y, rows[i % 3], kCard.height / 8 + 0.01f) << i;
    }
    const std::vector<Vec2> more = matching::candidatePointsInBoundary(10, half, kCard);
    ASSERT_EQ(more.size(), 10u);
    // The tenth point is free within the room where a card still lies whole in the half board:
    // half a card in from each side leaves 1280 - 450 = 830 by 1800 - 570 = 1230.
    EXPECT_TRUE(half.grown(-kCard.width / 2 + 1).contains(more.back()) ||
                Rect({1280 + 225, 285}, {830, 1230}).contains(more.back()));
}

TEST(MatchingRules, ThePointsAreDistinctCandidatesAsManyAsAsked) {
    zavedorovu::Random::seed(2);
    const Rect half{0, 0, 1280, 1800};
    EXPECT_THAT(matching::pointsInBoundary(0, half, kCard), IsEmpty());
    // Twelve is more than the nine places of the grid, so free points are among those compared; a
    // count of 0 gave an empty list above.
    for (const std::size_t count : {1u, 4u, 9u, 12u}) {
        const std::vector<Vec2> points = matching::pointsInBoundary(count, half, kCard);
        ASSERT_EQ(points.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            for (std::size_t j = 0; j < i; ++j) EXPECT_NE(points[i], points[j]) << count;
        }
    }
}

TEST(MatchingRules, CardsDealtApartNeitherCoverEachOtherNorLeaveTheirArea) {
    zavedorovu::Random::seed(3);
    const Rect area{30, 30, 1250, 1560};  // a half below the back button
    const Size shown = kCard * 0.8f;
    for (const std::size_t count : {1u, 4u, 6u, 9u}) {
        const std::vector<Vec2> points = matching::pointsApartInBoundary(count, area, shown, 30);
        ASSERT_EQ(points.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            const Rect card = Rect::around(points[i], shown);
            EXPECT_TRUE(area.contains(card.origin) && area.contains(card.at(Anchor::TopRight)))
                << count;
            for (std::size_t j = 0; j < i; ++j) {
                // Growing one card by 14 before measuring the overlap demands at least that much
                // space between any two, somewhat less than the 30 asked for.
                EXPECT_EQ(card.grown(14).overlapArea(Rect::around(points[j], shown)), 0) << count;
            }
        }
    }
    // Two cards of 360 side by side need 720, more than the 700 there is, so four cannot lie
    // apart. The caller still gets as many points as it asked for.
    EXPECT_EQ(matching::pointsApartInBoundary(4, {0, 0, 700, 900}, shown, 30).size(), 4u)
        << "where they cannot lie apart, they are laid out as before";
}

// Room for three rows of three: six cards take three rows of two, four two of two, so that each
// has the room of a larger cell, and each keeps half of its cell's spare room from its neighbours.
TEST(MatchingRules, CardsDealtApartSpreadOverTheWholeArea) {
    const Rect area{30, 30, 1250, 1560};
    const Size shown = kCard * 0.8f;
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        zavedorovu::Random::seed(seed);
        for (const auto& [count, least] : {std::pair<std::size_t, float>{4, 140}, {6, 40}}) {
            const std::vector<Vec2> points =
                matching::pointsApartInBoundary(count, area, shown, 30);
            float nearest = area.size.height;
            for (std::size_t i = 0; i < count; ++i) {
                for (std::size_t j = 0; j < i; ++j) {
                    const Vec2 between = points[i] - points[j];
                    // Two cards are clear of each other as soon as either axis separates them, so
                    // the larger gap counts. Shown at 360 by 456, middles 400 across and 100 up
                    // give 40 and -356, hence 40; a negative result would mean an overlap.
                    const float gap = std::max(std::abs(between.x) - shown.width,
                                               std::abs(between.y) - shown.height);
                    nearest = std::min(nearest, gap);
                }
            }
            EXPECT_GT(nearest, least) << seed << ": " << count << " cards";
        }
    }
}

// Five cards of a half below the back button take three columns of two, where they stand closer
// side by side than one above another: neighbours side by side stand half a card apart in height,
// rather than in rows of cards all but touching.
TEST(MatchingRules, CardsDealtCloseSideBySideDoNotLineUpInRows) {
    // Three columns leave 1200 / 3 - 360 = 40 between cards side by side, two rows 1450 / 2 - 456
    // = 269 between those one above another.
    const Rect area{30, 30, 1200, 1450};
    const Size shown = kCard * 0.8f;
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        zavedorovu::Random::seed(seed);
        const std::vector<Vec2> points = matching::pointsApartInBoundary(5, area, shown, 30);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Rect card = Rect::around(points[i], shown);
            EXPECT_TRUE(area.contains(card.origin) && area.contains(card.at(Anchor::TopRight)));
            for (std::size_t j = 0; j < i; ++j) {
                const Vec2 between = points[i] - points[j];
                if (std::abs(between.x) > 1.5f * shown.width) continue;  // not neighbours
                if (std::abs(between.y) > shown.height) continue;        // one above another
                EXPECT_GT(std::abs(between.y), shown.height / 2) << seed;
            }
        }
    }
}

TEST(MatchingRules, ACardLetGoOutsideTheSafeAreaComesBackAlongTheLineToItsCentre) {
    const Rect smaller({0, 0}, kBoard.size * 0.95f);  // as number matching has it
    // The middle of a card may come within a fifth of its width and a tenth of its height of the
    // edge, here 90 and 57: 2560 - 90 = 2470 and 1800 - 57 = 1743. From (20, 20) the way to the
    // centre (1280, 900) reaches x = 90 after 70 / 1260 of its length, where y is 20 + 880 / 18 =
    // 68.89. The smaller area is 2432 by 1710, which gives 2342 and 1653.
    const std::tuple<Rect, Vec2, Vec2> cases[] = {
        {kBoard, {2500, 900}, {2470, 900}},    {kBoard, {1280, 1790}, {1280, 1743}},
        {kBoard, {1000, 800}, {1000, 800}},    {kBoard, {20, 20}, {90, 68.89f}},
        {kBoard, {1280, 900}, {1280, 900}},    {smaller, {2500, 855}, {2342, 855}},
        {smaller, {1216, 1700}, {1216, 1653}},
    };
    for (const auto& [area, point, expected] : cases) {
        const Vec2 safe = matching::safePointForBoundary(point, area, kCard);
        EXPECT_NEAR(safe.x, expected.x, 0.01f) << point.x << ", " << point.y;
        EXPECT_NEAR(safe.y, expected.y, 0.01f) << point.x << ", " << point.y;
    }
}

TEST(MatchingRules, ACardKeptWholeMovesTheLeastIntoItsRoom) {
    const Rect room{100, 100, 1000, 800};
    const Size card{200, 300};
    // The middle has to stay half a card inside the room, from 200 to 1000 across and from 250 to
    // 750 up. Each axis is limited by itself, so (120, 500) moves sideways only and a point on the
    // limit stays.
    const std::tuple<Vec2, Vec2> cases[] = {
        {{500, 500}, {500, 500}}, {{120, 500}, {200, 500}}, {{1090, 880}, {1000, 750}},
        {{500, 0}, {500, 250}},   {{200, 250}, {200, 250}},
    };
    for (const auto& [point, expected] : cases) {
        EXPECT_EQ(matching::keptWhole(point, room, card), expected) << point.x << ", " << point.y;
    }
    EXPECT_EQ(matching::keptWhole({0, 0}, {0, 0, 100, 100}, card).y, 50)
        << "a card taller than its room stands in its middle";
}

TEST(MatchingRules, APushedCardEndsClearOfTheDroppedOneAndWithinItsRoom) {
    const Size apart{400, 500};
    // This is the room for a card's middle, not for the whole card: x from 200 to 2200 and y from
    // 250 to 1550.
    const Rect middles{200, 250, 2000, 1300};
    const Vec2 dropped{1000, 900};
    // Clear already, it stays where the push took it.
    EXPECT_EQ(matching::clearOf(dropped, {1500, 900}, apart, middles), Vec2(1500, 900));
    // Pushed up only a little, it goes on up until it is clear.
    EXPECT_NEAR(matching::clearOf(dropped, {1000, 1200}, apart, middles).y, 1401, 0.01f);
    // Against the top of its room, it goes to the side instead.
    const Vec2 high = matching::clearOf({1000, 1500}, {1000, 1700}, apart, middles);
    // Going on upwards would need a y of 2000, beyond the limit of 1550, so the way out has to be
    // sideways.
    EXPECT_FALSE(matching::overlaps({1000, 1500}, high, apart));
    EXPECT_TRUE(middles.contains(high));
    // Where no place is clear, it keeps to its room.
    const Rect narrow{900, 800, 200, 200};
    // The narrow room ends at 1000, less than 500 above the dropped card, and is too slim to pass
    // beside it. The place is then only brought back inside, from 1500 to 1000, and the overlap is
    // accepted.
    EXPECT_EQ(matching::clearOf(dropped, {1000, 1500}, apart, narrow), Vec2(1000, 1000));
}

TEST(MatchingRules, APushedCardThatWouldLieOnAThirdOneGoesToTheNearestFreePlace) {
    const Size apart{400, 500};
    const Rect middles{200, 250, 2000, 1300};
    const std::vector<matching::TakenPlace> taken{{{1000, 900}, apart}, {{1400, 900}, apart}};
    EXPECT_EQ(matching::nearestFreePlace({1000, 1500}, taken, middles, 10), Vec2(1000, 1500));
    // Between the two there is no room; the nearest is above them.
    const Vec2 free = matching::nearestFreePlace({1200, 950}, taken, middles, 10);
    // At x = 1200 the card is 200 from both taken places where 400 is needed, so it has to rise to
    // 900 + 500 = 1400 to be clear.
    for (const auto& [place, away] : taken) EXPECT_FALSE(matching::overlaps(place, free, away));
    EXPECT_TRUE(middles.contains(free));
    EXPECT_NEAR(free.y, 1400, 10);
    // On a board too full for a free place, it lies least over the others: midway.
    const Rect full{900, 800, 600, 200};
    const Vec2 least = matching::nearestFreePlace({1000, 900}, taken, full, 10);
    // Moving from the middle towards either card would uncover one but cover more of the other.
    EXPECT_NEAR(least.x, 1200, 10);
}

TEST(MatchingRules, ADroppedCardPushesTheNearOnesFurtherTheCloserTheyLay) {
    // Throws when called, which proves that the angle is asked for only when the two cards lie on
    // exactly the same spot and give no direction to push in.
    const auto never = []() -> float { throw std::logic_error("no angle is needed"); };
    const Vec2 dropped{1000, 900};
    // From 300 away the card is moved by 252.5, from the very same spot by 382.5, and at a
    // distance of 450 it is not pushed at all.
    EXPECT_NEAR(matching::pushedPlace(dropped, {1300, 900}, kCard, never)->x, 1552.5f, 0.01f);
    EXPECT_EQ(matching::pushedPlace(dropped, {1450, 900}, kCard, never), std::nullopt);
    const auto up = [] { return kQuarterTurn; };
    const Vec2 pushed = *matching::pushedPlace(dropped, dropped, kCard, up);
    EXPECT_NEAR(pushed.x, 1000, 0.01f);
    EXPECT_NEAR(pushed.y, 900 + 382.5f, 0.01f);
}

struct PairTables : BareApp {
    PairTables() { addCurriculum("en"); }
};

// Writes each pair as its number and first picture followed by a space, so the expected texts end
// in a space too.
std::string pairsOf(const Problem& problem) {
    std::string text;
    for (const Piece& piece : problem.pieces)
        text += fmt::format("{}:{} ", piece.pairNumber, piece.firstImageName);
    return text;
}

TEST_F(PairTables, PairsJoinTheirProblemInTheOrderOfTheFileAndBadOnesAreLeftOut) {
    const matching::PairTable table("t.tsv",
                                    "en-US 1 1 2 1 s a.png b.png\n"
                                    "en-US 1 1 4 1 s c.png d.png  # problem 3 is missing\n"
                                    "en-US 1 1 2 2 s e.png f.png\n"
                                    "en-US 1 1 2 2 s g.png h.png\n"
                                    "en-US 1 0 1 1 s i.png j.png\n"
                                    "en-US 1 1 0 1 s k.png l.png\n"
                                    "en-US 1 1 9999 1 s m.png n.png\n"
                                    "en-US 1 1 1 x s o.png p.png\n"
                                    "en-US 1 1 1 3 s q.png r.png\n"
                                    "en-US 1 1 1 4 s");
    // The numbers in a row are level, sheet, problem and pair. Numbers of 0, a problem of 9999, an
    // x for a pair, a repeated pair and a row without pictures are each logged with their line and
    // skipped, while the good rows around them still count.
    const auto& sheets = table.sheetsFor("en-US", 1);
    ASSERT_EQ(sheets.size(), 1u);
    const auto& sheet = sheets.at(1);
    ASSERT_EQ(sheet.size(), 3);
    EXPECT_EQ(pairsOf(sheet.problemByID(1)), "3:q.png ");
    EXPECT_EQ(pairsOf(sheet.problemByID(2)), "1:a.png 2:e.png ");
    // Problem 4 of the file is found as 3, because the problems present, 1, 2 and 4, are numbered
    // again without the gap. They are in order of their number even though problem 1 comes last in
    // the file.
    EXPECT_EQ(pairsOf(sheet.problemByID(3)), "1:c.png ");
    EXPECT_THAT(logLines, ElementsAre(StartsWith("t.tsv:4: pair 2 is in"), StartsWith("t.tsv:5: "),
                                      StartsWith("t.tsv:6: "), StartsWith("t.tsv:7: "),
                                      StartsWith("t.tsv:8: "), StartsWith("t.tsv:10: ")));
}

TEST_F(PairTables, ALevelThatALanguageLacksIsPlayedInEnglish) {
    // The first line holds two rows, and both are read. English thus has levels 3 and 1, and
    // Swahili has level 1 with sheet 2.
    const matching::PairTable table("t.tsv",
                                    "en-US 3 1 1 1 s a.png b.png  en-US 1 1 1 1 s a.png b.png\n"
                                    "sw-TZ 1 2 1 1 s c.png d.png");
    int sheetID = 0;
    EXPECT_EQ(pairsOf(table.randomSheetFor("sw-TZ", 3, sheetID).problemByID(1)), "1:a.png ");
    EXPECT_EQ(pairsOf(table.randomSheetFor("sw-TZ", 1, sheetID).problemByID(1)), "1:c.png ");
    EXPECT_EQ(sheetID, 2);
    // Lists only the language's own levels, though level 3 can be played through English. A
    // language with no rows at all gets the English list, in ascending order.
    EXPECT_THAT(table.levelIDsFor("sw-TZ"), ElementsAre(1));
    EXPECT_THAT(table.levelIDsFor("hi-IN"), ElementsAre(1, 3));
    // Neither Swahili nor English has level 2, so there is nothing left to fall back on.
    EXPECT_THROW(table.randomSheetFor("sw-TZ", 2, sheetID), std::out_of_range);
}

}  // namespace
