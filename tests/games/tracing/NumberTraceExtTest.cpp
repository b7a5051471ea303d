/*
 * Checks the number tracing game: the pictures that show a quantity, and the course of its levels.
 * The picture tests build the nodes directly and let Quantity count the pieces by their file
 * names. The play tests start a level, trace its numbers one after another in the same field and
 * compare sounds, paper and clips at fixed moments.
 */
#include "engine/Sprite.h"
#include "games/tracing/Plays.h"
#include "games/tracing/numbertraceext/NumberObjects.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/video/SignLanguageVideoPlayer.h"
#include "tracing/TraceCursor.h"

namespace {

using namespace zavedorovu::numbertraceext;
using zavedorovu::tracefield::TraceCursor;

// What a child would count, and the room that it takes.
struct Quantity {
    // How often each piece occurs, by the last part of its file name. The map keeps the names
    // sorted, which the exact comparisons below rely on.
    std::map<std::string, int> pieces;
    std::vector<Rect> boxes;

    // Collects all sprites under the picture. The name of a piece lies between the last dash and
    // the last dot, so a path that ends in "-small10.png" counts as small10. Without a dash the
    // search result plus one wraps to 0 and the whole path is the name.
    explicit Quantity(Node& picture) {
        for (const Sprite* sprite : findAll<Sprite>(&picture)) {
            const std::string& path = sprite->picture();
            const std::size_t start = path.rfind('-') + 1;
            ++pieces[path.substr(start, path.rfind('.') - start)];
            boxes.push_back(sprite->worldBox());
        }
    }

    // Adds up the pieces by their worth: four small10 and one small1 make 41. An unknown piece
    // makes at() throw, so it cannot slip through uncounted.
    int total() const {
        const std::map<std::string, int> worth = {
            {"01", 1},    {"02", 2},     {"03", 3},       {"04", 4},        {"05", 5},
            {"large", 1}, {"small1", 1}, {"small10", 10}, {"small100", 100}};
        int sum = 0;
        for (const auto& [piece, count] : pieces) sum += worth.at(piece) * count;
        return sum;
    }
};

TEST(NumberTraceExt, EveryQuantityAddsUpAndKeepsToItsArea) {
    const Rig rig;
    constexpr Size kArea{2400, 635};  // at 4:3, between the bar and the paper
    // Sticks are tried up to 30 and blocks up to 110.
    for (const auto& [type, last] :
         {std::pair(NumberObjectType::Stick, 30), std::pair(NumberObjectType::Block, 110)}) {
        for (int number = 1; number <= last; ++number) {
            const Ref<Node> picture = getNumberObjectNode(number, type, kArea.height);
            // Boxes are measured in the world, so the picture is first centred in an area that
            // starts at the origin.
            picture->apply({.at = kArea.middle(), .anchor = Anchor::Middle});
            const Quantity quantity(*picture);
            EXPECT_EQ(quantity.total(), number);
            const Rect area({}, kArea);
            // Joining a box to the area leaves the area unchanged only if the box lies wholly
            // inside it.
            for (const Rect& box : quantity.boxes) EXPECT_EQ(area.united(box), area) << number;
        }
    }
}

// Up to 40 each unit is a large block of its own. From 41 on, tens become bars, and past 100 the
// square stands for the hundred, so 110 is one square and one bar.
TEST(NumberTraceExt, AHundredIsTenBarsAndOnlyWhatIsMoreHasTheSquare) {
    const Rig rig;
    const auto piecesOf = [](int number) {
        return Quantity(*getNumberObjectNode(number, NumberObjectType::Block, 655)).pieces;
    };
    using testing::Pair;
    EXPECT_THAT(piecesOf(40), ElementsAre(Pair("large", 40)));
    EXPECT_THAT(piecesOf(41), ElementsAre(Pair("small1", 1), Pair("small10", 4)));
    EXPECT_THAT(piecesOf(100), ElementsAre(Pair("small10", 10)));
    EXPECT_THAT(piecesOf(110), ElementsAre(Pair("small10", 1), Pair("small100", 1)));
}

TEST(NumberTraceExt, LogsWorksFromZeroAndSpeaksNumbersOverAHundredInTwoParts) {
    Rig rig;
    rig.start("NumberTracingExt", 14);
    rig.wait(0.9f);
    // The first number of the level is 101, said as a hundred and a one; 102 follows below in the
    // same way.
    EXPECT_THAT(takeSounds(rig), testing::IsSupersetOf({"C_100.m4a", "C_001.m4a"}));

    gesture::traceAll(rig, rig.waitFor<TraceField>());
    // The records say NumberTraceExt, although the game is started as NumberTracingExt. Each of
    // the three digits of 101 takes one lift, and "end" follows the last.
    const auto lift = traceRecord("NumberTraceExt", "level-14-0/work-0");
    EXPECT_THAT(
        rig.journal().answerLines(),
        ElementsAre(lift, lift, lift, traceRecord("NumberTraceExt", "level-14-0/work-0", "end")));
    rig.wait(0.8f);
    EXPECT_THAT(takeSounds(rig), ElementsAre("Cards_1.m4a"));
    rig.wait(1);
    EXPECT_THAT(takeSounds(rig), ElementsAre("C_100.m4a", "C_002.m4a"));
}

TEST(NumberTraceExt, TheHundredGetsTheWidePaperAndTheEndNeitherSoundNorCursor) {
    Rig rig;
    rig.start("NumberTracingExt", 13);
    const TraceField& field = rig.waitFor<TraceField>();
    // The level runs from 91 to 100. The same field serves all its numbers, so one reference lasts
    // for the nine traced here.
    for (int number = 91; number < 100; ++number) gesture::traceAll(rig, field);
    EXPECT_TRUE(findPicture("paper-until40"));

    // The paper is changed only when 100 comes up, so the test waits for the number before it
    // looks.
    gesture::waitUntilTraceable(rig, field);
    EXPECT_EQ(field.Placeholder.value, "100");
    EXPECT_TRUE(findPicture("paper-until200"));
    // Forgets the sounds of the earlier numbers, so the empty list speaks for the last one alone.
    rig.journal().clear();
    gesture::traceAll(rig, field);
    EXPECT_THAT(takeSounds(rig), IsEmpty());
    rig.waitUntil([] { return CompletePopup::isUp(); }, "the popup");
    EXPECT_FALSE(find<TraceCursor>());
    rig.dismissCompletePopup();
}

TEST(NumberTraceExt, InSignLanguageModeTheNextNumberWaitsForTheClip) {
    Rig rig({.signLanguage = true});
    rig.start("NumberTracingExt", 1);
    const TraceField& field = rig.waitFor<TraceField>();
    gesture::traceAll(rig, field);
    // By now the clip is playing, and the field must still hold the number just traced.
    rig.wait(1.2f);
    EXPECT_TRUE(find<SignLanguageVideoPlayer>());
    EXPECT_EQ(field.Placeholder.value, "1");

    // The field can be traced again only with the next number, and the clip has to be gone by
    // then.
    gesture::waitUntilTraceable(rig, field);
    EXPECT_FALSE(find<SignLanguageVideoPlayer>());
    EXPECT_EQ(field.Placeholder.value, "2");
}

// Level 14 is played above; 15 has no numbers and must lead to the error screen.
TEST(NumberTraceExt, ALevelBeyondItsTableIsAnError) {
    Rig rig;
    rig.launch("NumberTracingExt", 15);
    rig.waitForErrorScreen();
}

}  // namespace
