// What the test of every screen finds on the main line today, until each menu is mended: the
// screen, its part, the window shape, the node by its class and name, and the fault. Whoever mends
// a menu takes its lines out; a line that no longer fails fails the test. A line that turns out to
// be meant moves to the test's exceptions, with its reason. The heights are those of the letters'
// em; the counting game's smallest label is 35 pixels at 1280 x 900, 28 at 1024 x 768 and 42 at
// 1920 x 1080.
#include "plays/WholePlayFailures.h"

namespace {

constexpr std::string_view k1280 = "1280x900";
constexpr std::string_view k1024 = "1024x768";
constexpr std::string_view k1920 = "1920x1080";

}  // namespace

const std::vector<KnownFailure> kScreenKnownFailures{
    // Leaves that the manager's taps use cover 39 % of the math coop and 29 % of the exit sign.
    {"Title", "first start", k1920, "ui::Button", kOverAnotherPiece},
    {"Title", "later", k1920, "ui::Button", kOverAnotherPiece},
    // The first room's chick reaches the back arrow's lower edge.
    {"Course", "English", k1280, "Bird", kUnderTheBackArrow},
    {"Hatching", "English 1", k1280, "Bird", kUnderTheBackArrow},
    {"PlacementQuiz", "English 1", k1280, "Bird", kUnderTheBackArrow},
    // The coin tab stays undimmed above the popup.
    {"PlacementQuiz", "English 1", kEveryShape, "CoinTab", kAboveThePopup},
    {"FishBowl", "Math", kEveryShape, "CoinTab", kAboveThePopup},
    // The popups' titles and "Start" are 25 pixels high at 1280 x 900, their lines 18.
    {"PlacementQuiz", "English 1", kEveryShape, "Label", kSmall},
    {"FishBowl", "Math", kEveryShape, "Label", kSmall},
    // The number of the newest day, under its glow, stands at 1:1; the names of the free choice's
    // games are 32 pixels high at 1280 x 900.
    {"DayBoard", "English", kEveryShape, "Label", kFaint},
    {"DayBoard", "English", kEveryShape, "Label", kSmall},
    {"DebugMode", "English", kEveryShape, "Label", kFaint},
    // The coin tab lies on the free choice's last game of the first row, and at 4:3 on the top of
    // the popup of a game.
    {"DayBoard", "English", kEveryShape, "Node LetterTracingCard", kUnderTheCoinTab},
    {"DayBoard", "English", k1024, "Sprite", kUnderTheCoinTab},
    // The day's title and the games' numbers: 30 and 31 pixels at 1280 x 900.
    {"DayGames", "English 1", k1280, "Label", kSmall},
    {"DayGames", "English 1", k1024, "Label", kSmall},
    {"DebugMode", "English", k1280, "Label", kSmall},
    {"DebugMode", "English", k1024, "Label", kSmall},
    {"TestingBoard", "English", k1280, "Label", kSmall},
    {"TestingBoard", "English", k1024, "Label", kSmall},
    {"TestingBoard", "Math", k1280, "Label", kSmall},
    {"TestingBoard", "Math", k1024, "Label", kSmall},
    // The quizzes' names are 13 pixels high at 1280 x 900, at 3.8:1 to 4.5:1 on the grass.
    {"LevelChooser", "EggQuizMath", kEveryShape, "Label", kSmall},
    {"LevelChooser", "EggQuizMath", k1280, "Label", kFaint},
    {"LevelChooser", "EggQuizMath", k1024, "Label", kFaint},
    // The password prompt's placeholder stands at 3.1:1 in its field, the panel's "rig" at 3.4:1;
    // the coop, shrunk below the panel, has its title 31 pixels high at 1280 x 900 and its rooms'
    // numbers 29.
    {"ManagerMode", "English", kEveryShape, "Label", kFaint},
    {"ManagerMode", "English", kEveryShape, "Label", kSmall},
};
