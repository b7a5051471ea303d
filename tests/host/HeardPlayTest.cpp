// The reading game in the whole app, heard by the desktop's own ears: a synthetic reading stands
// in for the microphone, and the rig's clock keeps pace with the real one.
#include <gmock/gmock.h>

#include <thread>

#include "engine/Stage.h"
#include "host/desktop/hearing/HearingHost.h"
#include "rig/Rig.h"
#include "support/TempFolder.h"

using testing::ElementsAre;

namespace {

constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 60);

// Each play of one run of the app begins with a recogniser that has heard the plays before; what
// it heard must not change how it hears the next.
TEST(HeardPlay, EachPlayOfOneRunHearsItsFirstCardAsTheFirstPlayDid) {
    const TempFolder folder;
    const std::string cat = folder / "cat.wav";
    ASSERT_EQ(std::system(("flite -voice slt -t cat -o " + cat).c_str()), 0);
    Rig rig({.files = {{"games/readingbird/readingbird_levels.tsv",
                        "en-US\t1\t1\t1\tcat\tcat.m4a\nen-US\t1\t1\t2\tdog\tdog.m4a\n"
                        "en-US\t1\t1\t3\tsun\tsun.m4a\n"}}});
    rig.host().ears = std::make_shared<HearingHost>(cat);
    rig.setStepper([] {
        stage().step();
        std::this_thread::sleep_for(kFrame);
    });
    std::vector<std::string> scores;
    for (int play = 0; play < 2; ++play) {
        rig.start("ReadingBird", 1);
        rig.waitUntil([] { return findClass("CompletePopup") != nullptr; }, "the end", 60);
        rig.dismissCompletePopup();
        rig.settle();
        for (const Json::Value& answer : rig.journal().records("game_Peek_Answer"))
            scores.push_back(answer["2.userAnswer"].asString());
        rig.journal().clear();
    }
    EXPECT_THAT(scores, ElementsAre("100", "0", "0", "100", "0", "0"));
}

}  // namespace
