// What the test of every screen finds on the main line today, until each menu is mended: the
// screen, its part, the window shape (such as "1280x900"), the node by its class and name, and the
// fault. Whoever mends a menu takes its lines out; a line that no longer fails fails the test. A
// line that turns out to be meant moves to the test's exceptions, with its reason.
#include "plays/WholePlayFailures.h"

const std::vector<KnownFailure> kScreenKnownFailures{
    // Dragged down the list of quizzes, its rows at the view's lower edge and its fifth column at
    // the right lie in part under the scroll bar and beyond the view: a third of the letters of
    // "fishtest_1_1" at 1024 x 768, more than half of "fishtest_3_1" at 1920 x 1080, and at
    // 1024 x 768 "fishtest_2_2" none at all.
    {"LevelChooser", "EggQuizMath", kEveryShape, "Label", kHiddenInPart},
    {"LevelChooser", "EggQuizMath", "1024x768", "Label", kFaint},
};
