#include <gmock/gmock.h>

#include "base/BuildPaths.h"
#include "programs/Process.h"

using testing::HasSubstr;

namespace {

// It must say so before it installs or builds anything.
TEST(Commands, RunWithoutADisplaySaysWhatIsNeeded) {
    Process run({buildpaths::sourceDir() + "/run", "--size", "800x600"},
                {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"});
    EXPECT_EQ(run.exitStatus(), 1);
    EXPECT_THAT(run.output(), HasSubstr("There is no display"));
    EXPECT_THAT(run.output(), HasSubstr("./run --prepare and ./test need no display"));
    EXPECT_THAT(run.output(), testing::Not(HasSubstr("==>")));
}

}  // namespace
